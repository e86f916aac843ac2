/*
 * Tests the launcher from two sides: its option and script parsers are called through JNI in a
 * Java VM inside the test process, and the whole program is run as a child process on a data
 * folder of its own. For the parsers, small helpers turn a Java result into a plain struct and a
 * thrown UsageError into its message, so the tests compare ordinary values. The child-process
 * tests give the launcher a script, check the exit status, and then read what the run left: the
 * log, the pictures, the printed scene graph and the saved groups. The frame numbers in a script
 * and the pixel positions in a check belong together, so a change to one usually needs the other
 * looked at.
 */
#include "engine/debugdraw/PngFile.h"
#include "state/SaveGroupKeys.h"
#include "tests/support/Pictures.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Jvm.h"
#include "tests/host/HostSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

using namespace host_session;
using saved_groups::contents;
using testing_support::ChildProcess;
using testing_support::Jvm;


std::string text(JNIEnv* env, jstring s) {
    // A null reference becomes a visible word, so a Java field without a value shows up in a
    // comparison and is not mistaken for an empty string.
    if (!s) return "(null)";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    // The characters are copied here because the pointer is no longer valid after the release on
    // the next line.
    std::string result = chars;
    env->ReleaseStringUTFChars(s, chars);
    return result;
}

// The message of the UsageError the last call threw ("" when it threw none); any other exception fails.
std::string takeUsageError(JNIEnv* env) {
    // Must directly follow the call under test: while an exception is pending, most JNI functions
    // may not be called, so it is fetched and cleared before the class lookups below.
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return "";
    env->ExceptionClear();
    jclass usage = env->FindClass("com/grimnet/engine/UsageError");
    jclass throwable = env->FindClass("java/lang/Throwable");
    auto message = static_cast<jstring>(
        env->CallObjectMethod(thrown, env->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;")));
    // getMessage() is itself a Java call and could throw; this also counts as the exception check
    // that the VM's JNI checks want after a call.
    EXPECT_FALSE(env->ExceptionCheck());
    std::string result = text(env, message);
    // An exception of another class fails the test here, and the prefix keeps its message from
    // matching an expected problem by chance.
    if (!env->IsInstanceOf(thrown, usage)) {
        ADD_FAILURE() << "not a usage error: " << result;
        result = "(other exception) " + result;
    }
    // No Java method returns at the end of this function, which is what would free local
    // references, so they are deleted by hand; the callers run in loops over dozens of cases.
    env->DeleteLocalRef(message);
    env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(usage);
    env->DeleteLocalRef(thrown);
    return result;
}

// The Java options as plain values. When problem is not empty there was no result to read, and the
// other members keep their zeros.
struct Parsed {
    std::string problem;
    int width = 0;
    int height = 0;
    float dpi = 0;
    int frames = 0;
    bool realtime = false;
    bool fixedClock = false;
    bool logProgress = false;
};

// LaunchOptions.parse of the library and the assets, then these arguments (a later option wins).
Parsed parseOptions(const std::vector<std::string>& extra) {
    // These two are valid and come first, so a case need give just the option it is about, and a
    // case for --lib or --assets still replaces the good value by coming later.
    std::vector<std::string> args = {"--lib", kLibrary, "--assets", kAssets};
    args.insert(args.end(), extra.begin(), extra.end());
    JNIEnv* env = Jvm::env();
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(jsize(args.size()), stringClass, nullptr);
    for (size_t i = 0; i < args.size(); ++i) {
        jstring arg = env->NewStringUTF(args[i].c_str());
        env->SetObjectArrayElement(array, jsize(i), arg);
        // SetObjectArrayElement makes the array hold the string, so the local reference can go at
        // once and does not pile up with the number of arguments.
        env->DeleteLocalRef(arg);
    }
    jclass options = env->FindClass("com/grimnet/engine/LaunchOptions");
    jmethodID parse =
        env->GetStaticMethodID(options, "parse", "([Ljava/lang/String;)Lcom/grimnet/engine/LaunchOptions;");
    jobject result = env->CallStaticObjectMethod(options, parse, array);
    Parsed parsed;
    // Comes before any other JNI call, as a refusal leaves the exception pending; result is null
    // in that case and the fields are skipped.
    parsed.problem = takeUsageError(env);
    if (result) {
        parsed.width = env->GetIntField(result, env->GetFieldID(options, "width", "I"));
        parsed.height = env->GetIntField(result, env->GetFieldID(options, "height", "I"));
        parsed.dpi = env->GetFloatField(result, env->GetFieldID(options, "dpi", "F"));
        parsed.frames = env->GetIntField(result, env->GetFieldID(options, "frames", "I"));
        parsed.realtime = env->GetBooleanField(result, env->GetFieldID(options, "realtime", "Z")) == JNI_TRUE;
        parsed.fixedClock = env->GetBooleanField(result, env->GetFieldID(options, "fixedClock", "Z")) == JNI_TRUE;
        parsed.logProgress = env->GetBooleanField(result, env->GetFieldID(options, "logProgress", "Z")) == JNI_TRUE;
        env->DeleteLocalRef(result);
    }
    env->DeleteLocalRef(options);
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(stringClass);
    return parsed;
}

// One step as the Java reader holds it: command is the name of the enum constant, text the tidied
// command without its frame. A command without a touch or a place has zeros in id, x and y, while
// "down 1 300.5 200" gives 1, 300.5 and 200.
struct Step {
    int frame;
    std::string command;
    std::string text;
    int id;
    float x;
    float y;
};

// Holds either a problem or the steps: a script with one bad line gives no steps at all.
struct ReadScript {
    std::string problem;
    std::vector<Step> steps;
};

ReadScript readScript(const std::string& path) {
    JNIEnv* env = Jvm::env();
    // Wraps the calls that are not expected to throw. The argument is evaluated before the body
    // runs, so the exception check follows the call it guards. The VM's JNI checks complain about
    // a call that goes on without one, and the fixture fails on their output.
    auto checked = [env](auto result) {
        EXPECT_FALSE(env->ExceptionCheck());
        return result;
    };
    jclass fileClass = env->FindClass("java/io/File");
    jstring jpath = env->NewStringUTF(path.c_str());
    // Script.read takes a java.nio Path, which is reached here by way of File and its toPath().
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"), jpath);
    jobject nioPath =
        checked(env->CallObjectMethod(file, env->GetMethodID(fileClass, "toPath", "()Ljava/nio/file/Path;")));
    jclass script = env->FindClass("com/grimnet/engine/Script");
    // Not wrapped in checked(), because a UsageError is an expected outcome here; takeUsageError
    // below looks at it and clears it.
    jobject list = env->CallStaticObjectMethod(
        script, env->GetStaticMethodID(script, "read", "(Ljava/nio/file/Path;)Ljava/util/List;"), nioPath);
    ReadScript read;
    read.problem = takeUsageError(env);
    if (list) {
        jclass listClass = env->FindClass("java/util/List");
        // A nested class is looked up by its binary name, with '$' between the outer and the inner
        // one.
        jclass stepClass = env->FindClass("com/grimnet/engine/Script$Step");
        jclass enumClass = env->FindClass("java/lang/Enum");
        jint n = checked(env->CallIntMethod(list, env->GetMethodID(listClass, "size", "()I")));
        for (jint i = 0; i < n; ++i) {
            jobject step =
                checked(env->CallObjectMethod(list, env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;"), i));
            jobject command =
                env->GetObjectField(step, env->GetFieldID(stepClass, "command", "Lcom/grimnet/engine/Script$Command;"));
            // name() gives the constant as it is declared, such as "WALK_TO_HOLE" for a constant
            // of that name, and belongs to Enum, so the method is looked up there and not on
            // Command.
            auto commandName = static_cast<jstring>(
                checked(env->CallObjectMethod(command, env->GetMethodID(enumClass, "name", "()Ljava/lang/String;"))));
            auto stepText = static_cast<jstring>(
                env->GetObjectField(step, env->GetFieldID(stepClass, "text", "Ljava/lang/String;")));
            read.steps.push_back({env->GetIntField(step, env->GetFieldID(stepClass, "frame", "I")),
                                  text(env, commandName), text(env, stepText),
                                  env->GetIntField(step, env->GetFieldID(stepClass, "id", "I")),
                                  env->GetFloatField(step, env->GetFieldID(stepClass, "x", "F")),
                                  env->GetFloatField(step, env->GetFieldID(stepClass, "y", "F"))});
            // Freed within the loop, since a script has as many steps as it likes and a step costs
            // four references. This has to come after text() has copied both strings.
            env->DeleteLocalRef(stepText);
            env->DeleteLocalRef(commandName);
            env->DeleteLocalRef(command);
            env->DeleteLocalRef(step);
        }
        env->DeleteLocalRef(enumClass);
        env->DeleteLocalRef(stepClass);
        env->DeleteLocalRef(listClass);
        env->DeleteLocalRef(list);
    }
    env->DeleteLocalRef(script);
    env->DeleteLocalRef(nioPath);
    env->DeleteLocalRef(file);
    env->DeleteLocalRef(jpath);
    env->DeleteLocalRef(fileClass);
    return read;
}

// The default session's arguments with these added.
std::vector<std::string> defaultSession(const std::vector<std::string>& extra) {
    // Gives no --clock, so these sessions run on the real clock, the launcher's default. An option
    // in extra comes last and therefore wins over the ones here.
    std::vector<std::string> args = {"--lib",    kLibrary,
                                     "--assets", kAssets,
                                     "--script", std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/short.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Splits at line ends. Empty lines are kept, so neighbours in the result are neighbours in the
// output; a final line end adds no empty line after it.
std::vector<std::string> lines(const std::string& textBlock) {
    std::vector<std::string> result;
    std::istringstream in(textBlock);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// Calls into the launcher's classes in the test VM; the VM's JNI checks must stay quiet.
class LauncherClasses : public testing_support::FreshTest {
protected:
    // Throws away what the VM printed before this test, so that TearDown sees this test's output
    // alone.
    void SetUp() override { Jvm::takeVmOutput(); }
    // Any text at all fails the test, because a warning from the JNI checks is the one sign of a
    // misuse that still gave the right result.
    void TearDown() override { EXPECT_EQ(Jvm::takeVmOutput(), ""); }
};
using LaunchOptions = LauncherClasses;
using LauncherScript = LauncherClasses;

// Each case adds one bad option to a valid library and asset folder, so the problem reported can
// come from that option alone. The suite's name is an alias of the shared fixture, which lets the
// options and the script have suites of their own.
TEST_F(LaunchOptions, RefusesEachBadOptionNamingIt) {
    const std::string sizeRule = "takes WIDTHxHEIGHT in whole pixels from 1 to 8192";
    const std::string dpiRule = "takes a density from 1 to 2000 dots per inch";
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Several cases sit just beyond a limit or a type: 8193 is one above the top, 99999999999 does
    // not fit an int, and NaN and Infinity are numbers to a float parser, so a range check has to
    // refuse them. kLibrary stands in for a folder and kAssets for a file, which shows that the
    // path's kind is checked and not just that it exists.
    const Case cases[] = {
        {{"--size", "0x0"}, "--size 0x0: " + sizeRule},
        {{"--size", "-1280x720"}, "--size -1280x720: " + sizeRule},
        {{"--size", "1280x99999999999"}, "--size 1280x99999999999: " + sizeRule},
        {{"--size", "8193x720"}, "--size 8193x720: " + sizeRule},
        {{"--size", "1280"}, "--size 1280: " + sizeRule},
        {{"--size", "1280x720x2"}, "--size 1280x720x2: " + sizeRule},
        {{"--dpi", "0"}, "--dpi 0: " + dpiRule},
        {{"--dpi", "-320"}, "--dpi -320: " + dpiRule},
        {{"--dpi", "NaN"}, "--dpi NaN: " + dpiRule},
        {{"--dpi", "Infinity"}, "--dpi Infinity: " + dpiRule},
        {{"--dpi", "1e30"}, "--dpi 1e30: " + dpiRule},
        {{"--dpi", "dense"}, "--dpi dense: " + dpiRule},
        {{"--frames", "-1"}, "--frames -1: takes a whole number of frames from 0"},
        {{"--frames", "9999999999"}, "--frames 9999999999: takes a whole number of frames from 0"},
        {{"--frames"}, "--frames needs a value"},
        {{"--assets", "/nonexistent/assets"}, "--assets /nonexistent/assets: no such folder"},
        {{"--assets", kLibrary}, "--assets " + kLibrary + ": no such folder"},
        {{"--lib", "/nonexistent/libgame.so"}, "--lib /nonexistent/libgame.so: no such file"},
        {{"--script", "/nonexistent/session.txt"}, "--script /nonexistent/session.txt: no such file"},
        {{"--script", kAssets}, "--script " + kAssets + ": no such file"},
        {{"--services", "/nonexistent/services.plist"}, "--services /nonexistent/services.plist: no such file"},
        {{"--pictures", kLibrary}, "--pictures " + kLibrary + ": not a folder"},
        {{"--clock", "slow"}, "--clock slow: takes real or fixed"},
        {{"--clock"}, "--clock needs a value"},
        {{"--fast"}, "unknown option --fast"},
        {{"640x480"}, "unknown option 640x480"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseOptions(c.args).problem, c.problem) << c.args[0];
}

TEST_F(LaunchOptions, AcceptsSaneValues) {
    Parsed parsed =
        parseOptions({"--size", "800x480", "--dpi", "160.5", "--frames", "0", "--realtime", "--clock", "fixed",
                      "--log-progress"});
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.width, 800);
    EXPECT_EQ(parsed.height, 480);
    EXPECT_FLOAT_EQ(parsed.dpi, 160.5f);
    // Zero frames is a value of its own and must not be confused with the -1 that stands for no
    // --frames.
    EXPECT_EQ(parsed.frames, 0);
    EXPECT_TRUE(parsed.realtime);
    EXPECT_TRUE(parsed.fixedClock);
    EXPECT_TRUE(parsed.logProgress);
    // The same option twice is no error; the second one counts.
    EXPECT_FALSE(parseOptions({"--clock", "fixed", "--clock", "real"}).fixedClock);

    Parsed defaults = parseOptions({});
    EXPECT_EQ(defaults.problem, "");
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 720);
    // -1 is refused on the command line, so it can mark that no number of frames was asked for.
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_FALSE(defaults.realtime);
    EXPECT_FALSE(defaults.fixedClock);
    EXPECT_FALSE(defaults.logProgress);
}

TEST_F(LauncherScript, RefusesEachBadLineNamingItsFileLineAndReason) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // The problem is the end of the message; the file, line number and quoted text are put before
    // it in the loop. Where a limit has two ends the cases try both, such as levels 1 and 214 for
    // a range of 2 to 213, and 31622401 seconds is one more than the longest time away.
    const Case cases[] = {
        {"10 tap", "tap takes X Y"},
        {"10 tap 1 2 3", "tap takes X Y"},
        {"10 down x 1 2", "the touch ID is a whole number from 0"},
        {"10 move -1 1 2", "the touch ID is a whole number from 0"},
        {"10 up 1 2", "up takes ID X Y"},
        {"10 tap NaN 3", "X is a finite number of frame pixels"},
        {"10 tap 1 Infinity", "Y is a finite number of frame pixels"},
        {"10 set", "set takes NAME VALUE"},
        {"10 set signedIn", "set takes NAME VALUE"},
        {"10 set bogus 1", "unknown setting bogus"},
        {"10 set signedIn yes", "signedIn takes true or false"},
        {"10 set dialogAnswer first", "dialogAnswer takes a whole number"},
        {"10 set price.coins -1", "price.coins takes a price from 0"},
        {"10 set elapsedRealTime -5", "elapsedRealTime takes a whole number of milliseconds from 0 to 3155760000000, "
                                      "or nothing for the real clock"},
        {"10 set fail getNothing", "fail takes the name of a platform call"},
        {"10 background now", "background takes no arguments"},
        {"10 back twice", "back takes no arguments"},
        {"10 set maxTextureSize 0", "maxTextureSize takes a whole number of pixels from 1"},
        {"10 away", "away takes SECONDS"},
        {"10 away -1", "the time away is a whole number of seconds from 0 to 31622400"},
        {"10 away 31622401", "the time away is a whole number of seconds from 0 to 31622400"},
        {"10 away 2h", "the time away is a whole number of seconds from 0 to 31622400"},
        {"10 quit 1", "quit takes no arguments"},
        {"10 fly", "unknown command fly"},
        {"10 jump high", "jump takes no arguments"},
        {"10 shoot-zombie", "shoot-zombie takes FRAMES"},
        {"10 walk-to 100", "walk-to takes LEVELX FRAMES"},
        {"10 walk-to far 100", "the place is a whole number of level pixels from -100000 to 100000"},
        {"10 walk-to-hole 300", "walk-to-hole takes DISTANCE FRAMES"},
        {"10 walk-to-hole -1 100", "the distance is a whole number of level pixels from 0 to 100000"},
        {"10 walk-to-hole 300 0", "the wait or walk lasts a whole number of frames from 1 to 3600"},
        {"10 shoot-zombie 0", "the wait or walk lasts a whole number of frames from 1 to 3600"},
        {"10 scene 0", "the scene is a whole number from 1 to 5"},
        {"10 scene 6", "the scene is a whole number from 1 to 5"},
        {"10 scene menu", "the scene is a whole number from 1 to 5"},
        {"10 scene", "scene takes SCENE"},
        {"10 hunt", "hunt takes LEVEL"},
        {"10 hunt 1", "the level is a whole number from 2 to 213"},
        {"10 hunt 214", "the level is a whole number from 2 to 213"},
        {"10 hunt swamp", "the level is a whole number from 2 to 213"},
        {"10 picture", "picture takes PICTURE"},
        {"10 picture ../../etc/x", "a picture's name has letters, digits, '_' and '-' only"},
        {"10 picture a.png", "a picture's name has letters, digits, '_' and '-' only"},
        {"10 press", "press takes BUTTON"},
        {"10 press caf\xc3\xa9", "a button's name is a frame or a label's text of up to 200 printable characters"},
        {"10", "a command must follow the frame"},
        {"0 tap 1 2", "only away stands at frame 0, before the launch"},
        {"tap 1 2", "a line starts with its frame, a whole number from 0"},
        {"99999999999 quit", "a line starts with its frame, a whole number from 0"},
        {"10 progress", "progress takes PRESET"},
        {"10 progress lagoon", "the progress preset is one of debug, city-end, lagoon-end, qa"},
        {"10 progress ../city-end", "the progress preset is one of debug, city-end, lagoon-end, qa"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        // The bad line is the third: a comment and a good line come first.
        std::string path = folder.write("session.txt", std::string("# a session\n10 tap 1 2\n") + c.line + "  # why\n");
        // Comment lines count towards the line number, so the bad line is number 3. The message
        // quotes it without the "  # why" that was written after it, so the comment and the spaces
        // before it must be cut off before the line is quoted.
        EXPECT_EQ(readScript(path).problem, "script " + path + " line 3 \"" + c.line + "\": " + c.problem);
    }
}

TEST_F(LauncherScript, ReadsCheckedStepsInFrameOrder) {
    TempFolder folder;
    // Out of order on purpose, with two steps at frame 120, uneven spaces and a comment behind a
    // command. Ten lines give eight steps, since the comment line and the empty one give none.
    std::string path = folder.write("session.txt", "# comment only\n\n"
                                                   "120 down 1 300.5 200\n"
                                                   "60 tap 640 360\n"
                                                   "120 up 1 310 -4\n"
                                                   "  90   set   signedIn   true  # sign in first\n"
                                                   "150 press  2.99   USD@2 \n"
                                                   "160 back\n"
                                                   "200 quit\n"
                                                   "0 away 600\n");
    ReadScript read = readScript(path);
    ASSERT_EQ(read.problem, "");
    // Stops here on a wrong count, because the loop below indexes the steps by the expected ones.
    ASSERT_EQ(read.steps.size(), 8u);
    // Sorted by frame, but the two steps of frame 120 keep the order of the file: a sort that is
    // not stable could lift the finger before it came down. Runs of spaces shrink to one, so
    // "press  2.99   USD@2" becomes "press 2.99 USD@2", and y = -4 shows that a touch may lie
    // outside the frame.
    const Step expected[] = {{0, "AWAY", "away 600", 0, 0, 0},
                             {60, "TAP", "tap 640 360", 0, 640, 360},
                             {90, "SET", "set signedIn true", 0, 0, 0},
                             {120, "DOWN", "down 1 300.5 200", 1, 300.5f, 200},
                             {120, "UP", "up 1 310 -4", 1, 310, -4},
                             {150, "PRESS", "press 2.99 USD@2", 0, 0, 0},
                             {160, "BACK", "back", 0, 0, 0},
                             {200, "QUIT", "quit", 0, 0, 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(read.steps[i].frame, expected[i].frame) << i;
        EXPECT_EQ(read.steps[i].command, expected[i].command) << i;
        EXPECT_EQ(read.steps[i].text, expected[i].text) << i;
        EXPECT_EQ(read.steps[i].id, expected[i].id) << i;
        EXPECT_FLOAT_EQ(read.steps[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(read.steps[i].y, expected[i].y) << i;
    }
}

// The launcher as a user runs it: bad input ends it with one line and status 2 before the library starts.
TEST(Launcher, RefusesBadInputBeforeAnythingStarts) {
    SKIP_IN_SANITIZER_BUILDS();
    // Two folders, because the launcher picks up an image-sizes.txt that lies beside its script:
    // the bad list in the second must not disturb the cases that use the first.
    TempFolder folder, listed;
    // The third line lacks its name and value. The good lines around it must not run either, since
    // the script is read to its end before anything starts.
    std::string script = folder.write("session.txt", "60 tap 640 360\n120 background\n130 set\n360 quit\n");
    std::string listedScript = listed.write("session.txt", "360 quit\n");
    // The bad entry, with a width of 0, is again the third line, as the comment line counts.
    std::string sizes = listed.write("image-sizes.txt", "# sizes\nworld_map_swamp.jpg 1024 768\nworld_map_beach.jpg 0 768\n");
    struct Case {
        std::vector<std::string> properties;
        std::vector<std::string> args;
        bool inEmptyFolder;  // where the default asset folder does not exist
        std::string message; // the line, or how it starts
    };
    // In the --pictures case the folder would lie below session.txt, a plain file, so it cannot be
    // created whatever rights the user has. The last case gives a text file as the library, which
    // exists and so gets past the check for a missing file.
    const Case cases[] = {
        {{},
         {"--lib", kLibrary, "--assets", kAssets, "--size", "0x0"},
         false,
         "launcher: --size 0x0: takes WIDTHxHEIGHT in whole pixels from 1 to 8192"},
        {{},
         {"--lib", kLibrary, "--assets", kAssets, "--script", script},
         false,
         "launcher: script " + script + " line 3 \"130 set\": set takes NAME VALUE"},
        {{"-Dgame.dialogAnswer=yes"},
         {"--lib", kLibrary, "--assets", kAssets},
         false,
         "launcher: -Dgame.dialogAnswer=yes: dialogAnswer takes a whole number"},
        {{},
         {"--lib", kLibrary, "--assets", kAssets, "--script", listedScript},
         false,
         "launcher: image sizes " + sizes +
             " line 3 \"world_map_beach.jpg 0 768\": takes NAME WIDTH HEIGHT in whole pixels from 1 to 8192"},
        {{"-Dgame.maxTextureSize=big"},
         {"--lib", kLibrary, "--assets", kAssets},
         false,
         "launcher: -Dgame.maxTextureSize=big: maxTextureSize takes a whole number of pixels from 1"},
        {{"-Dgame.fail=NOSUCHMETHOD"},
         {"--lib", kLibrary, "--assets", kAssets},
         false,
         "launcher: -Dgame.fail=NOSUCHMETHOD: fail takes the name of a platform call"},
        {{"-Dgame.strings=" + folder.path() + "/MISSINGFOLDER"},
         {"--lib", kLibrary, "--assets", kAssets},
         false,
         "launcher: -Dgame.strings=" + folder.path() + "/MISSINGFOLDER: strings takes an existing folder"},
        {{"-Dgame.elapsedRealTime=9223372036854775807"},
         {"--lib", kLibrary, "--assets", kAssets},
         false,
         "launcher: -Dgame.elapsedRealTime=9223372036854775807: elapsedRealTime takes a whole number of milliseconds"},
        {{},
         {"--lib", kLibrary, "--assets", kAssets, "--pictures", script + "/pictures"},
         false,
         "launcher: --pictures " + script + "/pictures: cannot be written"},
        {{}, {"--lib", kLibrary}, true, "launcher: --assets assets: no such folder"},
        {{}, {"--lib", script, "--assets", kAssets}, false, "launcher: --lib " + script + ": not a shared library"},
    };
    for (const Case& c : cases) {
        ChildProcess child;
        // The default asset folder is the relative path "assets", looked up from the working
        // folder; this one has none, so the default has to be refused.
        if (c.inEmptyFolder) child.workingFolder = folder.path();
        ASSERT_TRUE(child.run(launcherCommand(folder, c.args, c.properties)));
        EXPECT_EQ(child.status, 2) << c.message;
        // One line, naming what was wrong.
        EXPECT_EQ(child.err.compare(0, c.message.size(), c.message), 0) << child.err;
        // A single line end, which the next check finds at the very end, means the message is one
        // line, with no stack trace after it.
        EXPECT_EQ(std::count(child.err.begin(), child.err.end(), '\n'), 1) << child.err;
        EXPECT_EQ(child.err.back(), '\n');
        // The two streams are kept apart in this test, so an empty standard output shows that no
        // session line was printed before the refusal.
        EXPECT_EQ(child.out, "") << "nothing started";
    }
}

// Java's lines, the library's log and the game's own prints share one file: each line whole, each where it
// was made. The version check prints the version's parts ("1", "0", "0") right after its log line.
TEST(Launcher, SessionLinesStayWholeAndInOrder) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    std::string services =
        folder.write("services.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>fileStore</key><string>http://127.0.0.1:9/</string></dict></plist>\n");
    ChildProcess child;
    // Puts both streams into one text in the order of writing, without which the places of the
    // lines could not be compared.
    child.mergeOutput = true;
    ASSERT_TRUE(child.run(launcherCommand(folder, defaultSession({"--services", services}))));
    ASSERT_EQ(child.status, 0) << child.out;

    std::vector<std::string> all = lines(child.out);
    // A whole log line has its "D/main: " at the start, and .+ demands at least one character
    // before it. So "1D/main: ..." matches, as when a print lost its line end to the next writer.
    const std::regex secondPrefix(".+[VDIWE]/[A-Za-z]+: ");
    for (const std::string& line : all)
        EXPECT_FALSE(std::regex_search(line, secondPrefix)) << "two lines in one: " << line;
    // Finds a whole line by equality, not a part of one, which matters for a line as short as "1".
    // The result is its index in all, or npos.
    auto at = [&](const std::string& line, size_t from = 0) {
        auto it = std::find(all.begin() + long(from), all.end(), line);
        return it == all.end() ? std::string::npos : size_t(it - all.begin());
    };
    size_t foreground = at("I/Launcher: frame 240: foreground");
    // Searched from the return to the foreground on, so a version check logged earlier in the
    // session is not taken for this one.
    size_t check = at("D/main: Version check from AnalyticsTracker", foreground);
    size_t tap = at("I/Launcher: frame 300: tap 640 400", foreground);
    ASSERT_NE(check, std::string::npos) << child.out;
    ASSERT_NE(tap, std::string::npos);
    size_t parts = at("1", check);
    // The tap comes 60 frames after the return to the foreground. Parts that were never printed
    // give npos, the largest size_t, and fail here as well; the check also keeps the index
    // arithmetic below within reach of the lines.
    ASSERT_LT(parts, tap) << "printed late: held in a buffer";
    EXPECT_EQ(all[parts + 1], "0");
    EXPECT_EQ(all[parts + 2], "0");
}

// The default session leaves its pictures; the loader's shows the badge, the icon and the loading text where the
// loader puts them: at 1280 x 720 and 320 dpi one design point is one frame pixel, the badge's lower-left corner
// sits at (w / 2, h / 2 + 40), the icon is centred on that corner, the text 80 points below it.
TEST(Launcher, LeavesPicturesOfTheSessionWithTheLoadersBadgeIconAndText) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string pictures = folder.path() + "/pictures";
    ChildProcess child;
    child.mergeOutput = true; // the library's log with the launcher's lines
    ASSERT_TRUE(child.run(launcherCommand(folder, defaultSession({"--pictures", pictures}))));
    ASSERT_EQ(child.status, 0) << child.out;
    // Fresh data: the first title asks for consent before the session asks for the menu again.
    const size_t consent = child.out.find("D/main: MainMenu: the consent popup asks for the player's consent\n");
    ASSERT_NE(consent, std::string::npos) << child.out;
    // A picture line that is missing would give npos and pass this comparison; the loop below asks
    // for that line by itself.
    EXPECT_LT(consent, child.out.find("I/Launcher: picture " + pictures + "/consent.png"));
    for (const char* name : {"preloader", "menu", "consent", "loader", "end"}) {
        const std::string path = pictures + "/" + name + ".png";
        EXPECT_NE(child.out.find("I/Launcher: picture " + path + "\n"), std::string::npos) << name;
        engine::Image image;
        ASSERT_TRUE(engine::readPng(path, image)) << name;
        EXPECT_EQ(image.width(), 1280);
        EXPECT_EQ(image.height(), 720);
    }
    // The summary of the saved progress lies beside the pictures, and the real clock's run says how fast it went.
    EXPECT_NE(child.out.find("I/Launcher: summary " + pictures + "/summary.txt\n"), std::string::npos);
    // rfind with position 0 can match at the start alone, so this asks whether the summary begins
    // with a new player's values.
    EXPECT_EQ(contents(pictures + "/summary.txt").rfind("cash: 50\npremium: 10\nplayer level: 1\n", 0), 0u);
    EXPECT_TRUE(std::regex_search(child.out, std::regex(R"(\nI/Launcher: 620 frames in [0-9.]+ s \([0-9]+ frames per second\)\n)")))
        << child.out.substr(child.out.size() - 400);
    engine::Image loader;
    ASSERT_TRUE(engine::readPng(pictures + "/loader.png", loader));
    // Mostly red with some tolerance, so that blending at an edge does not hide the mark.
    auto missingRed = [](const engine::Rgb& c) { return c.r > 200 && c.g < 80 && c.b < 80; };
    // The icon is painted as its art would be, the missing-art mark in its top-left corner; the badge, an empty
    // 64-point frame from the centre up and right, is a dotted outline.
    EXPECT_NE(loader.pixel(640, 400), engine::Rgb{}) << "the icon's fill";
    EXPECT_FALSE(missingRed(loader.pixel(640, 400)));
    bool mark = false;
    // A window of 18 x 18 pixels up and to the left of the centre, around the icon's corner; one
    // red pixel in it is enough.
    for (int y = 414; y < 432; ++y)
        for (int x = 606; x < 624; ++x) mark = mark || missingRed(loader.pixel(x, y));
    EXPECT_TRUE(mark) << "the icon's missing-art mark";
    int outline = 0;
    // The badge's top edge is at 400 + 64 = 464. Either of two rows may hold the drawn line, and a
    // column counts once whichever it is. Dots leave gaps, so more than 20 of the 64 columns will
    // do.
    for (int x = 640; x < 704; ++x) outline += loader.pixel(x, 463) != engine::Rgb{} || loader.pixel(x, 464) != engine::Rgb{};
    EXPECT_GT(outline, 20) << "the badge's dotted top edge";
    // The text is centred 80 below the badge's corner, at y = 320, inside a window around x = 640.
    // Counting pixels with three equal channels that are not background leaves out the red marks
    // and does not depend on the letters' shapes.
    int text = 0;
    for (int y = 300; y < 330; ++y) {
        for (int x = 590; x < 690; ++x) {
            engine::Rgb c = loader.pixel(x, y);
            if (c != engine::Rgb{} && c.r == c.g && c.g == c.b) ++text;
        }
    }
    EXPECT_GT(text, 50) << "grey text below the badge";
    // A spot far from the loader's parts must still be background, so a picture filled with some
    // colour cannot pass.
    EXPECT_EQ(loader.pixel(100, 100), engine::Rgb{});
}

// The list beside the session's script sizes the images this checkout does not ship: the world map's strip then
// shows its pieces at their packaged size. At 1280 x 720 and 320 dpi the map scale is (720 / 768 + 1) / 2 and the
// swamp's piece hangs from the window's top, centred; a quarter along its diagonal lies on its placeholder's cross.
TEST(Launcher, DescribesTheStripsImagesFromTheListBesideItsScript) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string pictures = folder.path() + "/pictures";
    std::ifstream list(std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/image-sizes.txt");
    // The copy has to be named image-sizes.txt and lie in the script's folder, since that is where
    // the launcher looks; no option names it.
    folder.write("image-sizes.txt", std::string(std::istreambuf_iterator<char>(list), {}));
    const std::string script = folder.write("session.txt", "200 scene 4\n400 picture map\n401 quit\n");
    ChildProcess child;
    ASSERT_TRUE(child.run(launcherCommand(
        folder, {"--lib", kLibrary, "--assets", kAssets, "--clock", "fixed", "--script", script, "--pictures", pictures})));
    ASSERT_EQ(child.status, 0) << child.err;
    // The log must show that the map was reached, otherwise the picture would be of another scene
    // and the pixel checks would mislead.
    ASSERT_NE(child.out.find("scene WorldMap"), std::string::npos) << child.out;
    engine::Image map;
    ASSERT_TRUE(engine::readPng(pictures + "/map.png", map));
    // 720 / 768 is 0.9375, so s is 0.96875. The piece is then 992 pixels wide and starts at x =
    // (1280 - 992) / 2 = 144.
    const float s = (720.0f / 768 + 1) / 2;
    const float originX = (1280 - 1024 * s) / 2;
    // A quarter and three quarters along the diagonal of the 1024 x 768 piece, measured down from
    // the window's top at 720: (392, 534) and (888, 162). Pieces of another size or scale would
    // have their cross elsewhere.
    EXPECT_TRUE(litNear(map, int(originX + 256 * s), int(720 - 192 * s)));
    EXPECT_TRUE(litNear(map, int(originX + 768 * s), int(720 - 576 * s)));
}

} // namespace

namespace {

// The children of the first node of that kind in the printed scene graph ("Kind tag=..." lines, two spaces a level).
std::vector<std::string> childKinds(const std::string& log, const std::string& kind) {
    std::vector<std::string> kinds;
    // Without a printed scene find() gives npos; min() turns that into the log's length, so the
    // stream is empty and so is the result, where substr(npos) would throw.
    std::istringstream lines(log.substr(std::min(log.find("---- scene ----"), log.size())));
    std::string line;
    // npos means that the node has not been met yet; afterwards this is its indent, against which
    // later lines are measured.
    std::size_t depth = std::string::npos;
    while (std::getline(lines, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        // The kind ends at the first space. On a line without one the count is huge and substr
        // stops at the line's end.
        const std::string name = line.substr(indent, line.find(' ', indent) - indent);
        if (depth == std::string::npos) {
            // From here on the indent decides: with the node at 2, lines at 4 are its children,
            // deeper ones are passed over, and the first at 2 or less ends the walk, so a second
            // node of the same kind adds nothing. Equal children are all kept, which lets the
            // callers count them.
            if (name == kind) depth = indent;
        } else if (indent <= depth) {
            break;
        } else if (indent == depth + 2) {
            kinds.push_back(name);
        }
    }
    return kinds;
}

} // namespace

// The scripted swamp hunt, played to its end under the fixed clock: the hunt starts through the loader, each of its
// pictures shows the level's ground as the physics draws static bodies (green), both zombies end in the ship's cage
// and the level-end popup is up.
TEST(Launcher, PlaysTheScriptedSwampHuntToItsEndAndLeavesItsPictures) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string pictures = folder.path() + "/pictures";
    ChildProcess child;
    child.mergeOutput = true;
    ASSERT_TRUE(child.run(launcherCommand(
        folder, {"--lib", kLibrary, "--assets", kAssets, "--clock", "fixed", "--script",
                 std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/hunt-swamp.txt", "--pictures", pictures})));
    ASSERT_EQ(child.status, 0) << child.out;
    EXPECT_NE(child.out.find("scene GameScene\n"), std::string::npos) << child.out;
    for (const char* name : {"hunt-ground", "hunt-ship", "hunt-landing", "hunt-bait", "hunt-zombies", "hunt-rope",
                             "hunt-reel", "hunt-lift", "hunt-end"}) {
        engine::Image image;
        ASSERT_TRUE(engine::readPng(pictures + "/" + name + ".png", image)) << name;
        int ground = 0;
        // Looks at one pixel in sixteen, 320 x 180 = 57600 in a full frame. More than 500 hits is
        // therefore just under one part in a hundred of the picture, enough for a strip of ground
        // but not for a few stray pixels.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                const engine::Rgb c = image.pixel(x, y);
                // Green has to lead both other channels by more than 30, so white, grey and
                // yellowish pixels are not taken for ground.
                ground += c.g > c.r + 30 && c.g > c.b + 30 ? 1 : 0;
            }
        }
        EXPECT_GT(ground, 500) << name;
    }
    // Taken from the scene graph printed at the end, so it tells where the zombies ended up, not
    // that they passed through the cage. Direct children alone count: a zombie still held
    // elsewhere in the scene is missing here.
    const auto inShip = childKinds(child.out, "CageShip");
    EXPECT_EQ(std::count(inShip.begin(), inShip.end(), "Zombie"), 2) << child.out.substr(child.out.find("---- scene"));
    const auto inHunt = childKinds(child.out, "GameScene");
    EXPECT_EQ(std::count(inHunt.begin(), inHunt.end(), "GameplayPopup"), 1);
}

// A hunt asked for at frame 5 of a fresh start, while the preloader still waits for the saved dictionaries, waits
// until the main menu has taken over (the preloader's hand-over would drop it) and is then played; the line after
// it waits behind it.
TEST(Launcher, AHuntAskedBeforeTheMainMenuWaitsForItAndIsPlayed) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    // The jump one frame later shows the queue: it does not depend on a scene request itself, yet
    // it must not overtake the hunt that is held back.
    const std::string script = folder.write("early-hunt.txt", "5 hunt-zombies 18 1\n6 jump\n400 quit\n");
    ChildProcess child;
    child.mergeOutput = true;
    ASSERT_TRUE(child.run(
        launcherCommand(folder, {"--lib", kLibrary, "--assets", kAssets, "--clock", "fixed", "--script", script})));
    ASSERT_EQ(child.status, 0) << child.out;
    EXPECT_NE(child.out.find("I/Launcher: frame 5: hunt-zombies 18 1 waits until the game takes scene requests\n"),
              std::string::npos)
        << child.out;
    // The frame at which the menu takes over is read from the log, because it depends on how long
    // the preloader waits and not on the script.
    std::smatch menu;
    ASSERT_TRUE(std::regex_search(child.out, menu, std::regex(R"(I/Launcher: frame (\d+): scene MainMenu\n)")));
    // With the menu's line at frame 40 this looks for the hunt at frame 41. The line end right
    // after the arguments keeps it from matching the earlier "waits until" line.
    const std::string taken = "I/Launcher: frame " + std::to_string(std::stoi(menu[1]) + 1) + ": hunt-zombies 18 1\n";
    const size_t hunt = child.out.find(taken);
    ASSERT_NE(hunt, std::string::npos) << "taken on the main menu's first frame: " << child.out;
    EXPECT_LT(hunt, child.out.find(": jump\n"));
    EXPECT_LT(hunt, child.out.find("scene GameScene\n")) << child.out;
    // The graph's first line is its root, so the game was still in the hunt when the script quit;
    // a request dropped on the way would leave another scene there.
    EXPECT_NE(child.out.find("---- scene ----\nGameScene"), std::string::npos) << "the hunt still runs at the end";
}

// A script cannot know which holes hold the hunt's zombies: the walk to the armed one, a bait and a shot catch the
// only zombie of a fresh player's swamp hunt, whose end collects its coins. The progress log tells each lifetime
// counter as its frame ends, in order, and the general group in the file holds what it told.
TEST(Launcher, AWalkToTheArmedHoleCatchesItsZombieAndTheProgressLogTellsWhatWasSaved) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string script =
        folder.write("hole.txt", "5 hunt-zombies 16 1\n400 walk-to-hole 320 900\n1000 bait\n1005 shoot-zombie 900\n"
                                 "1600 quit\n");
    ChildProcess child;
    child.mergeOutput = true;
    ASSERT_TRUE(child.run(launcherCommand(
        folder, {"--lib", kLibrary, "--assets", kAssets, "--clock", "fixed", "--log-progress", "--script", script})));
    ASSERT_EQ(child.status, 0) << child.out;
    // Looked at first because a walk that found no hole would make all the counts below fail
    // without telling why.
    EXPECT_EQ(child.out.find("no armed hole"), std::string::npos) << child.out;

    std::vector<std::string> changes;
    int lastFrame = 0;
    // Picks three of the counters and leaves any other change in the log aside. Group 1 is the
    // frame, group 2 the whole change without it.
    const std::regex changeLine(R"(I/Launcher: frame (\d+): ((cash earned|zombies caught|hunts started) .*)\n)");
    for (auto it = std::sregex_iterator(child.out.begin(), child.out.end(), changeLine); it != std::sregex_iterator();
         ++it) {
        EXPECT_GE(std::stoi((*it)[1]), lastFrame);
        lastFrame = std::stoi((*it)[1]);
        changes.push_back((*it)[2]);
    }
    // Exactly three, so each counter changed once. Coins told one by one, or a counter told again,
    // would give more lines; the indexes below also rely on this count.
    ASSERT_EQ(changes.size(), 3u) << child.out;
    EXPECT_EQ(changes[0], "hunts started 0 -> 1");
    EXPECT_EQ(changes[1], "zombies caught 0 -> 1");
    std::smatch earned;
    // The amount is captured and not written into the test, which checks that log and file agree,
    // whatever the hunt paid. earned points into changes[2], so changes must stay untouched until
    // its last use.
    ASSERT_TRUE(std::regex_match(changes[2], earned, std::regex(R"(cash earned 0 -> (\d+))"))) << changes[2];

    const auto groups = saved_groups::savedGroups(folder.path() + "/data");
    // Stops before at() would throw when the group was never saved.
    ASSERT_TRUE(groups.count(kGeneralSaveKey));
    const engine::ValueMap& general = groups.at(kGeneralSaveKey);
    EXPECT_EQ(general.at("gndjeud13").toInt(), 1) << "hunts started";
    EXPECT_EQ(general.at("gndjeud11").toInt(), 1) << "zombies caught";
    // The file keeps this number as text behind "LONG": with 25 coins in the log, "LONG25" must be
    // saved. The two counts above are plain integers.
    EXPECT_EQ(general.at("gndjeud2").toString(), "LONG" + earned[1].str()) << "cash earned";
}
