/*
 * Checks how dictionaries are turned into property list text, stored on the Java side and in
 * files, and read back. A load prefers a preloaded map, then the file copy, then the copy kept
 * before it, and the tests build these sources one by one to show which one answers. Java answers
 * arrive only when the test pumps them, so the fixture counts the preload event and waits for
 * exactly one more. Later tests cover damaged data, clearing, and writes held back until a frame
 * ends.
 */
#include "platform/SaveLoadWrapper.h"
#include "engine/base/GameThread.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/io/Files.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"
#include "tests/support/BridgeTest.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using gn::SaveLoadWrapper;
using testing_support::Jvm;

namespace {

// The fixed opening of each printed document. Later tests also put it before hand-written
// dictionaries.
const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"/>\n"
                         "\n"
                         "<plist version=\"1.0\">\n";

TEST(PropertyListText, PrintsTheDocumentByteForByte) {
    EXPECT_EQ(gn::propertyListText({}), head + "    <dict/>\n</plist>\n");
    EXPECT_EQ(gn::propertyListText({{"a", Value(5)}}),
              head + "    <dict>\n        <key>a</key>\n        <integer>5</integer>\n    </dict>\n</plist>\n");

    struct Case {
        Value value;
        std::string lines; // what follows the key line
    };
    // A text made wholly of white space is spelled in references, while " a " keeps its blanks. A
    // carriage return always becomes a reference, because an XML reader would turn it into a line
    // feed. An empty value, an unsigned number, a byte and a map with integer keys have no
    // element: under a key they leave the key line alone, inside an array they vanish.
    const Case cases[] = {
        {Value("x&y<z>"), "        <string>x&amp;y&lt;z&gt;</string>\n"},
        {Value("it's \"q\" \xc3\xa9"), "        <string>it's \"q\" \xc3\xa9</string>\n"},
        {Value(""), "        <string></string>\n"},
        // What an XML reader would drop or turn into a line feed travels as character references.
        {Value("   "), "        <string>&#32;&#32;&#32;</string>\n"},
        {Value(" \t\n"), "        <string>&#32;&#9;&#10;</string>\n"},
        {Value("a\r\nb\r"), "        <string>a&#13;\nb&#13;</string>\n"},
        {Value(" a "), "        <string> a </string>\n"},
        {Value(0.1f), "        <real>0.1000000</real>\n"},
        {Value(1.5f), "        <real>1.5000000</real>\n"},
        {Value(0.1), "        <real>0.1000000000000000</real>\n"},
        {Value(-1.5), "        <real>-1.5000000000000000</real>\n"},
        {Value(2147483647), "        <integer>2147483647</integer>\n"},
        {Value(static_cast<int>(-2147483647 - 1)), "        <integer>-2147483648</integer>\n"},
        {Value(true), "        <true/>\n"},
        {Value(false), "        <false/>\n"},
        {Value(ValueVector{}), "        <array/>\n"},
        {Value(ValueMap{}), "        <dict/>\n"},
        {Value(ValueVector{Value(1), Value(), Value(ValueVector{Value("s")})}),
         "        <array>\n            <integer>1</integer>\n            <array>\n"
         "                <string>s</string>\n            </array>\n        </array>\n"},
        {Value(ValueMap{{"n", Value(false)}}),
         "        <dict>\n            <key>n</key>\n            <false/>\n        </dict>\n"},
        {Value(), ""},
        {Value(7u), ""},
        {Value(static_cast<unsigned char>(7)), ""},
        {Value(engine::ValueMapIntKey{{1, Value(2)}}), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gn::propertyListText({{"k", c.value}}),
                  head + "    <dict>\n        <key>k</key>\n" + c.lines + "    </dict>\n</plist>\n")
            << engine::kindName(c.value.kind());
    }

    // Numbers are printed as the C library prints them, digit for digit: edge values and random bit patterns.
    const auto printed = [](const Value& value) {
        const std::string text = gn::propertyListText({{"k", value}});
        // Searches from the number's own tag, since the document's opening holds other closing
        // brackets. For <integer>5</integer> the result is 5.
        const std::size_t open = text.find('>', text.find("<real>") != std::string::npos ? text.find("<real>")
                                                                                          : text.find("<integer>"));
        return text.substr(open + 1, text.find("</", open) - open - 1);
    };
    const auto printf = [](const char* format, auto value) {
        // Large enough for the longest case: the greatest double needs 309 digits, and with sign,
        // point and 16 fraction digits that makes 327 characters.
        char out[512];
        std::snprintf(out, sizeof out, format, value);
        return std::string(out);
    };
    // Includes the sign of negative zero, the smallest positive double, infinities and NaN. The
    // literal 9007199254740993.0 has no exact double and is stored as 9007199254740992.
    std::vector<double> doubles = {0.1, -0.0, 1e300, -1e-300, 123456789.123456789, 0.00000005, 0.99999999999999994,
                                   9007199254740993.0, 5e-324, INFINITY, -INFINITY, NAN};
    std::vector<float> floats = {0.1f, -0.0f, 3.4e38f, 1e-45f, 0.00000005f, 16777217.0f, INFINITY, NAN};
    std::vector<int> ints = {0, -1, 2147483647, -2147483647 - 1};
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937_64 bits(7);
    for (int i = 0; i < 2000; ++i) {
        const uint64_t pattern = bits();
        double d;
        // Copies the bits unchanged, so any pattern can turn up, NaN and tiny values included.
        std::memcpy(&d, &pattern, sizeof d);
        doubles.push_back(d);
        // Numbers of the size saves hold, with fractions.
        doubles.push_back(static_cast<double>(pattern % 2000000000) / 1024.0);
        const uint32_t low = static_cast<uint32_t>(pattern);
        float f;
        std::memcpy(&f, &low, sizeof f);
        floats.push_back(f);
        floats.push_back(static_cast<float>(pattern % 2000000) / 64.0f);
        // The remainder is below 2000000000 and fits an int; the shift then spreads the values
        // from -1000000000 to 999999999.
        ints.push_back(static_cast<int>(low % 2000000000u) - 1000000000);
    }
    for (double d : doubles)
        EXPECT_EQ(printed(Value(d)), printf("%.16f", d));
    for (float f : floats)
        EXPECT_EQ(printed(Value(f)), printf("%.7f", static_cast<double>(f)));
    for (int n : ints)
        EXPECT_EQ(printed(Value(n)), printf("%d", n));
}

class SavedDictionaries : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Each test writes under its own folder, so files left by another test cannot answer a
        // load.
        engine::Files::shared().setWritableFolder(folder() + "/writable");
        _listener = engine::Director::shared().eventDispatcher().onCustom("DICTIONARY_PRELOADED",
                                                                          [this](engine::CustomEvent*) { ++events; });
    }
    void TearDown() override {
        // The listener's callback refers to this fixture and must be gone before the fixture is.
        engine::Director::shared().eventDispatcher().remove(_listener);
        BridgeTest::TearDown();
    }

    // Preloads and waits for its answer on the game thread.
    void preload(const std::string& name) {
        // Waits for one event beyond the count at the start, so events of earlier preloads do not
        // satisfy it.
        int before = events;
        SaveLoadWrapper::preloadDictionary(name);
        ASSERT_TRUE(Jvm::pumpUntil([&] { return events == before + 1; }));
    }

    // The preload makes the load answer from the Java side's text. Without it the load would turn
    // to the file copy, which an ordinary write refreshes only every tenth time.
    ValueMap roundTrip(const ValueMap& map) {
        SaveLoadWrapper::writeDictionary(map, "round", false);
        preload("round");
        return SaveLoadWrapper::loadDictionary("round");
    }

    bool fileExists(const std::string& name) {
        return std::filesystem::exists(engine::Files::shared().writableFolder() + name);
    }

    int events = 0;

