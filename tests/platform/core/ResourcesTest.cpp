/*
 * Checks how resource names without extensions are turned into files below a root folder, then
 * loaded, cached and listed. Each test fills a temporary folder and points the static root at it.
 * Finding is silent, while loading and listing log a warning when they come up empty, so several
 * tests capture the log. Images are shared through a cache that lasts until it is cleared or the
 * root changes.
 */
#include "platform/core/Resources.h"

#include "platform/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ic {
namespace {

namespace fs = std::filesystem;

// A store rooted at <temp>/resources, with room beside it for files a name
// must not be able to reach.
class ResourcesTest : public ::testing::Test {
protected:
    // The root is global to the process, so the previous one is kept here and put back in
    // TearDown. The new root is one level below the temporary folder, which lets tests place real
    // files outside it.
    void SetUp() override {
        previousRoot_ = Resources::Root();
        root_ = temp_.Path() / "resources";
        fs::create_directories(root_);
        Resources::SetRoot(root_);
    }
    void TearDown() override { Resources::SetRoot(previousRoot_); }

    // An empty base means the root. Binary mode keeps "\n" as written on every platform, and the
    // temporary stream closes at the end of its statement, so the file is complete when the
    // function returns.
    void Write(const fs::path& relative, const std::string& content, const fs::path& base = {}) {
        const fs::path path = (base.empty() ? root_ : base) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    void WritePng(const std::string& relative, Rgba8 colour) {
        fs::create_directories((root_ / relative).parent_path());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Image::Filled(2, 2, colour).SavePng(root_ / relative));
    }

