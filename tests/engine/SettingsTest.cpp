/*
 * Writes small ini files into a scratch folder, loads them into Settings and checks the values
 * read back and the lines logged. Values come from three layers: the defaults file, the player
 * file over it, and Set over both. LogLines takes over the global log sink while it lives, so
 * where a test creates it decides which messages are counted.
 */
#include "engine/config/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Settings;

// Captures the log lines written while alive.
class LogLines {
public:
    // The sink keeps a pointer to this object, which is why copying is deleted. Tag and line
    // arrive as views and are copied into a string, so they can be read after the call.
    LogLines() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view tag, std::string_view line) {
            lines.emplace_back(level, std::string(tag) + ": " + std::string(line));
        });
    }
    // Without this a later log line would be written into a destroyed vector.
    ~LogLines() { engine::Log::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Adds the comparison itself, which counts as 1 for a match and 0 otherwise.
    int Count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& [l, text] : lines) n += l == level;
        return n;
    }
    bool Contains(std::string_view part) const {
        for (const auto& [l, text] : lines)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// Binary mode keeps byte order marks and \r\n exactly as given, and trunc lets a test rewrite a
// file. The stream closes on return, so the text is on disk before a Load.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class SettingsTest : public ::testing::Test {
protected:
    std::filesystem::path File(const std::string& name, const std::string& text) {
        auto path = folder / name;
        Write(path, text);
        return path;
    }

    enginetest::ScratchFolder folder;
    // New for each test, so overrides made with Set do not carry over.
    Settings settings;
};