private:
    engine::CustomListener* _listener = nullptr;
};

TEST_F(SavedDictionaries, TheEdgeCasesReadBackAsDocumented) {
    // White space appears in keys as well as in values, and one key is empty, because both travel
    // through the same text.
    ValueMap written = {
        {"blank", Value("   ")},        {"padded", Value("  a b  ")}, {"crlf", Value("a\r\nb\rc")},
        {"lines", Value("\n\t\r\n")}, {" ", Value(" ")},              {"", Value("no name")},
        {"escaped", Value("x&y<z>")},   {"float", Value(0.1f)},       {"double", Value(0.1)},
        {"max", Value(2147483647)},     {"empty", Value("")},         {"none", Value()},
        {"list", Value(ValueVector{})}, {"map", Value(ValueMap{})},
    };
    ValueMap read = roundTrip(written);
    // Text reads back byte for byte, white space and carriage returns included.
    for (const char* key : {"blank", "padded", "crlf", "lines", " ", ""})
        EXPECT_EQ(read.at(key), written.at(key)) << "[" << key << "]";
    EXPECT_EQ(read.at("escaped"), Value("x&y<z>"));
    // The float is printed as 0.1000000 and read as the double 0.1, not as the longer value that
    // 0.1f widens to.
    EXPECT_EQ(read.at("float"), Value(0.1));
    EXPECT_EQ(read.at("double"), Value(0.1));
    EXPECT_EQ(read.at("max"), Value(2147483647));
    EXPECT_EQ(read.at("empty"), Value(""));
    EXPECT_EQ(read.count("none"), 0u);
    EXPECT_EQ(read.at("list"), Value(ValueVector{}));
    EXPECT_EQ(read.at("map"), Value(ValueMap{}));

    EXPECT_TRUE(roundTrip({}).empty());

    // Hand-written text, handed straight to the Java side, can hold what the printer would not
    // produce. The integer is read up to its first foreign character, giving 12. The real is cut
    // after seven fraction digits, not rounded: 3.14159265358979 becomes 3.1415926, where rounding
    // would give 3.1415927.
    JNI::saveDictionary("raw", (head + "<dict><key>n</key><integer>12abc</integer>"
                                       "<key>r</key><real>3.14159265358979</real></dict></plist>")
                                   .c_str());
    preload("raw");
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("raw").at("n"), Value(12));
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("raw").at("r"), Value(3.1415926));
}

