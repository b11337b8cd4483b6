/*
 * Keeps the player's yes or no to ads in a small JSON file and shows the question when there is no
 * usable answer. The constructor loads a saved answer; otherwise a form from LoadForm leads
 * through Show to Ask, and a button leads to Answer, which saves and closes. Callbacks are posted
 * to queue_ rather than called directly, so PollInput has to be called regularly for them to
 * arrive.
 */
#include "platform/services/DesktopConsent.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"

namespace ic {
namespace {

// The saved answer; none when the player has not answered yet, or when the file
// cannot be read as an answer (then `problem` says why).
std::optional<bool> ReadSavedAnswer(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    // The error_code form reports trouble without throwing. A missing file is the normal first
    // run, so it returns with no problem set and no warning follows.
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return std::nullopt;
    if (type != std::filesystem::file_type::regular) {
        problem = error ? error.message() : "it is not a file";
        return std::nullopt;
    }
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            problem = "it cannot be opened";
            return std::nullopt;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& failure) {
        // The standard library throws from a read that fails half-way.
        problem = failure.what();
        return std::nullopt;
    }
    // The false turns parse exceptions off; bad text comes back as a discarded value instead.
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    if (saved.is_discarded()) {
        problem = "it is not JSON";
        return std::nullopt;
    }
    // end() covers both a value that is not an object and an object without the key. {"agreed": 1}
    // is refused too, since a number is not a boolean, and the player is asked again rather than
    // taken to have agreed.
    const auto agreed = saved.is_object() ? saved.find("agreed") : saved.end();
    if (agreed == saved.end() || !agreed->is_boolean()) {
        problem = "it holds no yes-or-no answer";
        return std::nullopt;
    }
    return agreed->get<bool>();
}

}  // namespace

// Holds only a reference to its owner, so the DesktopConsent must outlive every form it gives out.
class DesktopConsent::QuestionForm final : public IConsent::Form {
public:
    explicit QuestionForm(DesktopConsent& owner) : owner_(owner) {}
    void Show(std::function<void(std::optional<std::string> error)> dismissed) override {
        owner_.Ask(std::move(dismissed));
    }

private:
    DesktopConsent& owner_;
};

DesktopConsent::DesktopConsent(std::filesystem::path dataDir) : file_(std::move(dataDir) / "consent.json") {
    std::string problem;
    const std::optional<bool> saved = ReadSavedAnswer(file_, problem);
    if (saved) {
        agreed_ = *saved;
        answered_ = true;
    } else if (!problem.empty()) {
        Log::Warning("The saved ad consent in " + file_.string() + " could not be read (" + problem +
                     "); the game asks again");
    }
}

// There is nothing to fetch, so this reports success, but through the queue, so the caller's code
// is not re-entered during the call.
void DesktopConsent::RequestInfoUpdate(const Request& /*request*/, ErrorCallback done) {
    queue_.Post([done = std::move(done)] { done(std::nullopt); });
}

void DesktopConsent::LoadForm(FormCallback done) {
    queue_.Post([this, done = std::move(done)] { done(std::make_shared<QuestionForm>(*this), std::nullopt); });
}

void DesktopConsent::Ask(std::function<void(std::optional<std::string> error)> dismissed) {
    // dismissed_ also marks a question on screen. A second request while one is open, or after an
    // answer, is told at once that its form is dismissed, and no second panel is made.
    if (answered_ || dismissed_) {
        queue_.Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
        return;
    }
    dismissed_ = std::move(dismissed);
    UiImage& card = UiBuilder::MakeModal("AdConsent", 31000, {1200.0f, 560.0f});
    SceneObject& root = card.transform().root()->sceneObject();
    // Without this a scene change would remove the question unanswered, leaving dismissed_ set and
    // every later Ask returning early.
    DontDestroyOnLoad(root);
    Transform& inside = card.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>Ads in Intercity</b>", 64, UiRectSpec::At({0.5f, 1.0f}, {1100, 110}, {0, -40}));
    UiBuilder::MakeLabel(inside, "Question",
                         "Intercity is free. It shows short ads for the game itself, and rewarded ones that earn "
                         "you money. May it show them? You can play either way.",
                         36, UiRectSpec::Centered({0.5f, 0.5f}, {1060, 200}, {0, 20}));
    Button& yes = UiBuilder::MakeButton(inside, "Allow", "Allow ads", UiRectSpec::Centered({0.3f, 0.0f}, {380, 90}, {0, 95}));
    // The listeners capture this, so the object must live as long as the panel does.
    yes.onClick.AddListener([this] { Answer(true); });
    Button& no = UiBuilder::MakeButton(inside, "Refuse", "No, thanks", UiRectSpec::Centered({0.7f, 0.0f}, {380, 90}, {0, 95}),
                                       Color(0.35f, 0.38f, 0.45f, 1.0f));
    no.onClick.AddListener([this] { Answer(false); });
    panel_ = &root;
}

void DesktopConsent::Answer(bool agreed) {
    // The answer is set before the file is written, so a failed write only logs a warning and the
    // choice still holds for this run.
    answered_ = true;
    agreed_ = agreed;
    std::ofstream out(file_, std::ios::trunc);
    out << nlohmann::json{{"agreed", agreed}}.dump() << "\n";
    if (!out) Log::Warning("Could not keep the ad consent in " + file_.string());
    // Answer is public and may run with no question open, so the panel and the callback are each
    // checked.
    if (panel_) Destroy(panel_.get());
    panel_ = nullptr;
    if (dismissed_) {
        auto dismissed = std::move(dismissed_);
        // A moved-from std::function is not sure to be empty, so it is cleared by hand; asking()
        // would otherwise be unreliable.
        dismissed_ = nullptr;
        queue_.Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
    }
}

}  // namespace ic
