/*
 * Checks that the key-value store keeps typed values across a save and a load, gives defaults for
 * missing or mistyped keys, and copes with damaged files and failed writes. The store and the file
 * service are shared singletons, so the fixture gives the file service a fresh temporary folder
 * and clears the store around each test. Tests call flush() and load() directly, or go through
 * hasUnwrittenChanges() and writeChanges(), the pair meant for the end of a frame.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a mutable string;
        // afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "kv-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Files::shared().setWritableFolder(folder);
        store.clear();
    }
    void TearDown() override {
        store.clear();
        engine::Files::shared().reset();
        fs::remove_all(folder);
    }

    std::string filePath() const { return folder + "/" + engine::KeyValueStore::fileName(); }
    std::string fileText() const {
        std::ifstream in(filePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeFile(const std::string& text) const { std::ofstream(filePath()) << text; }
    // Imitates a new process: the values go to disk, memory is emptied, and only the file can
    // bring them back. A failed ASSERT in here ends this helper, not the test that called it.
    void restart() {
        ASSERT_TRUE(store.flush());
        store.clear();
        store.load();
    }

    std::string folder;
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
};

TEST_F(KeyValueStoreTest, ValuesSurviveARestart) {
    // Strings that a markup text file can easily damage: empty or blank text that may be trimmed,
    // markup characters and quotes, carriage returns that a reader may turn into newlines, UTF-8
    // bytes and control characters.
    const std::string strings[] = {
        "",           "   ",         "plain",   "Tom & <Jerry> \"q\" 'a'", "line\r\nbreaks\rand\ttabs\n",
        "  padded  ", "caf\xc3\xa9", "\x01\x1f"};
    for (std::size_t i = 0; i < std::size(strings); ++i)
        store.setString("s" + std::to_string(i), strings[i]);
    store.setBool("on", true);
    store.setBool("off", false);
    store.setInt("min", std::numeric_limits<int>::min());
    store.setInt("max", std::numeric_limits<int>::max());
    store.setFloat("f", 0.1f);
    // As a double this sum is 0.30000000000000004, so a file holding fewer than 17 significant
    // digits would fail the exact comparison after the restart.
    store.setDouble("d", 0.1 + 0.2);
    store.setInt("key with \"quotes\" & <marks>", 5);

    restart();

    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_TRUE(store.has("s" + std::to_string(i)));
        EXPECT_EQ(store.getString("s" + std::to_string(i), "fallback"), strings[i]) << i;
    }
    EXPECT_TRUE(store.getBool("on"));
    EXPECT_FALSE(store.getBool("off", true));
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getFloat("f"), 0.1f);
    EXPECT_EQ(store.getDouble("d"), 0.1 + 0.2);
    EXPECT_EQ(store.getInt("key with \"quotes\" & <marks>"), 5);
}

TEST_F(KeyValueStoreTest, KeysOfAnotherTypeOrMissingGiveTheDefault) {
    store.setBool("b", true);
    store.setInt("i", 3);
    store.setString("s", "7");
    store.setFloat("f", 1.5f);
    store.setDouble("d", 2.5);
    EXPECT_EQ(store.getInt("b", -1), -1);
    EXPECT_EQ(store.getString("i", "x"), "x");
    // Nothing is converted between types: the text "7" does not read as an int, nor does a stored
    // float read as a double.
    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.getDouble("f", -1), -1);
    EXPECT_EQ(store.getFloat("d", -1), -1);
    EXPECT_FALSE(store.getBool("i", false));
    EXPECT_EQ(store.getInt("nothing", 42), 42);
    EXPECT_FALSE(store.has("nothing"));

    store.setString("i", "now text"); // a new type replaces the old
    EXPECT_EQ(store.getInt("i", -1), -1);
    EXPECT_EQ(store.getString("i"), "now text");
    store.remove("i");
    EXPECT_FALSE(store.has("i"));
    restart();
    EXPECT_FALSE(store.has("i"));
    EXPECT_TRUE(store.getBool("b"));
}

TEST_F(KeyValueStoreTest, MissingFileGivesAnEmptyStore) {
    // load() replaces what is in memory instead of merging into it, so this key has to vanish even
    // with no file to read.
    store.setInt("stale", 1);
    store.load();
    EXPECT_FALSE(store.has("stale"));
    EXPECT_FALSE(fs::exists(filePath()));
}

TEST_F(KeyValueStoreTest, CorruptFileIsLoggedKeptAndGivesAnEmptyStore) {
    // The second text holds a well-formed entry before its missing end tag, so entries read ahead
    // of an error must be dropped too. The last text needs its explicit length, because a plain C
    // string would end at the first null byte.
    const std::string cases[] = {
        "garbage",
        "<store><int key=\"a\">1</int>",
        "<other><int key=\"a\">1</int></other>",
        "<store><int key=\"a\">one</int></store>",
        "<store><bool key=\"a\">yes</bool></store>",
        "<store><int>1</int></store>",
        "<store><blob key=\"a\">1</blob></store>",
        std::string("\0\0\0", 3),
    };
    for (const auto& text : cases) {
        writeFile(text);
        store.setInt("stale", 1);
        testing_support::LogCapture log;
        store.load();
        EXPECT_FALSE(store.has("stale")) << text;
        EXPECT_FALSE(store.has("a")) << text;
        EXPECT_TRUE(log.contains("KeyValueStore")) << text;
        EXPECT_EQ(fileText(), text);
    }
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsTheOldFile) {
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = fileText();

    // A file-size limit makes the write itself fail, whoever runs the test.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that flush() can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so the old value can be put back without privileges. The
    // 4096-character string cannot fit in 256 bytes.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    store.setString("big", std::string(4096, 'x'));
    testing_support::LogCapture log;
    bool flushed = store.flush();
    // The limit holds for the whole process, so it is lifted before the expectations, whose output
    // may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1); // no temporary left
    store.load();
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(store.has("big"));

    engine::Files::shared().reset();
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains("no writable folder"));
}

// The end of a frame writes the file only after a set or remove that changed what it holds; the file is removed
// between steps so that a write shows as its coming back.
TEST_F(KeyValueStoreTest, TheEndOfAFrameWritesTheFileOnlyAfterAChange) {
    store.setInt("a", 1);
    store.setString("s", "x");
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.hasUnwrittenChanges());
    // The rows build on one another and must stay in this order: "a" goes from int 1 to int 2 to
    // text "2", and "b" has to be added before it can be removed. Adding "b" as false still counts
    // as a change.
    const struct {
        const char* what;
        std::function<void()> change;
        bool writes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"the same int", [this] { store.setInt("a", 1); }, false},
        {"the same string", [this] { store.setString("s", "x"); }, false},
        {"a missing key removed", [this] { store.remove("none"); }, false},
        {"another int", [this] { store.setInt("a", 2); }, true},
        {"a new key", [this] { store.setBool("b", false); }, true},
        {"another type", [this] { store.setString("a", "2"); }, true},
        {"a key removed", [this] { store.remove("b"); }, true},
    };
    for (const auto& c : cases) {
        fs::remove(filePath());
        c.change();
        EXPECT_EQ(store.hasUnwrittenChanges(), c.writes) << c.what;
        store.writeChanges();
        EXPECT_EQ(fs::exists(filePath()), c.writes) << c.what;
        EXPECT_FALSE(store.hasUnwrittenChanges()) << c.what;
    }
    store.load();
    EXPECT_EQ(store.getString("a"), "2");
    EXPECT_FALSE(store.has("b"));
}

// A write that fails keeps the change noted, and the next frame's end writes it.
TEST_F(KeyValueStoreTest, AFailedFrameWriteIsTriedAgainAtTheNextFrame) {
    fs::create_directory(filePath()); // nothing can be renamed over a folder
    store.setInt("a", 1);
    {
        testing_support::LogCapture log;
        store.writeChanges();
        EXPECT_TRUE(log.contains("cannot write"));
    }
    EXPECT_TRUE(store.hasUnwrittenChanges());
    // The blocking folder is empty, so a plain remove is enough to clear the way for the second
    // attempt.
    fs::remove(filePath());
    store.writeChanges();
    EXPECT_FALSE(store.hasUnwrittenChanges());
    store.load();
    EXPECT_EQ(store.getInt("a"), 1);
}

} // namespace