// Random maps come back equal, but for the documented lossy points: reals come back as doubles of at most
// 7 fraction digits, kinds without an element vanish.
class RandomMaps {
public:
    explicit RandomMaps(unsigned seed) : _random(seed) {}

    // Builds the map to write and the map to expect side by side. The loop index at the end of
    // each key keeps keys apart when the same number is drawn twice. A key whose value has no
    // element is written but not expected.
    void make(int depth, ValueMap& written, ValueMap& expected) {
        int n = pick(0, 5);
        for (int i = 0; i < n; ++i) {
            std::string key = "k" + std::to_string(pick(0, 999)) + "_" + std::to_string(i);
            Value w, e;
            if (value(depth, w, e)) expected[key] = e;
            written[key] = w;
        }
    }

private:
    // Both ends are included.
    int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(_random); }

    // Imitates the way of a real through the text: print it, cut it after seven fraction digits,
    // parse it. For 0.123456789 the point is at index 1, so the text is cut to nine characters,
    // 0.1234567.
    static double throughText(const char* format, double v) {
        char text[512];
        std::snprintf(text, sizeof text, format, v);
        std::string s = text;
        size_t point = s.find('.');
        if (point != std::string::npos && s.size() > point + 8) s.resize(point + 8);
        return std::strtod(s.c_str(), nullptr);
    }

    std::string text() {
        static const char alphabet[] = "ab z&<>\"'\n\r\t\xc3\xa9-09";
        std::string s;
        int n = pick(0, 8);
        for (int i = 0; i < n; ++i) {
            // The array's size counts the closing zero byte, so the last usable index is the size
            // less two.
            size_t at = static_cast<size_t>(pick(0, static_cast<int>(sizeof alphabet) - 2));
            // The two-byte letter is added whole when its first byte is drawn, and its second byte
            // alone adds nothing. The text therefore never holds half a letter, and may be shorter
            // than the number of draws.
            if (alphabet[at] == '\xc3') {
                s += "\xc3\xa9";
            } else if (alphabet[at] != '\xa9') {
                s += alphabet[at];
            }
        }
        return s;
    }

    // False when the written value has no element (the expected map then lacks the key).
    bool value(int depth, Value& written, Value& expected) {
        // At depth 0 the list and map cases are out of reach, and both pass on a smaller depth, so
        // the nesting ends.
        switch (pick(0, depth > 0 ? 8 : 6)) {
        case 0: {
            int v = pick(-2147483647 - 1, 2147483647);
            written = expected = Value(v);
            return true;
        }
        case 1: {
            // Steps of 1/64 need at most six decimal digits, so these floats pass through the text
            // without loss.
            float f = static_cast<float>(pick(-100000, 100000)) / 64.0f;
            written = Value(f);
            expected = Value(throughText("%.7f", f));
            return true;
        }
        case 2: {
            // Shifting by up to 40 bits gives fractions longer than seven digits, so the cut shows
            // here: 1/1024 is 0.0009765625 and comes back as 0.0009765.
            double d = std::ldexp(static_cast<double>(pick(-(1 << 30), 1 << 30)), -pick(0, 40));
            written = Value(d);
            expected = Value(throughText("%.16f", d));
            return true;
        }
        case 3:
            written = expected = Value(pick(0, 1) == 1);
            return true;
        case 4: {
            std::string s = text();
            written = Value(s);
            expected = Value(s);
            return true;
        }
        case 5:
            written = Value(static_cast<unsigned>(pick(0, 9)));
            return false;
        case 6:
            written = Value();
            return false;
        case 7: {
            ValueVector w, e;
            int n = pick(0, 4);
            for (int i = 0; i < n; ++i) {
                Value wi, ei;
                // An entry without an element is left out of the expected list, so later ones move
                // up: 1, nothing, 2 reads back as 1, 2.
                bool kept = value(depth - 1, wi, ei);
                w.push_back(wi);
                if (kept) e.push_back(ei);
            }
            written = Value(w);
            expected = Value(e);
            return true;
        }
        default: {
            ValueMap w, e;
            make(depth - 1, w, e);
            written = Value(w);
            expected = Value(e);
            return true;
        }
        }
    }

    std::mt19937 _random;
};