    test::TempDir temp_;
    fs::path root_;
    fs::path previousRoot_;
};

TEST_F(ResourcesTest, FindTriesTheExtensionsInOrder) {
    Write("Data/Table.txt", "t");
    Write("Data/Table.json", "j");
    Write("Data/OnlyJson.json", "j");

    // Table exists with both extensions, so the order of the list alone decides: .txt first gives
    // Table.txt, .json first gives Table.json.
    EXPECT_EQ(Resources::Find("Data/Table", {".txt", ".json"}), root_ / "Data/Table.txt");
    EXPECT_EQ(Resources::Find("Data/Table", {".json", ".txt"}), root_ / "Data/Table.json");
    EXPECT_EQ(Resources::Find("Data/OnlyJson", {".txt", ".json"}), root_ / "Data/OnlyJson.json");

    // A miss in Find is an ordinary answer and logs nothing, unlike one in LoadText or LoadImage.
    LogCapture capture;
    EXPECT_FALSE(Resources::Find("Data/Absent", {".txt", ".json"}).has_value());
    EXPECT_FALSE(Resources::Find("Data", {""}).has_value());  // a folder is not a resource
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(ResourcesTest, NamesNeverReachOutsideTheRoot) {
    Write("secret.txt", "outside", temp_.Path());
    Write("Data/a.txt", "inside");
    // Where a backslash is an ordinary character this creates a file of that very name, so the
    // refusal below comes from the rule and not from a missing file.
    Write("Data\\a.txt", "a backslash is a separator elsewhere");
    // Given without ".txt", since Find appends the extension and would otherwise look for the
    // wrong file.
    const std::string absolute = (temp_.Path() / "secret").string();

    // "Data/a.txt" has 10 characters; the length 11 keeps the zero byte in the name. Passed on as
    // a C string, it would end there and match the existing file.
    for (const std::string& name : {std::string("../secret"), std::string("Data/../../secret"),
                                    absolute, std::string("Data\\a"),
                                    std::string("Data/a.txt\0", 11), std::string("")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::Find(name, {".txt"}).has_value());
        EXPECT_FALSE(Resources::LoadText(name).has_value());
    }
    // The same folder and file under a proper name are found, so the refusals above are not caused
    // by a faulty setup.
    EXPECT_TRUE(Resources::Find("Data/a", {".txt"}).has_value());
}

TEST_F(ResourcesTest, NothingIsFoundWithoutARoot) {
    Write("Data/a.txt", "inside");
    Resources::SetRoot({});
    EXPECT_FALSE(Resources::Find("Data/a", {".txt"}).has_value());
}

TEST_F(ResourcesTest, LoadTextGivesTheContentOrWarns) {
    Write("StationNameList.txt", "Alpha\nBeta \xE2\x86\x92 Gamma\n");
    Write("Recipe.json", "{\"a\": 1}");

    // The caller gives no extension: one name resolves to a .txt file, the other to a .json file.
    EXPECT_EQ(Resources::LoadText("StationNameList"), "Alpha\nBeta \xE2\x86\x92 Gamma\n");
    EXPECT_EQ(Resources::LoadText("Recipe"), "{\"a\": 1}");

    LogCapture capture;
    EXPECT_FALSE(Resources::LoadText("Missing/Thing").has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Resource not found: Missing/Thing"));
}

TEST_F(ResourcesTest, LoadImageDecodesOnceAndSharesIt) {
    WritePng("Strobo/StroboAtlas.png", Rgba8{10, 20, 30, 255});

    const std::shared_ptr<const Image> first = Resources::LoadImage("Strobo/StroboAtlas");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixel(1, 1), (Rgba8{10, 20, 30, 255}));
    // Equal pointers mean the second load returned the cached image instead of decoding again.
    EXPECT_EQ(Resources::LoadImage("Strobo/StroboAtlas"), first);

    Resources::ClearCache();
    // first still owns the old image, so its address cannot be reused; a different pointer proves
    // a new decode.
    EXPECT_NE(Resources::LoadImage("Strobo/StroboAtlas"), first);
}

TEST_F(ResourcesTest, ANewRootForgetsTheCachedImages) {
    WritePng("Rim.png", Rgba8{1, 1, 1, 255});
    ASSERT_NE(Resources::LoadImage("Rim"), nullptr);

    const fs::path other = temp_.Path() / "other";
    fs::create_directories(other);
    ASSERT_TRUE(Image::Filled(1, 1, Rgba8{2, 2, 2, 255}).SavePng(other / "Rim.png"));
    // Both roots hold a Rim.png. An image cached under that name from the old root would show 1
    // instead of 2 in the pixel below.
    Resources::SetRoot(other);
    const std::shared_ptr<const Image> rim = Resources::LoadImage("Rim");
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->GetPixel(0, 0), (Rgba8{2, 2, 2, 255}));
}

TEST_F(ResourcesTest, LoadImageWarnsWhenMissingOrBroken) {
    Write("Broken.png", "this is no picture");
    LogCapture capture;

    EXPECT_EQ(Resources::LoadImage("Absent"), nullptr);
    // A file that exists but cannot be decoded also gives null, with a warning of its own that
    // states the reason.
    EXPECT_EQ(Resources::LoadImage("Broken"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Resource not found: Absent"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Resource could not be decoded: Broken (not a PNG or JPEG picture)"));
}

TEST_F(ResourcesTest, ListIsSortedByTheWholeNameWhateverTheCreationOrder) {
    // "a-b" sorts before "a/x" on the full name ('-' < '/') though the folder
    // "a" sorts before the file "a-b.png"; "B" before "a"; UTF-8 after ASCII.
    for (const char* file : {"Livery/Livery03.png", "Livery/a/x.png", "Livery/\xC3\x84mter.png",
                             "Livery/Livery01.png", "Livery/a-b.png", "Livery/B.png", "Livery/notes.txt",
                             "Livery/a/deeper/y.png", "Livery/Livery02.png"}) {
        Write(file, "x");
    }
    // Order goes by byte value: 'B' and 'L' come before 'a', and "a/deeper/y" before "a/x".
    // Subfolders are included, extensions are dropped, and notes.txt is left out because only .png
    // was asked for.
    const std::vector<std::string> expected = {
        "Livery/B", "Livery/Livery01", "Livery/Livery02", "Livery/Livery03", "Livery/a-b",
        "Livery/a/deeper/y", "Livery/a/x", "Livery/\xC3\x84mter"};

    EXPECT_EQ(Resources::List("Livery", {".png"}), expected);
    EXPECT_EQ(Resources::List("Livery/", {".png"}), expected);
}

TEST_F(ResourcesTest, ListTakesTheFolderExactlyAndNamesEachResourceOnce) {
    Write("Traffic/Car/Sedan.json", "{}");
    Write("Traffic/Car/Sedan.txt", "");
    Write("Traffic/Car/Van.txt", "");
    Write("Traffic/CarWash.json", "{}");
    Write("Traffic/Bus/City.json", "{}");

    // Sedan has two matching files but is named once. CarWash only shares the beginning of the
    // folder's name and must not appear.
    EXPECT_EQ(Resources::List("Traffic/Car", {".txt", ".json"}),
              (std::vector<std::string>{"Traffic/Car/Sedan", "Traffic/Car/Van"}));
    // An empty folder name lists the whole root. Van is absent because it has no .json file, and
    // Car/Sedan precedes CarWash because '/' sorts before 'W'.
    EXPECT_EQ(Resources::List("", {".json"}),
              (std::vector<std::string>{"Traffic/Bus/City", "Traffic/Car/Sedan", "Traffic/CarWash"}));
}

TEST_F(ResourcesTest, ListOfAMissingOrEscapingFolderIsEmptyAndWarns) {
    Write("secret.png", "x", temp_.Path());
    LogCapture capture;

    EXPECT_TRUE(Resources::List("Nowhere/", {".png"}).empty());
    // The parent folder exists and holds secret.png, yet it is reported just like a missing one.
    EXPECT_TRUE(Resources::List("..", {".png"}).empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Resource folder not found: Nowhere/"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Resource folder not found: .."));
}

TEST_F(ResourcesTest, LoadAllImagesFollowsListOrderAndSkipsBrokenOnes) {
    WritePng("Rims/b.png", Rgba8{2, 0, 0, 255});
    Write("Rims/broken.png", "no picture");
    WritePng("Rims/a.png", Rgba8{1, 0, 0, 255});
    LogCapture capture;

    const std::vector<std::shared_ptr<const Image>> images = Resources::LoadAllImages("Rims");
    // Three files match, but the broken one is dropped rather than left as a null entry. The red
    // values show that a comes before b although b was written first.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->GetPixel(0, 0).r, 1);
    EXPECT_EQ(images[1]->GetPixel(0, 0).r, 2);
    // The bulk load and the single load share one cache, so both give the same object.
    EXPECT_EQ(images[0], Resources::LoadImage("Rims/a"));
    EXPECT_TRUE(capture.ContainsText("Resource could not be decoded: Rims/broken"));
}

}  // namespace
}  // namespace ic
