/*
 * Checks that the JSON tools move save and settings records to and from JSON without loss and
 * refuse what the binary record cannot hold. RandomFill walks a record through VisitFields and
 * fills every field over its whole range. The chain of decode, dump, text, parse, read and encode
 * must then give back the same bytes. Further tests pin the dump's shape, zero for fields left
 * out, and the path-prefixed message of each refusal.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <type_traits>

#include "core/save_codec.h"
#include "tools/save_json.h"

namespace rm {
namespace {

// Every field over its whole range (floats over all 32-bit patterns, NaNs
// included); a sparse diary; texts the game can store.
class RandomFill {
public:
    explicit RandomFill(uint32_t seed) : rng_(seed) {}
    // VisitFields calls this with each field's name and a reference to it; random filling ignores
    // the name.
    template <class T> void operator()(const char*, T& value) { Fill(value); }

    // Branch order matters: DiaryData is matched before the array and generic cases, so a cell is
    // either set whole or left at its default.
    template <class T> void Fill(T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            static const std::array<const char*, 7> texts = {
                "", "テニス部", "監督　太郎", "①～Ⅱ", "Zelk Jr.", "ｶﾀｶﾅ", "山田(3)\r\n佐藤(10)　"};
            // Only texts that CP932 can encode are chosen, so encoding never has to substitute a
            // character.
            value = texts[rng_() % texts.size()];
        } else if constexpr (std::is_same_v<T, float>) {
            // Any 32-bit pattern is used, NaNs included, so the JSON side must keep floats bit for
            // bit.
            value = std::bit_cast<float>(static_cast<uint32_t>(rng_()));
        } else if constexpr (std::is_integral_v<T>) {
            // The random value is narrowed to the field's width, reaching both ends of signed and
            // unsigned ranges.
            value = static_cast<T>(rng_());
        } else if constexpr (std::is_same_v<T, DiaryData>) {
            // About one cell in 16 is set, both bytes random; the rest stay default, keeping the
            // diary sparse.
            if (rng_() % 16 == 0) value = {static_cast<uint8_t>(rng_()), static_cast<uint8_t>(rng_())};
        } else if constexpr (IsStdArray<T>) {
            for (auto& e : value) Fill(e);
        } else {
            VisitFields(*this, value);
        }
    }

private:
    std::mt19937 rng_;
};

template <class R> R RandomRecord(uint32_t seed) {
    R r;
    RandomFill fill(seed);
    VisitFields(fill, r);
    return r;
}

// What pack does with what dump printed.
std::string DumpThenPackSave(const std::string& bytes) {
    // Each stage must be lossless for the bytes to come back unchanged.
    return EncodeSave(SaveFromJson(Json::parse(FormatJson(SaveToJson(DecodeSave(bytes))))));
}
std::string DumpThenPackSettings(const std::string& bytes) {
    return EncodeSettings(SettingsFromJson(Json::parse(FormatJson(SettingsToJson(DecodeSettings(bytes))))));
}

TEST(SaveJson, DumpThenPackGivesTheSameBytes) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        const std::string save = EncodeSave(RandomRecord<SaveData>(seed));
        EXPECT_EQ(DumpThenPackSave(save), save) << "seed " << seed;
        const std::string settings = EncodeSettings(RandomRecord<SystemData>(seed));
        EXPECT_EQ(DumpThenPackSettings(settings), settings) << "seed " << seed;
    }
    // A default record, with empty names and all-zero fields, round-trips as well.
    EXPECT_EQ(DumpThenPackSave(EncodeSave(SaveData{})), EncodeSave(SaveData{}));

    SystemData sys;
    // Values whose text form is easy to get wrong: negative zero, the smallest denormal, both
    // extremes, infinity, and one value given by its bits.
    const float awkward[] = {1.14f,
                             -0.0f,
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::infinity(),
                             std::bit_cast<float>(0x7FC01234u)};
    for (float f : awkward) {
        sys.Versions = f;
        const std::string bytes = EncodeSettings(sys);
        // On failure the float's bits are printed, since its text may not tell two values apart.
        EXPECT_EQ(DumpThenPackSettings(bytes), bytes) << std::bit_cast<uint32_t>(f);
    }
}

TEST(SaveJson, ShapeOfTheDump) {
    SaveData s;
    s.TeamName = "テニス部";
    s.Players[2].Point[7] = 1;
    s.Players[2].Breaking = kTrue;
    s.Diary[0][57] = {10, 0};
    s.Diary[2][4800] = {0, 3};
    const Json j = SaveToJson(s);
    EXPECT_EQ(j["TeamName"], "テニス部");
    ASSERT_EQ(j["Players"].size(), 21u);
    EXPECT_EQ(j["Players"][2]["Point"], Json::parse("[0,0,0,0,0,0,0,1,0]"));
    // kTrue appears in the dump as -1.
    EXPECT_EQ(j["Players"][2]["Breaking"], -1);
    std::vector<std::string> keys;
    for (auto it = j["Players"][0].begin(); it != j["Players"][0].end(); ++it) keys.push_back(it.key());
    // Keys follow the record's field order, which is not alphabetical.
    EXPECT_EQ(keys, (std::vector<std::string>{"NameNum", "Point", "Skill", "PracMenu", "Age", "PaySlary",
                                               "Regular", "Trouble", "Breaking"}));
    // Only cells with a non-zero byte are listed, each naming its week and column.
    EXPECT_EQ(j["Diary"], Json::parse(R"([{"week": 57, "column": 0, "Kind": 10, "Activates": 0},
                                          {"week": 4800, "column": 2, "Kind": 0, "Activates": 3}])"));
    EXPECT_EQ(j["Items"].size(), 7u);
    EXPECT_EQ(j["CommentData"].size(), 3u);

    SystemData sys;
    sys.Versions = 1.14f;
    sys.FormPosition[0][30] = 9000;  // the map window's width...
    sys.FormPosition[1][30] = 6000;  // ...and height
    sys.FormPosition[1][3] = -15;
    const Json k = SettingsToJson(sys);
    ASSERT_EQ(k["FormPosition"].size(), 31u);
    // FormPosition is dumped per window as a pair taken from its two rows, 31 pairs in all.
    EXPECT_EQ(k["FormPosition"][30], Json::parse("[9000, 6000]"));
    EXPECT_EQ(k["FormPosition"][3], Json::parse("[0, -15]"));
    const std::string text = FormatJson(k);
    // Formatting prints 1.14f as 1.14 and keeps a flat array of numbers on one line.
    EXPECT_NE(text.find("\"Versions\": 1.14,"), std::string::npos);
    EXPECT_NE(text.find("\"FormVisible\": [0, 0, 0,"), std::string::npos);

    sys.Versions = std::numeric_limits<float>::quiet_NaN();
    // A NaN cannot be a JSON number, so it is dumped as a text of its 32 bits in hex.
    EXPECT_EQ(SettingsToJson(sys)["Versions"], "0x7FC00000");
}

TEST(SaveJson, FieldsLeftOutAreZero) {
    SaveData expected;
    expected.TeamName = "部";
    expected.Players[1].Point[2] = 7;
    expected.Diary[0][100].Kind = 1;
    // Players past those listed, Point entries past the third and the cell's missing column all
    // default to zero.
    const Json j = Json::parse(R"({"TeamName": "部", "Players": [{}, {"Point": [0, 0, 7]}],
                                   "Diary": [{"week": 100, "Kind": 1}]})");
    EXPECT_EQ(EncodeSave(SaveFromJson(j)), EncodeSave(expected));
    EXPECT_EQ(EncodeSettings(SettingsFromJson(Json::object())), EncodeSettings(SystemData{}));
}

TEST(SaveJson, RefusesWhatTheRecordCannotHold) {
    // Ranges in the messages follow each field's stored width: Level takes one byte, so both 256
    // and -1 are refused.
    const std::pair<const char*, const char*> saves[] = {
        {R"([1, 2])", "the record: expected an object"},
        {R"({"Shikn": 5})", "Shikn: no such field"},
        {R"({"Shikin": "lots"})", "Shikin: expected a whole number, found \"lots\""},
        {R"({"Shikin": true})", "Shikin: expected a whole number"},
        {R"({"Shikin": 2147483648})", "Shikin: 2147483648 does not fit the field (-2147483648..2147483647)"},
        {R"({"Level": 256})", "Level: 256 does not fit the field (0..255)"},
        {R"({"Level": -1})", "Level: -1 does not fit"},
        {R"({"Wilds": {"DateData": 1.5}})", "Wilds.DateData: expected a whole number, found 1.5"},
        {R"({"Wilds": {"Weather": 1}})", "Wilds.Weather: no such field"},
        {R"({"Players": [{"Point": [0, 40000]}]})", "Players[0].Point[1]: 40000 does not fit"},
        {R"({"Players": [{"Breaking": -32769}]})", "Players[0].Breaking: -32769 does not fit"},
        {R"({"Coaches": [{}, {"NameNum": [256]}]})", "Coaches[1].NameNum[0]: 256 does not fit"},
        {R"({"Items": [0, 0, 0, 0, 0, 0, 0, 0]})", "Items: 8 elements, at most 7"},
        {R"({"Players": {"0": {}}})", "Players: expected an array"},
        {R"({"TeamName": "😀 club"})", "TeamName: CP932 cannot hold U+1F600 (😀)"},
        {R"({"CommentData": ["", 5]})", "CommentData[1]: expected a text, found 5"},
        {R"({"Diary": [{"week": 4801, "Kind": 10}]})", "Diary[0].week: 4801 is outside 0..4800"},
        {R"({"Diary": [{"week": 5, "column": 3}]})", "Diary[0].column: 3 is outside 0..2"},
        {R"({"Diary": [{"Kind": 1}]})", "Diary[0]: a cell needs its week"},
        {R"({"Diary": [{"week": 1, "kind": 1}]})", "Diary[0].kind: no such field"},
        {R"({"Diary": [{"week": 1, "Kind": 1}, {"week": 1, "column": 0, "Kind": 2}]})",
         "Diary[1]: week 1 column 0 is listed twice"},
        {R"({"Diary": [{"week": 1, "Kind": 300}]})", "Diary[0].Kind: 300 does not fit"},
    };
    // Each input must throw JsonFieldError whose message begins with the expected text, which
    // names the field's path; only that start is compared.
    for (const auto& [json, message] : saves) {
        try {
            SaveFromJson(Json::parse(json));
            ADD_FAILURE() << "accepted " << json;
        } catch (const JsonFieldError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
    const std::pair<const char*, const char*> settings[] = {
        {R"({"Versions": "1.14"})", "Versions: expected a number or its 32 bits"},
        {R"({"Versions": 1e300})", "Versions: 1e+300 does not fit a 32-bit float"},
        {R"({"FormPosition": [[1, 2, 3]]})", "FormPosition[0]: 3 elements, at most 2"},
        {R"({"FormPosition": [[1, 2.5]]})", "FormPosition[0][1]: expected a whole number"},
        {R"({"ChangeNum": null})", "ChangeNum: expected a text, found null"},
        {R"({"GameNumber": 256})", "GameNumber: 256 does not fit"},
    };
    // Settings go through the same checks, including a number too large for a 32-bit float.
    for (const auto& [json, message] : settings) {
        try {
            SettingsFromJson(Json::parse(json));
            ADD_FAILURE() << "accepted " << json;
        } catch (const JsonFieldError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace rm