TEST_F(SavedDictionaries, RandomMapsSurviveTheRoundTripButForTheDocumentedLosses) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomMaps random(seed);
        ValueMap written, expected;
        random.make(3, written, expected);
        // All seeds share one stored name, so each read must come from the latest preload and not
        // from an earlier map.
        ValueMap read = roundTrip(written);
        EXPECT_EQ(Value(read), Value(expected)) << "seed " << seed << "\n" << gn::propertyListText(written);
    }
}

TEST_F(SavedDictionaries, EveryTenthWriteOfANameAlsoWritesTheFile) {
    auto mapNumber = [](int n) { return ValueMap{{"n", Value(n)}}; };
    for (int write = 1; write <= 20; ++write) {
        SaveLoadWrapper::writeDictionary(mapNumber(write), "counted", false);
        if (write == 9) {
            EXPECT_FALSE(fileExists("counted"));
        }
        // Nothing was preloaded, so the load answers from the file, which holds the tenth write
        // until the twentieth replaces it.
        if (write >= 10 && write < 20) {
            EXPECT_EQ(SaveLoadWrapper::loadDictionary("counted"), mapNumber(10)) << write;
        }
    }
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("counted"), mapNumber(20));
    // The copies go through one spare file, so nothing else is left beside the file.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Files::shared().writableFolder()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".counted.spares", "counted"}));
    std::string calls = Jvm::takeCalls();
    int sent = 0;
    // The Java side gets each of the twenty writes, though the file was written just twice.
    for (size_t at = calls.find("saveDictionary(counted"); at != std::string::npos;
         at = calls.find("saveDictionary(counted", at + 1))
        ++sent;
    EXPECT_EQ(sent, 20);

    // File-only writes go to the file alone and neither count nor reset the counter.
    for (int write = 1; write <= 9; ++write)
        SaveLoadWrapper::writeDictionary(mapNumber(write), "mixed", false);
    // Nine counted writes came before. Had this file-only write counted, or set the counter back,
    // the next one would not be the tenth and the file would still hold 100.
    SaveLoadWrapper::writeDictionary(mapNumber(100), "mixed", true);
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("mixed"), mapNumber(100));
    SaveLoadWrapper::writeDictionary(mapNumber(10), "mixed", false);
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("mixed"), mapNumber(10));
    EXPECT_EQ(Jvm::takeCalls().find("saveDictionary(mixed, ") != std::string::npos, true);

    // The file copy keeps every fraction digit of a double.
    SaveLoadWrapper::writeDictionary({{"d", Value(0.123456789)}}, "exact", true);
    // 0.123456789 survives whole here, while a real from the Java side's text is cut to 0.1234567.
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("exact").at("d"), Value(0.123456789));
}

TEST_F(SavedDictionaries, AFailedFileWriteIsLoggedAndTheOldCopyStays) {
    const ValueMap old = {{"v", Value(1)}};
    SaveLoadWrapper::writeDictionary(old, "kept", true);

    // Files may not grow past 300 bytes for a moment: the next, longer copy cannot be written (the Java VM
    // already ignores the signal that comes with it).
    rlimit saved{};
    // The limit applies to the whole process, so the old one is kept and put back right after the
    // one write. Only the soft limit is lowered, which may be raised again up to the hard one.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &small);
    SaveLoadWrapper::writeDictionary({{"v", Value(std::string(1000, 'x'))}}, "kept", true);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_TRUE(log.contains("SaveLoadWrapper: could not write the file copy of kept; the previous copy stays"));
    // The failed write must not have touched the old file, so the load still gives the first map.
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("kept"), old);
}

