#include "engine/io/Files.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        files.setAssetRoot(root + "/assets");
        files.setWritableFolder(root + "/write/here");
    }
    void TearDown() override { fs::remove_all(root); }

    void put(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(root) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::string root;
    engine::Files files;
};

TEST_F(FilesTest, WritableFolderIsCreatedAndEndsWithASlash) {
    EXPECT_EQ(files.writableFolder(), root + "/write/here/");
    EXPECT_TRUE(fs::is_directory(root + "/write/here"));
}

TEST_F(FilesTest, NamesResolveThroughTheSearchPathsInOrder) {
    put("assets/a.txt", "root");
    put("assets/first/a.txt", "first");
    put("assets/second/a.txt", "second");
    put("assets/second/b.txt", "second b");
    put("elsewhere/c.txt", "absolute folder");
    files.setSearchPaths({"first", "second", root + "/elsewhere"});

    struct Case {
        std::string name, contents;
    };
    const Case cases[] = {
        {"a.txt", "first"},           {"b.txt", "second b"},
        {"c.txt", "absolute folder"}, {root + "/assets/second/a.txt", "second"},
        {"missing.txt", ""},          {root + "/assets/missing.txt", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.readText(c.name), c.contents) << c.name;
        EXPECT_EQ(files.exists(c.name), !c.contents.empty()) << c.name;
    }
    EXPECT_EQ(files.resolve("a.txt"), root + "/assets/first/a.txt");

    // A new list replaces the old one and forgets what was looked up.
    files.setSearchPaths({"second"});
    EXPECT_EQ(files.readText("a.txt"), "second");
    files.setSearchPaths({});
    EXPECT_EQ(files.readText("a.txt"), "root");
    EXPECT_EQ(files.readText("b.txt"), "");

    // Without an asset root only absolute search paths count.
    engine::Files bare;
    bare.setSearchPaths({".", "assets", root + "/elsewhere"});
    EXPECT_EQ(bare.readText("c.txt"), "absolute folder");
    EXPECT_EQ(bare.resolve("CMakeCache.txt"), ""); // in the working folder of the tests
    EXPECT_EQ(bare.resolve("a.txt"), "");

    // A cached file that went away is not answered.
    files.setSearchPaths({"first", "second"});
    EXPECT_EQ(files.readText("a.txt"), "first");
    fs::remove(root + "/assets/first/a.txt");
    EXPECT_EQ(files.readText("a.txt"), "second");
}

TEST_F(FilesTest, WritesReplaceTheFileWhole) {
    ASSERT_TRUE(files.writeText("save", "one"));
    ASSERT_TRUE(files.writeText("save", "two"));
    EXPECT_EQ(files.readText(files.writableFolder() + "save"), "two");
    const std::vector<unsigned char> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(files.writeBytes("blob", bytes));
    EXPECT_EQ(files.readBytes(files.writableFolder() + "blob"), bytes);
    // Only the two files: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(files.writableFolder()), fs::directory_iterator()), 2);

    EXPECT_TRUE(files.remove("save"));
    EXPECT_FALSE(files.exists(files.writableFolder() + "save"));
    EXPECT_FALSE(files.remove("save"));
}

// A second name for a file: a link keeps what the file held through a later atomic write; a rename moves it.
TEST_F(FilesTest, LinksKeepTheOldContentsAndRenamesMoveThem) {
    const std::string folder = files.writableFolder();
    ASSERT_TRUE(files.writeText("save", "one"));
    ASSERT_TRUE(files.writeText("save.previous", "stale"));
    EXPECT_TRUE(files.link("save", "save.previous"));
    ASSERT_TRUE(files.writeText("save", "two"));
    EXPECT_EQ(files.readText(folder + "save.previous"), "one");
    EXPECT_EQ(files.readText(folder + "save"), "two");

    EXPECT_TRUE(files.rename("save", "save.damaged"));
    EXPECT_FALSE(files.exists(folder + "save"));
    EXPECT_EQ(files.readText(folder + "save.damaged"), "two");

    // A kill during a write leaves its temporary file; the next start removes it, and nothing else.
    put("write/here/.save.AbC123", "half");
    put("write/here/.hidden", "kept");
    files.setWritableFolder(folder);
    EXPECT_FALSE(fs::exists(folder + ".save.AbC123"));
    EXPECT_TRUE(fs::exists(folder + ".hidden"));
    EXPECT_TRUE(fs::exists(folder + "save.damaged"));

    EXPECT_FALSE(files.link("missing", "other"));
    EXPECT_FALSE(files.rename("missing", "other"));
    EXPECT_FALSE(files.exists(folder + "other"));
}

