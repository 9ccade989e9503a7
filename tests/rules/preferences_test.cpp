/*
 * Checks Preferences, a line-based key=value store that keeps unknown keys and drops unreadable
 * lines, together with the settings read from it and written into it: sound, language and message
 * waiting. Parse and Text must round-trip, and the typed readers fall back to their defaults on
 * any value they do not accept. The fixture gives each file test its own temporary folder. There
 * the Save functions write Preferences.txt only when a stored value changes, and they return true
 * on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/message_settings.h"
#include "core/file_io.h"
#include "core/language.h"
#include "core/preferences.h"
#include "core/sound_cue.h"
#include "core/sound_settings.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

// Spaces around '=' and a trailing CR are stripped. Lines without '=', or with an empty or spaced
// key, or with control bytes are dropped, while an empty value is kept.
TEST(Preferences, KeepsWhatItCannotUseAndDropsWhatItCannotRead) {
    const std::string text =
        "volume = 35\r\n"
        "language=ja\n"          // a later build's key: kept
        "no equals sign\n"
        "=no key\n"
        "bad key=1\n"
        "sound=off\n"
        "volume=40\n"            // the last of a key counts, in the first one's place
        "empty=\n"
        "tab\x01=x\n"
        "ctrl=a\x02z\n"
        "# a comment=kept as a key? no: '#' is not a key character\n";
    const Preferences p = Preferences::Parse(text);
    // Each kept key appears once, in first-seen order, as one key=value line ending in LF.
    EXPECT_EQ(p.Text(), "volume=40\nlanguage=ja\nsound=off\nempty=\n");
    EXPECT_EQ(p.Get("language"), "ja");
    EXPECT_EQ(p.Get("missing"), std::nullopt);
    // Parsing the output again gives the same text.
    EXPECT_EQ(Preferences::Parse(p.Text()).Text(), p.Text());
}

// Oversized keys or values, a leading byte-order mark and lines with no key must all yield only
// the default sound settings.
TEST(Preferences, BadBytesGiveTheDefaults) {
    const std::string odd[] = {
        std::string("\0\0\0=\xff\xfe", 6),
        std::string(200000, '='),
        std::string(Preferences::kLongestKey + 1, 'k') + "=1",
        "volume=" + std::string(Preferences::kLongestValue + 1, '9'),
        "\xef\xbb\xbfvolume=50",  // a byte-order mark makes the first key unreadable
        "volume",
        "\n\n\r\r=\n",
    };
    for (const std::string& text : odd) {
        const Preferences p = Preferences::Parse(text);
        EXPECT_EQ(SoundSettingsFrom(p), SoundSettings{}) << p.Text();
        for (size_t i = 0; i < p.Size(); ++i) SUCCEED();
    }
}

// Volume must be plain digits in 0..100, and sound must be exactly lower-case on or off. Anything
// else falls back to sound on at volume 60.
TEST(Preferences, SoundSettingsReadOnlyFromValuesThatMakeSense) {
    EXPECT_EQ(SoundSettingsFrom(Preferences{}), (SoundSettings{true, 60}));  // on, moderate
    struct Case { const char* text; SoundSettings read; };
    const Case cases[] = {
        {"sound=off\nvolume=0", {false, 0}},  {"sound=on\nvolume=100", {true, 100}},
        {"volume=101", {true, 60}},           {"volume=-1", {true, 60}},
        {"volume=5x", {true, 60}},            {"volume=+5", {true, 60}},
        {"sound=OFF", {true, 60}},            {"sound=0", {true, 60}},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundSettingsFrom(Preferences::Parse(c.text)), c.read) << c.text;

    Preferences p = Preferences::Parse("language=ja\n");
    // Storing appends new keys after the existing ones, with sound before volume.
    StoreSoundSettings(p, {false, 35});
    EXPECT_EQ(p.Text(), "language=ja\nsound=off\nvolume=35\n");
    // Set refuses keys with spaces, and values with line breaks or a leading space. It returns
    // false and leaves the text as it was.
    EXPECT_FALSE(p.Set("two words", "x"));
    EXPECT_FALSE(p.Set("key", "line\nbreak"));
    EXPECT_FALSE(p.Set("key", " padded"));
    EXPECT_EQ(p.Text(), "language=ja\nsound=off\nvolume=35\n");
}

TEST(Preferences, MessagesWaitOnlyWhenTurnedOn) {
    // Only the exact value on turns message waiting on. A missing key, an empty value or any other
    // spelling reads as off.
    EXPECT_FALSE(MessagesWait(Preferences{}));
    EXPECT_TRUE(MessagesWait(Preferences::Parse("messages_wait=on")));
    for (const char* unread : {"messages_wait=off", "messages_wait=yes", "messages_wait=1", "messages_wait="})
        EXPECT_FALSE(MessagesWait(Preferences::Parse(unread))) << unread;
}

class PreferencesFileTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // Each test gets its own folder, named from the process id and the test name. The folder
        // is cleared first in case an earlier run left it behind.
        dir = fs::temp_directory_path() / ("rm-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path File() const { return PreferencesPath(dir); }
};

// The Save functions return false on success, hence the ASSERT_FALSE calls.
TEST_F(PreferencesFileTest, WrittenOnlyWhenTheChoiceChangesAndReadBack) {
    EXPECT_EQ(File().filename(), "Preferences.txt");
    Preferences p = ReadPreferences(File());  // missing: the defaults
    EXPECT_EQ(p.Size(), 0u);
    // p starts with no sound keys, so storing even the defaults changes it and writes the file.
    ASSERT_FALSE(SaveSoundSettings(p, dir, {true, 60}));
    EXPECT_TRUE(fs::exists(File()));  // the first choice is written, even the default
    fs::remove(File());
    // p now holds those values, so the same choice writes nothing, even though the file is gone.
    ASSERT_FALSE(SaveSoundSettings(p, dir, {true, 60}));
    EXPECT_FALSE(fs::exists(File())) << "nothing changed, nothing written";
    ASSERT_FALSE(SaveSoundSettings(p, dir, {false, 25}));
    EXPECT_EQ(SoundSettingsFrom(ReadPreferences(File())), (SoundSettings{false, 25}));
}

TEST_F(PreferencesFileTest, TheLanguageChoiceSitsBesideTheSound) {
    Preferences p = Preferences::Parse("sound=off\nvolume=35\n");
    // Saving the language writes all of p, so the sound keys parsed earlier reach the file as
    // well.
    ASSERT_FALSE(SaveLanguage(p, dir, Language::kEnglish));
    const Preferences read = ReadPreferences(File());
    // The second argument is the fallback used when no language is stored.
    EXPECT_EQ(LanguageFrom(read, Language::kJapanese), Language::kEnglish);
    EXPECT_EQ(SoundSettingsFrom(read), (SoundSettings{false, 35}));
}

TEST_F(PreferencesFileTest, AFileThatIsNotOursGivesTheDefaults) {
    // A folder at the file's path reads as empty preferences. Saving over it fails with true
    // instead of replacing the folder.
    fs::create_directory(File());  // a folder where the file should be
    EXPECT_EQ(ReadPreferences(File()).Size(), 0u);
    Preferences p;
    EXPECT_TRUE(SaveSoundSettings(p, dir, {false, 10})) << "a folder is not replaced";
    fs::remove(File());
    // The valid first line plus kLargestFile more bytes make the file larger than kLargestFile, so
    // the whole file is ignored.
    std::ofstream(File()) << "volume=30\n" << std::string(Preferences::kLargestFile, '#');
    EXPECT_EQ(ReadPreferences(File()).Size(), 0u);  // too large to be ours
}

TEST_F(PreferencesFileTest, MessagesWaitIsWrittenOnlyWhenItChanges) {
    Preferences p = Preferences::Parse("volume=35\nfuture_key=x\n");
    // A missing messages_wait already reads as off, so saving off changes nothing and creates no
    // file.
    EXPECT_FALSE(SaveMessagesWait(p, dir, false));  // as it reads already: no file
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(SaveMessagesWait(p, dir, true));
    EXPECT_TRUE(MessagesWait(ReadPreferences(File())));
    // The new key is appended after the unknown future_key, which is kept.
    EXPECT_EQ(p.Text(), "volume=35\nfuture_key=x\nmessages_wait=on\n");
    // The stored on changes this time, so the file is written and now reads as off.
    EXPECT_FALSE(SaveMessagesWait(p, dir, false));
    EXPECT_FALSE(MessagesWait(ReadPreferences(File())));
}

}  // namespace
}  // namespace rm