TEST_F(SavedDictionaries, ClearDataForgetsTheNameEverywhere) {
    // The last argument asks for a kept copy, which is written on every call, while the plain file
    // gets the tenth and twentieth. Two rounds are needed for the spare files checked below to
    // exist.
    for (int write = 1; write <= 20; ++write)
        SaveLoadWrapper::writeDictionary({{"v", Value(write)}}, "gone", false, true);
    EXPECT_EQ(engine::Files::shared().readText(engine::Files::shared().writableFolder() + "gone.kept"),
              gn::propertyListText({{"v", Value(20)}}));
    // Everything is shown to exist first; otherwise the checks after the clearing would prove
    // nothing.
    ASSERT_TRUE(fileExists(".gone.kept.spares"));
    ASSERT_TRUE(fileExists(".gone.spares"));
    preload("gone");
    ASSERT_FALSE(SaveLoadWrapper::loadDictionary("gone").empty());
    ASSERT_TRUE(fileExists("gone"));
    // Empties the record of calls, so the search below finds only what the clearing sent.
    Jvm::takeCalls();

    SaveLoadWrapper::clearData("gone");
    EXPECT_NE(Jvm::takeCalls().find("deleteDictionary(gone)"), std::string::npos);
    EXPECT_TRUE(SaveLoadWrapper::loadDictionary("gone").empty());
    EXPECT_FALSE(fileExists("gone"));
    EXPECT_FALSE(fileExists("gone.kept"));
    EXPECT_FALSE(fileExists(".gone.kept.spares"));
    EXPECT_FALSE(fileExists(".gone.spares"));
    // Asks the Java side again, to show that its copy is gone too and not just the map in memory.
    preload("gone");
    EXPECT_TRUE(SaveLoadWrapper::loadDictionary("gone").empty());
}

TEST_F(SavedDictionaries, UnusableAnswersKeepNothingButStillSendTheEventOnce) {
    // A file copy of the player's progress and an earlier preloaded map of another name.
    SaveLoadWrapper::writeDictionary({{"coins", Value(500)}}, "progress", true);
    SaveLoadWrapper::writeDictionary({{"v", Value(1)}}, "earlier", false);
    preload("earlier");

    preload("never_stored"); // the desktop answers failure
    // One event for "earlier" and one for the name that was never stored: a failed answer still
    // counts.
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(SaveLoadWrapper::loadDictionary("never_stored").empty());

    // No text, a text cut off in a key, something that is not XML, and a well-formed list without
    // a dictionary. None of them may replace the 500 coins in the file copy.
    for (const char* text : {"", "<plist><dict><key>a</key>", "not xml at all <", "<plist version=\"1.0\"/>"}) {
        JNI::saveDictionary("progress", text);
        int before = events;
        preload("progress");
        EXPECT_EQ(events, before + 1) << text;
        EXPECT_EQ(SaveLoadWrapper::loadDictionary("progress"), (ValueMap{{"coins", Value(500)}})) << text;
    }

    // Removes the text on the Java side alone; the map preloaded from it stays in memory.
    JNI::deleteDictionary("earlier");
    preload("earlier"); // fails now: the earlier map stays
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("earlier"), (ValueMap{{"v", Value(1)}}));
}

