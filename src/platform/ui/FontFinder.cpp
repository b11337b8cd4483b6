/*
 * Turns a font pattern into the path of the best matching file, going through fontconfig's parse,
 * substitute and match steps in that order. A failure at any step, including a configuration that
 * did not load, gives no value.
 */
#include "platform/ui/FontFinder.h"

#include <string>
#include <system_error>

#include <fontconfig/fontconfig.h>

namespace ic {

struct FontFinder::Config {
    FcConfig* fc = nullptr;
    ~Config() {
        if (fc) FcConfigDestroy(fc);
    }
};

FontFinder::FontFinder() : config_(std::make_unique<Config>()) { config_->fc = FcInitLoadConfigAndFonts(); }

FontFinder::~FontFinder() = default;

std::optional<std::filesystem::path> FontFinder::Find(std::string_view pattern) const {
    FcConfig* fc = config_->fc;
    if (!fc) return std::nullopt;
    // The C function needs a terminating null, which a string_view does not guarantee.
    const std::string text(pattern);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())), FcPatternDestroy);
    if (!wanted) return std::nullopt;
    // Only outline fonts: stb_truetype cannot draw bitmap fonts.
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must be done before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(fc, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(fc, wanted.get(), &result),
                                                                  FcPatternDestroy);
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // The string belongs to match, so it is copied into the path before match is freed.
    std::filesystem::path path(reinterpret_cast<const char*>(file));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

}  // namespace ic