TEST_F(SettingsTest, ReadsSectionsCommentsAndWhiteSpace) {
    LogLines log;
    // Covers a byte order mark before the first comment, blanks around names and values, a tab
    // before the equals sign and a \r\n ending. The empty section name returns to the top level,
    // so the key after it has no prefix.
    const auto defaults = File("defaults.ini",
                               "\xEF\xBB\xBF# a comment\n"
                               "top = 1\n"
                               "\n"
                               "  [server]  \n"
                               "config_host =\n"
                               "   # indented comment = not a key\n"
                               "file_host\t=  http://127.0.0.1:8080/  \r\n"
                               "[levels]\n"
                               "file_key = ab#cd=ef\n"
                               "[]\n"
                               "after_empty_section = yes\n");
    ASSERT_TRUE(settings.Load(defaults, folder / "absent.ini"));
    EXPECT_EQ(settings.GetString("top"), "1");
    EXPECT_TRUE(settings.Has("server.config_host"));
    // A key with an empty value is present: the result is the empty text, not the caller's
    // default.
    EXPECT_EQ(settings.GetString("server.config_host", "unset"), "");
    EXPECT_EQ(settings.GetString("server.file_host"), "http://127.0.0.1:8080/");
    // '#' and '=' inside a value belong to it.
    EXPECT_EQ(settings.GetString("levels.file_key"), "ab#cd=ef");
    EXPECT_EQ(settings.GetString("after_empty_section"), "yes");
    EXPECT_FALSE(settings.Has("indented"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SettingsTest, MalformedLinesAreReportedWithTheirLineAndSkipped) {
    const auto defaults = File("defaults.ini",
                               "good = 1\n"
                               "no equals sign\n"
                               "= value without key\n"
                               "bad key = 2\n"
                               "[unclosed\n"
                               "still_good = 3\n");
    LogLines log;
    // An empty player path is accepted and adds no warning to the four counted below.
    ASSERT_TRUE(settings.Load(defaults, {}));
    EXPECT_EQ(settings.GetInt("good"), 1);
    EXPECT_EQ(settings.GetInt("still_good"), 3);
    EXPECT_FALSE(settings.Has("bad key"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("defaults.ini:2"));
    EXPECT_TRUE(log.Contains("defaults.ini:5"));
    // An unclosed section leaves the keys below it where they were.
    EXPECT_FALSE(settings.Has("unclosed.still_good"));
}

TEST_F(SettingsTest, PlayerFileOverridesDefaultsAndCommandLineOverridesBoth) {
    const auto defaults = File("defaults.ini", "[a]\nx = default\ny = default\nz = default\n");
    const auto user = File("user.ini", "[a]\ny = player\nz = player\nnew_key = player\n");
    // Made before the log is captured, so the single warning counted below comes from Load.
    settings.Set("a.z", "command line");
    LogLines log;
    ASSERT_TRUE(settings.Load(defaults, user));
    EXPECT_EQ(settings.GetString("a.x"), "default");
    EXPECT_EQ(settings.GetString("a.y"), "player");
    // Set before Load still wins.
    EXPECT_EQ(settings.GetString("a.z"), "command line");
    // A key the defaults do not know is taken, with a warning naming it.
    EXPECT_EQ(settings.GetString("a.new_key"), "player");
    EXPECT_TRUE(log.Contains("unknown setting a.new_key"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    settings.Set("a.x", "later");
    EXPECT_EQ(settings.GetString("a.x"), "later");
    // Once the defaults are loaded, Set also warns about a key they do not contain.
    settings.Set("a.typo", "1");
    EXPECT_TRUE(log.Contains("unknown setting a.typo"));

    // Reloading replaces both files but keeps the overrides.
    Write(user, "[a]\nx = player again\n");
    ASSERT_TRUE(settings.Load(defaults, user));
    EXPECT_EQ(settings.GetString("a.y"), "default");
    EXPECT_EQ(settings.GetString("a.x"), "later");
}

// A player file that is a device, a pipe or far too large is passed over with the defaults kept: read,
// /dev/zero or a pipe with no writer would hang the start or eat the memory.
TEST_F(SettingsTest, APlayerFileThatIsNoPlainSmallFileIsPassedOver) {
    const auto defaults = File("defaults.ini", "[a]\nx = default\n");
    const auto fifo = folder / "pipe.ini";
    // Asserted because the loop below depends on the pipe existing. Nothing opens its writing end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The size is the only thing wrong here: the text starts with a valid x = player, so reading
    // even the beginning of the file would change a.x.
    const auto huge = File("huge.ini", "[a]\nx = player\n" + std::string(200 * 1024, '#'));
    // The same Settings is loaded again for each path, and Load must succeed each time, since a
    // refused player file is no failure.
    for (const std::filesystem::path& user : {std::filesystem::path("/dev/zero"),
                                              std::filesystem::path("/dev/urandom"), fifo, huge}) {
        SCOPED_TRACE(user.string());
        ASSERT_TRUE(settings.Load(defaults, user));
        EXPECT_EQ(settings.GetString("a.x"), "default");
    }
}

// Every request of the game takes the same timeout, and one that is no positive number is the default.
TEST_F(SettingsTest, TheHttpTimeoutFallsBackToTheDefaultWhenNotPositive) {
    const struct {
        const char* value;
        double seconds;
    } cases[] = {{"4.5", 4.5}, {"0", 10}, {"-3", 10}, {"soon", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        settings.Set("http.timeout_seconds", c.value);
        EXPECT_DOUBLE_EQ(settings.HttpTimeoutSeconds(), c.seconds);
    }
}

TEST_F(SettingsTest, MissingDefaultsFailAndAbsentKeysGiveTheCallersDefault) {
    LogLines log;
    // Both files are missing, but only one error is logged: a missing player file is not an error.
    EXPECT_FALSE(settings.Load(folder / "missing.ini", folder / "also-missing.ini"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(settings.GetString("server.config_host", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("http.timeout_seconds", 10), 10);
    EXPECT_TRUE(settings.GetBool("anything", true));
}

TEST_F(SettingsTest, TypedValues) {
    struct Case {
        std::string text;
        int asInt;
        double asDouble;
        // 1 and 0 are the expected flag values.
        int asBool;  // -1: not a flag (default used)
    };
    // Blanks around a number are ignored. 2.5 and 1e3 are refused as whole numbers rather than cut
    // or converted, and 99999999999 does not fit an int, so GetInt gives 99 while GetDouble reads
    // it. Of the numbers only 1 and 0 count as flags; 10 does not.
    const std::vector<Case> cases = {
        {"10", 10, 10.0, -1},  {" -3 ", -3, -3.0, -1},  {"2.5", 99, 2.5, -1},
        {"1", 1, 1.0, 1},      {"0", 0, 0.0, 0},        {"true", 99, 99.0, 1},
        {"Yes", 99, 99.0, 1},  {"ON", 99, 99.0, 1},     {"false", 99, 99.0, 0},
        {"no", 99, 99.0, 0},   {"off", 99, 99.0, 0},    {"", 99, 99.0, -1},
        {"ten", 99, 99.0, -1}, {"1e3", 99, 1000.0, -1}, {"99999999999", 99, 99999999999.0, -1},
    };
    LogLines log;
    for (const Case& c : cases) {
        SCOPED_TRACE("value '" + c.text + "'");
        settings.Set("v", c.text);
        EXPECT_EQ(settings.GetInt("v", 99), c.asInt);
        EXPECT_DOUBLE_EQ(settings.GetDouble("v", 99.0), c.asDouble);
        if (c.asBool < 0) {
            // Asks with both defaults, since a single call could not tell a fallback from a value
            // that was really read.
            EXPECT_TRUE(settings.GetBool("v", true));
            EXPECT_FALSE(settings.GetBool("v", false));
        } else {
            // Passes the opposite of the expected flag as the default, so a fallback would fail:
            // for "true" the default is false and the result must be true.
            EXPECT_EQ(settings.GetBool("v", c.asBool == 0), c.asBool == 1);
        }
    }
    // Every refused value is reported.
    EXPECT_TRUE(log.Contains("v = ten is not a whole number"));
}

TEST_F(SettingsTest, ValuesOfKeyAndSecretSettingsNeverReachTheLog) {
    const auto defaults = File("defaults.ini", "[levels]\nfile_key = DEFAULTVALUE\n[host]\nname = plain\n");
    const auto user = File("user.ini",
                           "[levels]\nfile_key = PLAYERVALUE\n[api]\nClient_Secret = SECRETVALUE\n"
                           "[host]\nname = shown-value\n");
    LogLines log;
    ASSERT_TRUE(settings.Load(defaults, user));
    // Written in another letter case than in the files, to check that hiding does not depend on
    // case.
    settings.Set("levels.File_KEY", "COMMANDVALUE");
    settings.Set("levels.file_key", "NOTANUMBER");
    // The value is no number, so this read is refused; the message about it must leave the value
    // out.
    settings.GetInt("levels.file_key");
    settings.GetBool("api.Client_Secret");
    // Hiding concerns the log only; callers still get the real value.
    EXPECT_EQ(settings.GetString("api.Client_Secret"), "SECRETVALUE");
    for (const char* value : {"DEFAULTVALUE", "PLAYERVALUE", "SECRETVALUE", "COMMANDVALUE", "NOTANUMBER"}) {
        EXPECT_FALSE(log.Contains(value)) << value;
    }
    // Other values are logged, so a player sees what took effect.
    EXPECT_TRUE(log.Contains("shown-value"));
    // The setting's name decides, whatever its letter case, and no value is needed to ask.
    EXPECT_TRUE(Settings::IsSensitive("levels.file_key"));
    EXPECT_TRUE(Settings::IsSensitive("x.SECRET"));
    EXPECT_FALSE(Settings::IsSensitive("server.config_host"));
}

TEST_F(SettingsTest, ShippedDefaultsReadCleanlyAndKeepTheGameOffline) {
    LogLines log;
    // Loads the defaults file the game itself uses, without a player file.
    ASSERT_TRUE(settings.Load(Settings::DefaultsPath(), {}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    for (const char* host : {"server.config_host", "server.file_host", "server.promo_host"}) {
        EXPECT_TRUE(settings.Has(host)) << host;
        // The default "x" tells a host that is present but empty from one that is absent.
        EXPECT_EQ(settings.GetString(host, "x"), "") << host;
    }
    // Checks the length only, so the value itself does not appear in the test.
    EXPECT_EQ(settings.GetString("levels.file_key").size(), 8u);
    for (const char* flag : {"android.video_available", "android.purchase_succeeds", "android.share_succeeds",
                             "android.offerwall_available"}) {
        EXPECT_TRUE(settings.Has(flag)) << flag;
        // Asked with true as the default, so the false has to come from the file. The -1 below
        // serves the same purpose.
        EXPECT_FALSE(settings.GetBool(flag, true)) << flag;
    }
    EXPECT_EQ(settings.GetInt("android.offerwall_coins", -1), 0);
    EXPECT_EQ(settings.GetInt("http.timeout_seconds"), 10);
}

}  // namespace