// A file-only name keeps the file each write replaces; a damaged file is moved aside, named in the log, and the
// previous copy read instead. Nothing stored is written over unread.
TEST_F(SavedDictionaries, DamagedFilesAreKeptAsideAndThePreviousCopyIsRead) {
    // Each round needs a good previous copy and a damaged current one, so a good write comes first
    // and its file is then overwritten directly.
    const std::string folder = engine::Files::shared().writableFolder();
    auto text = [](const std::string& path) { return engine::Files::shared().readText(path); };
    SaveLoadWrapper::writeDictionary({{"cash", Value(100)}}, "group", true);
    EXPECT_FALSE(fileExists("group.previous")) << "nothing to keep at the first write";
    SaveLoadWrapper::writeDictionary({{"cash", Value(200)}}, "group", true);
    EXPECT_EQ(text(folder + "group.previous"), gn::propertyListText({{"cash", Value(100)}}));

    // The second text holds a zero byte, so its length is given; otherwise the string would end
    // there.
    const std::string damaged[] = {
        gn::propertyListText({{"cash", Value(300)}}).substr(0, 90), // truncated by a full disk
        std::string("\x89\x00\xff random", 10),
        "<plist><array/></plist>", // no dictionary
    };
    for (const std::string& bytes : damaged) {
        // This write moves the file with 200 to the previous copy. The file with 300 is then
        // damaged, so 200 is the newest value that can still be read.
        SaveLoadWrapper::writeDictionary({{"cash", Value(300)}}, "group", true);
        ASSERT_TRUE(engine::Files::shared().writeText(folder + "group", bytes));
        log.clear();
        SaveLoadWrapper::LoadNotes notes;
        EXPECT_EQ(SaveLoadWrapper::loadDictionary("group", &notes), (ValueMap{{"cash", Value(200)}}));
        EXPECT_EQ(notes.source, SaveLoadWrapper::LoadNotes::Source::PreviousFile);
        EXPECT_FALSE(notes.problem.empty());
        EXPECT_EQ(notes.keptAs, folder + "group.damaged");
        EXPECT_EQ(text(folder + "group.damaged"), bytes) << "kept byte for byte";
        // The damaged file was moved and not copied, so the next load or write does not meet it
        // again.
        EXPECT_FALSE(fileExists("group"));
        EXPECT_TRUE(log.contains("SaveLoadWrapper: the file copy of group could not be read"));
        // The next write does not take the damaged file for the previous good one.
        SaveLoadWrapper::writeDictionary({{"cash", Value(200)}}, "group", true);
        // With the damaged file out of the way there is nothing to move, so the previous copy
        // still holds 200 and the next round starts from the same state.
        EXPECT_EQ(text(folder + "group.previous"), gn::propertyListText({{"cash", Value(200)}}));
    }

    // Killed between keeping the previous copy and the write: the previous copy is read.
    engine::Files::shared().remove(folder + "group");
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("group"), (ValueMap{{"cash", Value(200)}}));

    // A reset forgets both copies; the kept-aside one stays for a person to look at.
    SaveLoadWrapper::clearData("group");
    EXPECT_TRUE(SaveLoadWrapper::loadDictionary("group").empty());
    EXPECT_FALSE(fileExists("group.previous"));
    EXPECT_TRUE(fileExists("group.damaged"));
}

TEST_F(SavedDictionaries, AnUnreadableJavaTextIsKeptAsideAndTheFileCopyRead) {
    // The tenth write is the one that reaches the file, so the file copy to fall back on holds 10.
    for (int write = 1; write <= 10; ++write)
        SaveLoadWrapper::writeDictionary({{"v", Value(write)}}, "java", false);
    // Cut off inside the number 11, so taking it for a readable text would give 11 and not 10.
    const std::string text = "<plist><dict><key>v</key><integer>11";
    JNI::saveDictionary("java", text.c_str());
    preload("java");
    SaveLoadWrapper::LoadNotes notes;
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("java", &notes), (ValueMap{{"v", Value(10)}}));
    EXPECT_EQ(notes.source, SaveLoadWrapper::LoadNotes::Source::File);
    EXPECT_NE(notes.problem.find("not well-formed"), std::string::npos) << notes.problem;
    EXPECT_EQ(engine::Files::shared().readText(notes.keptAs), text);

    // A readable answer later clears the note.
    JNI::saveDictionary("java", gn::propertyListText({{"v", Value(12)}}).c_str());
    preload("java");
    // The same notes object is passed again, so the load has to clear the problem it reported
    // before.
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("java", &notes), (ValueMap{{"v", Value(12)}}));
    EXPECT_TRUE(notes.problem.empty());

    // Before a caller writes over values it found wanting, what is stored is kept aside.
    EXPECT_EQ(engine::Files::shared().readText(SaveLoadWrapper::keepAside("java")),
              gn::propertyListText({{"v", Value(12)}}));
    // With nothing stored there is nothing to keep, and the empty path says so.
    EXPECT_EQ(SaveLoadWrapper::keepAside("never_stored"), "");
}

TEST_F(SavedDictionaries, APreloadIsPendingUntilItsAnswer) {
    EXPECT_FALSE(SaveLoadWrapper::isPreloadPending("asked"));
    SaveLoadWrapper::preloadDictionary("asked");
    // Two requests for one name are now on their way, and only the first kind sends the event.
    SaveLoadWrapper::preloadAdditionalDictionary("asked");
    EXPECT_TRUE(SaveLoadWrapper::isPreloadPending("asked"));
    ASSERT_TRUE(Jvm::pumpUntil([&] { return events == 1; }));
    // The event may come before the second answer, so the queue is emptied once more before the
    // name may count as no longer pending.
    Jvm::pump();
    engine::GameThread::drain();
    EXPECT_FALSE(SaveLoadWrapper::isPreloadPending("asked"));

    JNI::saveDictionary("big", (head + "<dict><key>n</key><integer>99999999999999999999</integer></dict></plist>").c_str());
    log.clear();
    preload("big");
    // A number beyond the range is held at the greatest int and reported in the log; it does not
    // wrap around.
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("big").at("n"), Value(2147483647));
    EXPECT_TRUE(log.contains("holds 1 integers beyond 32 bits"));
}

