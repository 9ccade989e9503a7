/*
 * Checks the binary save and settings codecs byte by byte: record sizes, where each group of
 * members sits, and that decoding and re-encoding gives back identical bytes. It also checks that
 * short or invalid input never breaks the reader, and tests the CP932 conversions that the name
 * texts go through. Finally it checks that SaveFiles creates empty slots and that a slot still
 * reads back after erasing and rewriting it with a shorter record. Each offset is summed from the
 * sizes of the groups before it, so any check also pins those widths.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/cp932.h"
#include "core/save_codec.h"
#include "core/save_files.h"

namespace rm {
namespace {

// Reads the two bytes at `at` as a little-endian value, low byte first; bytes 0x22 0x11 give
// 0x1122.
template <class T> int16_t Le16(const std::string& b, size_t at) {
    return static_cast<T>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}
// Shifts in the highest byte (at + 3) first, down to the lowest at `at`, so bytes 04 03 02 01 give
// 0x01020304.
int32_t Le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return static_cast<int32_t>(v);
}

TEST(SaveCodec, RecordSizes) {
    SaveData s;
    EXPECT_EQ(EncodeSave(s).size(), 30678u);
    s.TeamName = "テニ";  // two full-width characters: four bytes each name
    s.YourName = "監督";
    // Names are length-prefixed, so only their encoded bytes add to the 30678 of an empty record:
    // 30678 + 4 + 4 = 30686; settings likewise grow from 1382 by ChangeNum's three bytes.
    EXPECT_EQ(EncodeSave(s).size(), 30686u);
    SystemData sys;
    EXPECT_EQ(EncodeSettings(sys).size(), 1382u);
    sys.ChangeNum = "abc";
    EXPECT_EQ(EncodeSettings(sys).size(), 1385u);
}

TEST(SaveCodec, EveryMemberAtItsOffset) {
    SaveData s;
    s.TeamName = "AB";  // L1 = 2
    s.YourName = "C";   // L2 = 1, so B = 9
    // B is where the fixed part begins: two leading bytes, the team name's length at 2 and its two
    // bytes at 4, then the player's name length at 6 and its one byte at 8.
    const size_t B = 9;
    s.Shikin = 0x01020304;
    s.Items[6] = 7;
    s.Level = 5;
    s.Players[0].NameNum[1] = 0x1122;
    s.Players[1].Point[8] = -2;
    s.Players[20].Breaking = kTrue;
    s.Players[2].PaySlary = 0x0A0B0C0D;
    s.Players[3].Age = -25;
    s.Coaches[10].Elects = kTrue;
    s.Coaches[1].NameNum[1] = 9;
    s.Coaches[2].PaySlary = 450;
    s.Games[5].Always = kTrue;
    s.SkautPlayer[4].Trouble = 3;
    s.Ryugakusei.Regular = 4;
    s.CoatData[8].CoatCondi = 1000;
    s.Sponsors[7].ClearPromise = kTrue;
    s.Diary[0][4800].Kind = 10;
    s.Diary[2][0].Activates = 6;
    s.Wilds.TennantYuchi = 1234567;
    s.Wilds.CoachPoint = 10000;
    s.Lasts.LastM = 3000;
    s.Lasts.LastYD[5].Always = kTrue;
    s.CommentData[2] = "Z";

    const std::string b = EncodeSave(s);
    ASSERT_EQ(b.size(), 30678u + 2 + 1 + 1);
    EXPECT_EQ(Le16<uint16_t>(b, 2), 2);
    EXPECT_EQ(b.substr(4, 2), "AB");
    EXPECT_EQ(Le16<uint16_t>(b, 6), 1);
    EXPECT_EQ(Le32(b, B), 0x01020304);
    EXPECT_EQ(b[B + 4 + 6], 7);
    EXPECT_EQ(b[B + 11], 5);
    // The fixed part runs Shikin (4 bytes), Items (7), Level (1), then 21 players of 51 bytes from
    // B + 12; a player's NameNum entries take two bytes each, so NameNum[1] sits at +2.
    EXPECT_EQ(Le16<int16_t>(b, B + 12 + 2), 0x1122);
    EXPECT_EQ(Le16<int16_t>(b, B + 12 + 51 + 4 + 16), -2);
    EXPECT_EQ(Le16<int16_t>(b, B + 12 + 20 * 51 + 49), -1);
    EXPECT_EQ(Le32(b, B + 12 + 2 * 51 + 43), 0x0A0B0C0D);
    EXPECT_EQ(Le16<int16_t>(b, B + 12 + 3 * 51 + 41), -25);
    // Coaches begin at B + 1083 (12 + 21 × 51) in 20-byte entries, and a coach's NameNum entries
    // are single bytes.
    EXPECT_EQ(Le16<int16_t>(b, B + 1083 + 10 * 20 + 18), -1);
    EXPECT_EQ(b[B + 1083 + 20 + 1], 9);
    EXPECT_EQ(Le32(b, B + 1083 + 40 + 14), 450);
    EXPECT_EQ(Le16<int16_t>(b, B + 1303 + 5 * 12 + 10), -1);
    EXPECT_EQ(b[B + 1375 + 4 * 51 + 48], 3);
    EXPECT_EQ(b[B + 1630 + 47], 4);
    EXPECT_EQ(Le16<int16_t>(b, B + 1681 + 8 * 4 + 2), 1000);
    EXPECT_EQ(Le16<int16_t>(b, B + 1717 + 7 * 6 + 4), -1);
    // The diary holds three columns of 4801 weeks, two bytes a cell (Kind, then Activates), one
    // whole column after another: cell [c][w] is at 1765 + (c × 4801 + w) × 2.
    EXPECT_EQ(b[B + 1765 + 4800 * 2], 10);
    EXPECT_EQ(b[B + 1765 + 2 * 4801 * 2 + 1], 6);
    EXPECT_EQ(Le16<int16_t>(b, B + 30571 + 8), 10000);
    EXPECT_EQ(Le32(b, B + 30571 + 11), 1234567);
    EXPECT_EQ(Le16<int16_t>(b, B + 30586 + 5 * 12 + 10), -1);
    EXPECT_EQ(Le32(b, B + 30586 + 76), 3000);
    // The comments are stored as three 2-byte lengths from 30666, then their texts, so
    // CommentData[2]'s length is at +4 and its one byte ends the record.
    EXPECT_EQ(Le16<uint16_t>(b, B + 30666 + 4), 1);
    EXPECT_EQ(b.back(), 'Z');

    SaveData back = DecodeSave(b);
    EXPECT_EQ(EncodeSave(back), b);
}

TEST(SaveCodec, SettingsOffsets) {
    SystemData s;
    s.Versions = 1.14f;
    s.GameNumber = 3;
    s.GameSpeed = 20;
    s.FormPosition[0][30] = 111;
    s.FormPosition[1][0] = 222;
    s.FormVisible[8] = kTrue;
    s.FormSize[2] = 2;
    s.ChangeNum = "x";
    const std::string b = EncodeSettings(s);
    EXPECT_EQ(b.substr(0, 4), std::string("\x85\xeb\x91\x3f", 4));
    EXPECT_EQ(b[4], 3);
    EXPECT_EQ(Le16<int16_t>(b, 1076), 20);
    // FormPosition holds 2 × 31 four-byte values from 1078, all of row 0 before row 1, so [1][0]
    // directly follows [0][30].
    EXPECT_EQ(Le32(b, 1078 + 30 * 4), 111);
    EXPECT_EQ(Le32(b, 1078 + 31 * 4), 222);
    EXPECT_EQ(Le16<int16_t>(b, 1326 + 16), -1);
    EXPECT_EQ(Le32(b, 1368 + 8), 2);
    EXPECT_EQ(Le16<uint16_t>(b, 1380), 1);
    EXPECT_EQ(EncodeSettings(DecodeSettings(b)), b);
}

TEST(SaveCodec, BadBytesNeverBreakTheReader) {
    // Short file: everything past the end is zero, the slot is free.
    SaveData s = DecodeSave(std::string("\0\0\x05\0ab", 6));
    EXPECT_EQ(s.TeamName, "ab");  // count larger than the rest is cut
    EXPECT_EQ(s.Shikin, 0);
    EXPECT_TRUE(DecodeSave("").TeamName.empty());
    // Invalid CP932 decodes to the replacement character.
    std::string bad("\0\0\x03\0\x82\xFF" "A", 7);
    // The lead byte 0x82 followed by an invalid byte yields one replacement per byte, and decoding
    // carries on with the A.
    EXPECT_EQ(DecodeSave(bad).TeamName, "\xEF\xBF\xBD\xEF\xBF\xBD" "A");
    // A trailing lone lead byte is replaced too.
    EXPECT_EQ(Cp932ToUtf8("a\x82"), "a\xEF\xBF\xBD");
}

TEST(Cp932, RoundTripsAndRefuses) {
    for (std::string t : {"～", "①", "テニス部", "Zelk Jr.", " 森 "}) {
        auto enc = Utf8ToCp932(t);
        ASSERT_TRUE(enc.has_value()) << t;
        EXPECT_EQ(Cp932ToUtf8(*enc), t);
    }
    EXPECT_EQ(*Utf8ToCp932("～"), "\x81\x60");
    EXPECT_FALSE(Utf8ToCp932("😀").has_value());
    EXPECT_EQ(Utf8ToCp932Lossy("a😀b"), "a?b");
}

class SaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("rallymoor_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(SaveFilesTest, FirstRunCreatesFiveEmptyFiles) {
    SaveFiles files(dir / "Data");
    files.EnsureFiles();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(std::filesystem::file_size(files.SlotPath(n)), 0u);
        EXPECT_TRUE(files.ReadSlot(n).TeamName.empty());
    }
    SystemData sys = files.ReadSettings();
    EXPECT_EQ(sys.GameSpeed, 0);
    EXPECT_EQ(sys.FormSize[0], 0);
}

TEST_F(SaveFilesTest, ShorterRecordKeepsOldTailAndReadsBack) {
    SaveFiles files(dir);
    files.EnsureFiles();
    SaveData s;
    s.TeamName = "とても長いチームの名前";
    s.Shikin = 3000;
    ASSERT_TRUE(files.WriteSlot(1, s));
    const auto longSize = std::filesystem::file_size(files.SlotPath(1));
    // Erasing overwrites with an empty record but leaves the file at its old length, so the long
    // record's tail stays on disk.
    ASSERT_TRUE(files.EraseSlot(1));
    EXPECT_EQ(std::filesystem::file_size(files.SlotPath(1)), longSize);
    EXPECT_TRUE(files.ReadSlot(1).TeamName.empty());
    EXPECT_FALSE(std::filesystem::exists(files.SlotPath(1).string() + ".tmp"));

    s.TeamName = "部";
    ASSERT_TRUE(files.WriteSlot(1, s));
    SaveData back = files.ReadSlot(1);
    EXPECT_EQ(back.TeamName, "部");
    EXPECT_EQ(back.Shikin, 3000);
}

}  // namespace
}  // namespace rm
