#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "SceneReaderFuzz.h"
#include "fuzz/DocumentMutator.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

using fuzz::FeedSceneDocument;
using fuzz::ReadOutcome;

// Mutants per seed document: a few thousand inputs in all.
constexpr int kMutantsPerSeed = 150;

// The folder's documents in name order; none when there is no such folder.
std::vector<fs::path> CorpusFiles(const char* folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(fs::path(IC_FUZZ_CORPUS) / folder, missing)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the input being read is kept: after a sanitizer abort it is the one to add to the corpus.
fs::path LastInputFile() {
    const char* root = std::getenv("IC_TEST_TMP");
    fs::path folder = root ? fs::path(root) : fs::temp_directory_path();
    fs::create_directories(folder);
    return folder / "fuzz-replay-last-input.json";
}

class SceneReaderFuzzReplay : public ::testing::Test {
protected:
    SceneReaderFuzzReplay() { LLVMFuzzerInitialize(nullptr, nullptr); }
};

TEST_F(SceneReaderFuzzReplay, SeedsLoadOrAreRejectedAsTheirNamesSay) {
    const std::vector<fs::path> seeds = CorpusFiles("seeds");
    ASSERT_FALSE(seeds.empty());
    for (const fs::path& seed : seeds) {
        const std::string name = seed.filename().string();
        SCOPED_TRACE(name);
        const bool valid = name.starts_with("ok-");
        ASSERT_TRUE(valid || name.starts_with("bad-")) << "a seed's name starts with ok- or bad-";
        EXPECT_EQ(FeedSceneDocument(ReadFile(seed)), valid ? ReadOutcome::Loaded : ReadOutcome::Rejected);
    }
}

// Inputs that brought the reader down, each read in a child process so that
// one crash does not hide the others. Each must load or be rejected cleanly.
TEST_F(SceneReaderFuzzReplay, CrashInputsEndCleanly) {
    for (const fs::path& crash : CorpusFiles("crashes")) {
        SCOPED_TRACE(crash.filename().string());
        const std::string document = ReadFile(crash);
        EXPECT_EXIT(
            {
                LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(document.data()), document.size());
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(SceneReaderFuzzReplay, MutatedSeedsLoadOrFailCleanly) {
    const fs::path lastInput = LastInputFile();
    test::DocumentMutator mutator(20261223);
    int loaded = 0;
    int rejected = 0;
    int escaped = 0;
    std::string firstEscape;
    for (const fs::path& seed : CorpusFiles("seeds")) {
        const std::string document = ReadFile(seed);
        for (int i = 0; i < kMutantsPerSeed; ++i) {
            const std::string mutant = mutator.Mutate(document);
            std::ofstream(lastInput, std::ios::binary | std::ios::trunc) << mutant;
            try {
                if (FeedSceneDocument(mutant) == ReadOutcome::Loaded) {
                    ++loaded;
                } else {
                    ++rejected;
                }
            } catch (const std::exception& e) {
                if (escaped++ == 0) firstEscape = std::string(e.what()) + "\nfrom the input:\n" + mutant;
            }
        }
    }
    fs::remove(lastInput);
    EXPECT_EQ(escaped, 0) << "exceptions other than SceneFormatError left the reader; the first: " << firstEscape;
    // Both endings are reached, or the mutations miss half the reader.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace ic