// A run killed in the middle of a write leaves the activity's temporary file; the next start removes it.
TEST_F(SavedDictionaries, TheActivityRemovesStaleTemporaryFilesAtStart) {
    const std::filesystem::path data = folder() + "/data";
    // The first two are temporary files that must go; the last two are the real ones beside them,
    // which must stay.
    const std::filesystem::path files[] = {data / "dictionaries/kfkjbnn44gfkj.tmp", data / "snapshots/clouddata.tmp",
                                           data / "dictionaries/kfkjbnn44gfkj", data / "snapshots/clouddata"};
    for (const auto& file : files) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    JNIEnv* env = Jvm::env();
    jclass cls = env->GetObjectClass(Jvm::activity());
    jmethodID method = env->GetMethodID(cls, "removeStaleTemporaryFiles", "()V");
    // An unknown method leaves an exception pending and no method id, so the call below must not
    // be made then.
    ASSERT_FALSE(env->ExceptionCheck());
    env->CallVoidMethod(Jvm::activity(), method);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    EXPECT_FALSE(std::filesystem::exists(files[0]));
    EXPECT_FALSE(std::filesystem::exists(files[1]));
    EXPECT_TRUE(std::filesystem::exists(files[2]));
    EXPECT_TRUE(std::filesystem::exists(files[3]));
}

TEST_F(SavedDictionaries, AdditionalPreloadsSendNoEventAndRankAfterPreloadedMaps) {
    SaveLoadWrapper::writeDictionary({{"where", Value("file")}}, "geo", true);
    JNI::saveDictionary("geo", gn::propertyListText({{"where", Value("java")}}).c_str());
    SaveLoadWrapper::preloadAdditionalDictionary("geo");
    // No event announces this answer, so it is brought in by hand and not through preload().
    Jvm::pump();
    engine::GameThread::drain();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("geo").at("where"), Value("java"));

    JNI::saveDictionary("geo", gn::propertyListText({{"where", Value("preloaded")}}).c_str());
    preload("geo");
    // Both the additional and the preloaded map are now in memory, and the preloaded one wins over
    // the other and over the file.
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("geo").at("where"), Value("preloaded"));

    // A write does not update what was preloaded.
    SaveLoadWrapper::writeDictionary({{"where", Value("written")}}, "geo", false);
    EXPECT_EQ(SaveLoadWrapper::loadDictionary("geo").at("where"), Value("preloaded"));
}

} // namespace

namespace {

// A held writer that writes "held" with the next number, as an owner building its group would.
int heldWrites = 0;
// Handed over as a plain function pointer, so its count lives in a global, which each case sets
// back to 0.
void writeHeldGroup() {
    ++heldWrites;
    // Its own write goes through at once, even inside the frame that held it.
    SaveLoadWrapper::writeDictionary({{"n", Value(heldWrites)}}, "held", true);
}

} // namespace

