/*
 * Checks the court catalogue's lookups by plot kind code and the rules built on them. Name,
 * monthly upkeep, building weeks and building cost come from per-kind tables, and every code
 * outside the listed kinds reads as an empty name and zeros. CoatUseAble judges one plot of the
 * save from its kind, its condition, the weather code and day or night. CntUseableCoat counts the
 * courts it accepts, MonthlyUpkeep sums every plot's upkeep, and Comments builds a kind's help
 * text from the hour and weather held in the save.
 */
#include <gtest/gtest.h>

#include "grounds/ground_queries.h"
#include "grounds/court_catalogue.h"

namespace rm {
namespace {

TEST(CourtCatalogue, KindsAndUnknownCodes) {
    struct Case { int kind; const char* name; int32_t upkeep, weeks, cost; };
    // The office has upkeep but no building weeks or cost, and land for sale costs nothing a
    // month; codes between and beyond the listed kinds all give an empty name and zeros.
    const Case cases[] = {
        {1, "屋外コート", 5, 2, 1500},
        {2, "屋外コート(照明付)", 8, 3, 2400},
        {5, "室内コート", 20, 6, 6000},
        {6, "事務所", 25, 0, 0},
        {7, "トレーニング室", 30, 8, 9000},
        {8, "売り地", 0, 0, 0},
        {11, "工事中", 0, 0, 0},  // a site under construction costs no upkeep
        {0, "", 0, 0, 0}, {3, "", 0, 0, 0}, {4, "", 0, 0, 0}, {9, "", 0, 0, 0},
        {10, "", 0, 0, 0}, {12, "", 0, 0, 0}, {-1, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CNames(c.kind), c.name) << c.kind;
        EXPECT_EQ(CIzi(c.kind), c.upkeep) << c.kind;
        EXPECT_EQ(CKenDay(c.kind), c.weeks) << c.kind;
        EXPECT_EQ(BuildingCost(c.kind), c.cost) << c.kind;
    }
}

TEST(CourtCatalogue, TenantNames) {
    const char* names[] = {"なし", "病院", "ショップ", "コンビ二", "マンション", "テニス養成学校", "幸運の女神"};
    // Tenant codes 0 to 6 index these names in order; 7 and -1 fall outside and give an empty
    // name.
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(TNames(k), names[k]) << k;
    EXPECT_EQ(TNames(7), "");
    EXPECT_EQ(TNames(-1), "");
    // The store's name ends with the kanji for two, not the katakana ni.
    const std::string konbini = Japanese(TNames(3));
    // A kanji takes three bytes in UTF-8, so the last three bytes of the name are its final
    // character.
    EXPECT_EQ(konbini.substr(konbini.size() - 3), "\xE4\xBA\x8C");
}

// Sets only plot 4 and the weather, leaving plot 3 at its default so it can stand for an all-zero
// plot below.
SaveData OnePlot(int16_t kind, int16_t condi, uint8_t weather) {
    SaveData s;
    s.CoatData[4] = {kind, condi};
    s.Wilds.WeatherData = weather;
    return s;
}

TEST(CourtCatalogue, CoatUseAbleByKindWeatherAndDaytime) {
    struct Case { int16_t kind, condi; uint8_t weather; bool day; Flag usable; };
    // A condition of 100 is the lowest a court may have: 99 refuses both an indoor and a lit
    // court, and at 100 rain still refuses the outdoor one.
    const Case cases[] = {
        {1, 1000, 0, true, kTrue},   {1, 1000, 0, false, kFalse},  // no lights at night
        {2, 1000, 0, true, kTrue},   {2, 1000, 0, false, kTrue},
        {5, 1000, 0, false, kTrue},
        {1, 1000, 2, true, kFalse},  {2, 1000, 2, true, kFalse},   // rain shuts outdoor courts
        {2, 1000, 2, false, kFalse}, {5, 1000, 2, false, kTrue},
        {1, 1000, 1, false, kFalse}, {1, 1000, 3, true, kTrue},    // cloud and sun are dry
        {5, 99, 0, true, kFalse},    {5, 100, 0, true, kTrue},     // worn courts
        {2, 99, 0, true, kFalse},    {2, 100, 2, true, kFalse},
        {6, 1000, 2, false, kTrue},  {7, 1000, 0, false, kTrue},   // not courts, but not refused
        {8, 1000, 0, true, kFalse},  {11, 25, 0, true, kFalse},
    };
    for (const auto& c : cases) {
        const SaveData s = OnePlot(c.kind, c.condi, c.weather);
        EXPECT_EQ(CoatUseAble(s, 4, c.day), c.usable)
            << "kind " << c.kind << " condi " << c.condi << " weather " << int(c.weather) << " day " << c.day;
    }
}

// UsableText turns the flag into its text; indexes -1 and 9 lie outside the nine plots and are
// refused rather than read.
TEST(CourtCatalogue, CoatUseAbleFeedsUsableTextAndRejectsBadIndex) {
    const SaveData s = OnePlot(5, 1000, 0);
    EXPECT_EQ(UsableText(CoatUseAble(s, 4, true)), "使用可");
    EXPECT_EQ(UsableText(CoatUseAble(s, 3, true)), "使用不可");  // all-zero plot
    EXPECT_EQ(CoatUseAble(s, -1, true), kFalse);
    EXPECT_EQ(CoatUseAble(s, 9, true), kFalse);
}

TEST(CourtCatalogue, CntUseableCoatCountsOnlyCourts) {
    SaveData s;
    s.CoatData = {{{6, 1000}, {7, 1000}, {1, 1000}, {2, 1000}, {5, 1000}, {8, 1000}, {11, 25}, {1, 99}, {5, 100}}};
    s.Wilds.WeatherData = 0;
    // By day the unworn kinds 1, 2 and 5 and the kind 5 at condition 100 pass; the kind 1 at 99 is
    // worn, and the other plots are not courts.
    EXPECT_EQ(CntUseableCoat(s, true), 4);   // 1, 2, 5, 5
    EXPECT_EQ(CntUseableCoat(s, false), 3);  // the unlit court drops out
    s.Wilds.WeatherData = 2;
    EXPECT_EQ(CntUseableCoat(s, true), 2);
    EXPECT_EQ(CntUseableCoat(s, false), 2);
    // Upkeep is summed by kind whatever the condition, so the worn kind 1 still costs 5 while land
    // and the site add nothing, for 113 in all.
    EXPECT_EQ(MonthlyUpkeep(s), 25 + 30 + 5 + 8 + 20 + 0 + 0 + 5 + 20);
}

TEST(CourtCatalogue, CommentsFollowHourAndWeather) {
    const std::string outdoor = "屋外のコートです。雨の日は使えません。";
    const std::string rain = "現在雨が降っているのでコートは使えません";
    const std::string indoor = "屋内のコートです。夜も雨の日も使えます。";
    // Kind 2 joins its night note straight onto the outdoor text while other notes follow a line
    // break; in rain at hours 20 and 1 the lit court keeps the rain text, and the indoor text
    // ignores hour and weather.
    struct Case { int kind, hour; uint8_t weather; std::string comment; };
    const Case cases[] = {
        {1, 12, 0, outdoor},
        {1, 20, 0, outdoor + "\r\n今は夜なので暗くて使えません"},
        {1, 12, 2, rain},
        {2, 12, 0, outdoor + "\r\n照明付き"},
        {2, 18, 2, outdoor + "\r\n照明付き"},                      // scene 13
        {2, 4, 0, outdoor + "今は夜ですが照明があるため使えます"},  // joined without a break
        {2, 12, 2, rain + "\r\n照明付き"},
        {2, 20, 2, rain + "\r\n照明付き"},  // never "usable thanks to the lights" in rain
        {2, 1, 2, rain + "\r\n照明付き"},
        {2, 18, 0, outdoor + "今は夜ですが照明があるため使えます"}, // lights on at dusk
        {2, 20, 0, outdoor + "今は夜ですが照明があるため使えます"}, // lights on at night
        {5, 5, 0, indoor}, {5, 6, 2, indoor},
        {6, 0, 0, "事務所です。"},
        {7, 12, 0, "トレーニング室で特別トレーニングを行うことによって練習効果が上がります。"},
        {8, 23, 0, "この土地は現在売り出し中です。"},
        {11, 12, 0, "工事をしています。もうすぐ完成します"},
        {0, 12, 0, ""}, {9, 12, 0, ""}, {3, 12, 0, ""}, {12, 12, 0, ""},
    };
    for (const auto& c : cases) {
        SaveData s;
        s.Wilds.TimesDate = static_cast<int16_t>(c.hour);
        s.Wilds.WeatherData = c.weather;
        EXPECT_EQ(Comments(s, c.kind), c.comment) << "kind " << c.kind << " hour " << c.hour;
    }
}

}  // namespace
}  // namespace rm