// A replacing write keeps the text it replaces under a second name; the file the old copy held takes the new text
// (as the spare) only when nothing else names it.
TEST_F(FilesTest, ReplacingWritesKeepTheReplacedTextAndSpareWhatElseIsLinked) {
    const std::string folder = files.writableFolder();
    ASSERT_TRUE(files.writeText("save.previous", "older"));
    ASSERT_TRUE(files.replaceText("save", "one", "save.previous"));
    EXPECT_EQ(files.readText(folder + "save.previous"), "older") << "nothing replaced: the copy stays";
    std::set<ino_t> inodes;
    for (const char* text : {"two", "three, longer than the copy it is written over", "4", "five", "6"}) {
        const std::string before = files.readText(folder + "save");
        ASSERT_TRUE(files.replaceText("save", text, "save.previous"));
        EXPECT_EQ(files.readText(folder + "save"), text);
        EXPECT_EQ(files.readText(folder + "save.previous"), before);
        struct stat info {};
        ASSERT_EQ(::stat((folder + "save").c_str(), &info), 0);
        inodes.insert(info.st_ino);
    }
    EXPECT_EQ(inodes.size(), 3u) << "the target, its copy and the spare take turns: no file made or dropped";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "nothing but the spare";

    // Killed while the spare was written: the torn, longer spare never shows through.
    std::ofstream(folder + ".save.spares") << std::string(500, '#');
    ASSERT_TRUE(files.replaceText("save", "4", "save.previous"));
    EXPECT_EQ(files.readText(folder + "save"), "4");
    EXPECT_EQ(files.readText(folder + "save.previous"), "6");

    // The old copy also named elsewhere (kept aside): that name keeps its text.
    ASSERT_TRUE(files.link("save.previous", "save.aside"));
    for (const char* text : {"5", "seven"}) ASSERT_TRUE(files.replaceText("save", text, "save.previous"));
    EXPECT_EQ(files.readText(folder + "save.aside"), "6");
    EXPECT_EQ(files.readText(folder + "save.previous"), "5");
    EXPECT_EQ(files.readText(folder + "save"), "seven");

    // A target that is no file (a folder) is not written, and its copy stays.
    fs::create_directories(folder + "dir/inside");
    ASSERT_TRUE(files.writeText("dir.previous", "kept"));
    testing_support::LogCapture log;
    EXPECT_FALSE(files.replaceText("dir", "new", "dir.previous"));
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(files.readText(folder + "dir.previous"), "kept");
}

TEST_F(FilesTest, RewritesGoThroughOneSpareFileAndKeepTheTargetWhole) {
    const std::string folder = files.writableFolder();
    const std::string target = folder + "save.kept", spare = folder + ".save.kept.spares";
    EXPECT_EQ(engine::Files::spareOf(target), spare);
    EXPECT_EQ(engine::Files::spareOf("save.kept"), ".save.kept.spares");
    auto inode = [&] {
        struct stat info {};
        return ::stat(target.c_str(), &info) == 0 ? info.st_ino : 0;
    };

    ASSERT_TRUE(files.rewriteText("save.kept", "one"));
    std::set<ino_t> inodes;
    for (const char* text : {"two", "three, longer than the file it is written over", "4", "five"}) {
        ASSERT_TRUE(files.rewriteText("save.kept", text));
        EXPECT_EQ(files.readText(target), text);
        inodes.insert(inode());
    }
    EXPECT_EQ(inodes.size(), 2u) << "the target and its spare take turns: no file made or dropped";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "nothing but the spare";

    // Killed while the spare was written: the torn, longer spare never shows through.
    std::ofstream(spare) << std::string(500, '#');
    ASSERT_TRUE(files.rewriteText("save.kept", "6"));
    EXPECT_EQ(files.readText(target), "6");

    // A spare also named elsewhere is not written over.
    ASSERT_TRUE(files.link(spare, "other"));
    const std::string other = files.readText(folder + "other");
    ASSERT_TRUE(files.rewriteText("save.kept", "7"));
    EXPECT_EQ(files.readText(folder + "other"), other);
    EXPECT_EQ(files.readText(target), "7");

    // A target that is no file is not written, and no spare is left for it.
    fs::create_directories(folder + "dir/inside");
    testing_support::LogCapture log;
    EXPECT_FALSE(files.rewriteText("dir", "new"));
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_FALSE(fs::exists(folder + ".dir.spares"));

    // The next start drops the spare with the temporaries; the target stays.
    files.setWritableFolder(folder);
    EXPECT_FALSE(fs::exists(spare));
    EXPECT_EQ(files.readText(target), "7");
}

TEST_F(FilesTest, FailedWriteIsLoggedAndKeepsTheOldFile) {
    ASSERT_TRUE(files.writeText("keep", "old"));
    testing_support::LogCapture log;
    // The target is a folder: the rename fails after the temporary file was written.
    fs::create_directories(files.writableFolder() + "folder/inside");
    EXPECT_FALSE(files.writeText("folder", "new"));
    EXPECT_FALSE(files.writeText("no/such/folder/file", "new"));
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(files.readText(files.writableFolder() + "keep"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(files.writableFolder()), fs::directory_iterator()), 2);

    engine::Files unset;
    EXPECT_FALSE(unset.writeText("anything", "x"));
    EXPECT_TRUE(log.contains("no writable folder"));
}

TEST_F(FilesTest, MissingFilesReadEmpty) {
    EXPECT_EQ(files.readText("nothing"), "");
    EXPECT_TRUE(files.readBytes("nothing").empty());
    EXPECT_EQ(files.resolve(""), "");
    fs::create_directories(root + "/assets/adir");
    EXPECT_FALSE(files.exists("adir")); // folders are not files
}

} // namespace