// A write held back in a frame is written once when the frame's actions are done, and before anything that reads,
// clears or keeps aside that name; another name's calls leave it held.
TEST_F(SavedDictionaries, AHeldWriteIsWrittenOnceAtTheFramesEndOrBeforeItsNameIsTouched) {
    // Each case touches the held name in one way; the loop then makes the same checks for all of
    // them.
    struct Case {
        const char* what;
        std::function<void()> touch;
        bool stored; // the written copy is still there afterwards
    };
    // Clearing also writes first and then deletes, so that case counts one write but leaves no
    // file.
    const std::vector<Case> cases = {
        {"frame end", [] { engine::Director::shared().step(1.0f / 60); }, true},
        {"load", [] { EXPECT_EQ(SaveLoadWrapper::loadDictionary("held").at("n").toInt(), heldWrites); }, true},
        {"earlier copy", [] { SaveLoadWrapper::loadEarlierCopy("held", SaveLoadWrapper::LoadNotes::Source::None); }, true},
        {"keep aside", [] { EXPECT_FALSE(SaveLoadWrapper::keepAside("held").empty()); }, true},
        {"clear", [] { SaveLoadWrapper::clearData("held"); }, false},
        {"all held", [] { SaveLoadWrapper::writeHeld(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heldWrites = 0;
        SaveLoadWrapper::holdFrameWrites();
        ASSERT_TRUE(SaveLoadWrapper::isHoldingFrameWrites());
        SaveLoadWrapper::holdWrite("held", &writeHeldGroup);
        // Holding the same name again must not lead to a second write.
        SaveLoadWrapper::holdWrite("held", &writeHeldGroup);
        // Reading and clearing another name must not bring out this one.
        SaveLoadWrapper::loadDictionary("other");
        SaveLoadWrapper::clearData("other");
        EXPECT_TRUE(SaveLoadWrapper::isWriteHeld("held"));
        EXPECT_EQ(heldWrites, 0);

        c.touch();
        EXPECT_EQ(heldWrites, 1);
        EXPECT_FALSE(SaveLoadWrapper::isWriteHeld("held"));
        EXPECT_EQ(fileExists("held"), c.stored);
        // Two more chances to write, to show that the held entry was dropped once it was written.
        SaveLoadWrapper::writeHeld();
        engine::Director::shared().step(1.0f / 60);
        EXPECT_EQ(heldWrites, 1) << "written once";
        EXPECT_FALSE(SaveLoadWrapper::isHoldingFrameWrites()) << "the window ends with the frame's actions";
        // Removes the file, so the next case cannot pass or fail on a copy left by this one.
        SaveLoadWrapper::clearData("held");
    }
}

// A kept copy written in a held frame: the Java side gets every save at once, the kept copy only the frame's last
// text, written once at the frame's end or before anything reads, clears or keeps aside that name.
TEST_F(SavedDictionaries, AKeptCopyInAHeldFrameIsWrittenOnceWithTheFramesLastText) {
    const auto mapNumber = [](int n) { return ValueMap{{"n", Value(n)}}; };
    // The path is built from the wrapper's own name for the kept copy, so the file can be read
    // directly. A load would write the held text first and spoil the check.
    const std::string kept = engine::Files::shared().writableFolder() + SaveLoadWrapper::keptCopyName("kiosk");
    struct Case {
        const char* what;
        std::function<void()> touch;
        bool stored; // the kept copy is there afterwards
    };
    const std::vector<Case> cases = {
        {"frame end", [] { engine::Director::shared().step(1.0f / 60); }, true},
        // Read from the kept copy: nothing is preloaded.
        {"load", [&] { EXPECT_EQ(SaveLoadWrapper::loadDictionary("kiosk"), mapNumber(3)); }, true},
        {"keep aside", [] { SaveLoadWrapper::keepAside("kiosk"); }, true},
        {"clear", [] { SaveLoadWrapper::clearData("kiosk"); }, false},
        {"all held", [] { SaveLoadWrapper::writeHeld(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written outside a held frame, this gives the kept copy a known text, 1, which must stay
        // unchanged while 2 and 3 are held.
        SaveLoadWrapper::writeDictionary(mapNumber(1), "kiosk", false, true);
        ASSERT_EQ(engine::Files::shared().readText(kept), gn::propertyListText(mapNumber(1))) << "outside: at once";
        Jvm::takeCalls();

        SaveLoadWrapper::holdFrameWrites();
        SaveLoadWrapper::writeDictionary(mapNumber(2), "kiosk", false, true);
        SaveLoadWrapper::writeDictionary(mapNumber(3), "kiosk", false, true);
        SaveLoadWrapper::loadDictionary("other");
        const std::string calls = Jvm::takeCalls();
        int handedOver = 0;
        for (size_t at = calls.find("saveDictionary(kiosk, "); at != std::string::npos;
             at = calls.find("saveDictionary(kiosk, ", at + 1))
            ++handedOver;
        // Both held-frame writes reached the Java side at once; just the kept copy waits.
        EXPECT_EQ(handedOver, 2);
        EXPECT_TRUE(SaveLoadWrapper::isWriteHeld("kiosk"));
        EXPECT_EQ(engine::Files::shared().readText(kept), gn::propertyListText(mapNumber(1)));

        c.touch();
        EXPECT_FALSE(SaveLoadWrapper::isWriteHeld("kiosk"));
        // The 2 never reaches the kept copy: the file goes from 1 straight to 3. After a clearing
        // there is no file, and reading it gives an empty text.
        EXPECT_EQ(engine::Files::shared().readText(kept), c.stored ? gn::propertyListText(mapNumber(3)) : "");
        // Ends the held frame in the cases that did not step by themselves, so the window is
        // closed before the next case opens its own.
        engine::Director::shared().step(1.0f / 60);
        EXPECT_FALSE(SaveLoadWrapper::isHoldingFrameWrites());
        // The next case repeats the same writes under the same name, so the stored copies are
        // cleared and the wrapper is reset.
        SaveLoadWrapper::clearData("kiosk");
        SaveLoadWrapper::resetForTesting();
    }
}
