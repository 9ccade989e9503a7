/*
 * Tests how marked sentences turn into Japanese or English, and how the player's language is
 * chosen. RM_TEXT marks a source sentence and Text binds its arguments to the %n places. Japanese
 * fills the places in the source. Render first looks the source up through the catalogue function
 * it is given, keeps the source when the lookup finds nothing, then fills each place with the
 * argument written in the chosen language. Lookup is a four-entry catalogue passed to Render by
 * English. The last test rewrites LC_ALL, LC_MESSAGES and LANG and puts them back at its end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/language.h"
#include "core/money.h"
#include "core/refusal.h"
#include "core/text.h"
#include "players/name_catalogue.h"
#include "players/team_queries.h"

namespace rm {
namespace {

// A catalogue of a few sentences, as a translator would have written them.
std::string Lookup(const Text& t) {
    // Keys must match the source byte for byte, including its CR LF and full-width spaces. The
    // values break lines with a bare line feed and may move the places around.
    static const std::map<std::string, std::string> english = {
        {"今年は%1の\r\n%2でした。", "This season ended with\na %2 of %1."},
        {"黒字", "Surplus"},
        {"%1さんが\r\nケガをしてしまいました！\r\n全治%2週間です", "%1\nhas been injured!\nBack in %2 weeks"},
        {"チーム名 %1　監督名 %2　%3　資金 %4", "Team %1 · Manager %2 · %3 · Funds %4"},
    };
    const auto it = english.find(t.Source());
    return it == english.end() ? std::string() : it->second;
}

// Unlike Japanese, English needs a catalogue, because only the English side is looked up.
std::string English(const Text& t) { return Render(t, Language::kEnglish, Lookup); }

const CatalogueName kTanaka{"田中 拓也", "Takuya Tanaka"};

TEST(TextRendering, JapaneseIsTheSentenceWithItsPlacesFilled) {
    const Text surplus = RM_TEXT("season", "黒字");
    // Money counts in units of 万円, ten thousand yen, so Money{1500} reads "1500万円" here and "¥15M"
    // in English (1500 × 10,000 = 15,000,000).
    EXPECT_EQ(Japanese(Text(RM_TEXT("season", "今年は%1の\r\n%2でした。"), Money{1500}, surplus)),
              "今年は1500万円の\r\n黒字でした。");
    EXPECT_EQ(Japanese(Text(RM_TEXT("season", "%1さんが\r\nケガをしてしまいました！\r\n全治%2週間です"), kTanaka, 3)),
              "田中 拓也さんが\r\nケガをしてしまいました！\r\n全治3週間です");
    // Verbatim arguments pass through unchanged in both languages. Date 13 is the first week of
    // the first April.
    EXPECT_EQ(Japanese(Text(RM_TEXT("ui", "チーム名 %1　監督名 %2　%3　資金 %4"), Verbatim{"X"}, Verbatim{"Y"},
                            Date{13, DateForm::kSpaced}, Money{3000})),
              "チーム名 X　監督名 Y　1年目 4月 1週　資金 3000万円");
}

TEST(TextRendering, EnglishTakesTheTranslationAndWritesEachArgumentInEnglish) {
    // The translation puts the places in its own order and breaks lines with
    // a bare line feed, which becomes CR LF as the game's texts have it.
    EXPECT_EQ(English(Text(RM_TEXT("season", "今年は%1の\r\n%2でした。"), Money{1500}, Text(RM_TEXT("season", "黒字")))),
              "This season ended with\r\na Surplus of ¥15M.");
    EXPECT_EQ(English(Text(RM_TEXT("season", "%1さんが\r\nケガをしてしまいました！\r\n全治%2週間です"), kTanaka, 3)),
              "Takuya Tanaka\r\nhas been injured!\r\nBack in 3 weeks");
    EXPECT_EQ(English(Text(RM_TEXT("ui", "チーム名 %1　監督名 %2　%3　資金 %4"), Verbatim{"東京"}, Verbatim{"山田"},
                           Date{13, DateForm::kSpaced}, Money{3000})),
              "Team 東京 · Manager 山田 · Year 1, April week 1 · Funds ¥30M");
}

TEST(TextRendering, EdgesOfThePlaces) {
    // An argument's own "%1" is not filled again.
    EXPECT_EQ(FillPlaces("%1 and %2", {"%2", "b"}), "%2 and b");
    // A % that names no argument stays.
    EXPECT_EQ(FillPlaces("50% of %1, %3", {"x"}), "50% of x, %3");
    // A sentence the catalogue lacks shows its source; a text not yet marked
    // is never looked up and reads the same in every language.
    EXPECT_EQ(English(Text(RM_TEXT("season", "未翻訳の%1"), 5)), "未翻訳の5");
    // A Text built from a plain string is unmarked, so it is neither looked up nor filled, and its
    // %1 and %2 stay.
    EXPECT_EQ(English(Text(std::string("今年は%1の\r\n%2でした。"))), "今年は%1の\r\n%2でした。");
    EXPECT_EQ(English(Text::Verbatim("%1")), "%1");
    // Lines joins its parts with CR LF. Money{5} is 50,000 yen, which English writes as ¥0.05M.
    EXPECT_EQ(English(Text::Lines({Text::Value(Money{5}), Text(RM_TEXT("season", "黒字"))})), "¥0.05M\r\nSurplus");
    EXPECT_EQ(Japanese(Text::Lines({Text::Value(Money{5}), Text(RM_TEXT("season", "黒字"))})), "5万円\r\n黒字");
    EXPECT_TRUE(Japanese(Text()).empty());
}

TEST(TextRendering, TextsCompareByTheirJapanese) {
    // What lets a test write a refusal out in full.
    const Refusal marked{Text(RM_TEXT("game", "%1です"), Money{10}), RM_TEXT("game", "題"), 12};
    EXPECT_EQ(marked, (Refusal{"10万円です", "題", 12}));
    EXPECT_NE(marked, (Refusal{"10万円です", "", 12}));
    EXPECT_EQ(std::string("題"), RM_TEXT("game", "題"));
}

TEST(EnglishForms, Money) {
    struct Case { int32_t amount; const char* english; };
    // Below 100000000 (one 兆) amounts are written in millions. From there they are written in
    // trillions, four decimals cut down, so 123456789 gives ¥1.2345T and 1000000001 gives ¥10T.
    const Case cases[] = {
        {0, "¥0"},           {3000, "¥30M"},             {-5, "-¥0.05M"},          {150, "¥1.5M"},
        {9999, "¥99.99M"},   {10000, "¥100M"},           {12345, "¥123.45M"},      {99999999, "¥999,999.99M"},
        {100000000, "¥1T"},  {123456789, "¥1.2345T"},    {1000000000, "¥10T"},     {1000000001, "¥10T"},
        // Rounded down as the Japanese is: a debt away from zero.
        {-123456789, "-¥1.2346T"}, {INT32_MIN, "¥10T"},
    };
    // Streaming the amount names the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(EnglishMoney(c.amount), c.english) << c.amount;
}

// Amounts one under another keep millions at every size.
TEST(EnglishForms, MoneyInMillions) {
    struct Case { int32_t amount; const char* english; };
    const Case cases[] = {
        {0, "¥0"}, {5, "¥0.05M"}, {-45000, "-¥450M"}, {12345, "¥123.45M"}, {100000000, "¥1,000,000M"},
        {123456789, "¥1,234,567.89M"}, {1000000000, "¥10,000,000M"}, {INT32_MIN, "¥10,000,000M"},
    };
    // EnglishMillions never switches to trillions: 100000000 is written "¥1,000,000M".
    for (const Case& c : cases) EXPECT_EQ(EnglishMillions(c.amount), c.english) << c.amount;
    // Japanese writes them as always.
    EXPECT_EQ(Japanese(Text::Value(Money{123456789, true})), "1兆2345億円");
    // The second Money flag picks the millions form in English. The Japanese on the line above
    // drops the trailing 6789万 of 1兆2345億6789万.
    EXPECT_EQ(English(Text::Value(Money{123456789, true})), "¥1,234,567.89M");
    // A round amount without its groups of zeros, as an axis's tick.
    EXPECT_EQ(Japanese(Text::Value(Money{10000, false, true})), "1億円");
    EXPECT_EQ(Japanese(Text::Value(Money{100000000, false, true})), "1兆円");
    EXPECT_EQ(Japanese(Text::Value(Money{-12000, false, true})), "-1億2000万円");
    EXPECT_EQ(English(Text::Value(Money{100000000, false, true})), "¥1T");
}

TEST(EnglishForms, Dates) {
    // The values fit 48 weeks a year, four to a month, with 13 as April week 1 of year 1. For
    // example, 4764 − 13 = 98 × 48 + 47 gives year 99, March week 4, and 34 − 13 = 21 gives
    // September week 2.
    EXPECT_EQ(EnglishDate(13, DateForm::kPlain), "Year 1, April week 1");
    EXPECT_EQ(EnglishDate(13, DateForm::kSpaced), "Year 1, April week 1");
    EXPECT_EQ(EnglishDate(60, DateForm::kPlain), "Year 1, March week 4");
    EXPECT_EQ(EnglishDate(4764, DateForm::kYearOnItsLine), "Year 99\r\nMarch week 4");
    EXPECT_EQ(EnglishDate(34, DateForm::kMonthWeek), "September week 2");
    EXPECT_EQ(MonthWeekText(34), "9月2週");
    EXPECT_EQ(Japanese(Text::Value(Date{4764, DateForm::kYearOnItsLine})), "99年目\r\n3月4週");
}

TEST(CatalogueNames, GivenNameFirstAndTheSpecialOnesInTheirOwnSpelling) {
    // The arguments are (family, given), and the romanised form puts the given name first.
    EXPECT_EQ(RomanisedName(1, 1), "Takuya Tanaka");
    EXPECT_EQ(RomanisedName(1, 2), "Takuya Tanaka");  // 卓也 reads as 拓也
    EXPECT_EQ(RomanisedName(45, 9), "Toru Mori");     // " 森 " and " 透 ", unpadded
    EXPECT_EQ(RomanisedName(150, 151), "James");       // a foreign player has no family name
    EXPECT_EQ(RomanisedName(0, 165), "Zelcanore");
    EXPECT_EQ(RomanisedName(0, 162), "?????");

    TennisPlayer p;
    // NameNum holds the family and given numbers in that order, the same as RomanisedName's
    // arguments.
    p.NameNum = {6, 30};
    const CatalogueName n = PlayerName(p);
    EXPECT_EQ(n.japanese, "佐藤 大樹");
    EXPECT_EQ(n.romanised, "Daiki Sato");

    // The reverse lookup ignores extra spaces around and between the parts. A name it does not
    // know yields nullopt.
    EXPECT_EQ(RomanisedFromJapanese("田中 拓也"), "Takuya Tanaka");
    EXPECT_EQ(RomanisedFromJapanese(" 森   透 "), "Toru Mori");
    EXPECT_EQ(RomanisedFromJapanese(" ジェームス"), "James");
    EXPECT_EQ(RomanisedFromJapanese("山田 太郎"), std::nullopt);
}

// Every name a record can hold has a reading, written in plain letters.
TEST(CatalogueNames, EveryNameHasAReading) {
    // A reading counts as plain only when it is non-empty and every byte is below 0x80.
    auto plain = [](const std::string& r) {
        for (unsigned char c : r)
            if (c >= 0x80) return false;
        return !r.empty();
    };
    // On failure the message prints the number and its Japanese name.
    for (int f = 1; f <= 50; ++f) EXPECT_TRUE(plain(FamReading(f))) << f << " " << FamNames(f);
    for (int g = 1; g <= 66; ++g) EXPECT_TRUE(plain(FirReading(g))) << g << " " << FirNames(g);
    for (int g : {151, 152, 153, 154, 155, 156, 157, 158, 161, 162, 163, 164, 165})
        EXPECT_TRUE(plain(FirReading(g))) << g << " " << FirNames(g);
}

TEST(Languages, TheLocaleDecidesUntilThePlayerChooses) {
    struct Case { const char* locale; Language language; };
    // A locale is matched on its whole language code: "ja" gives Japanese, but "jav_ID" gives
    // English. "C", "POSIX" and the empty locale also give Japanese.
    const Case cases[] = {
        {"ja_JP.UTF-8", Language::kJapanese}, {"ja", Language::kJapanese},     {"C", Language::kJapanese},
        {"C.UTF-8", Language::kJapanese},     {"POSIX", Language::kJapanese},  {"", Language::kJapanese},
        {"en_US.UTF-8", Language::kEnglish},  {"de_DE@euro", Language::kEnglish}, {"fr", Language::kEnglish},
        {"jav_ID", Language::kEnglish},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;

    // A known "language" preference overrides the fallback. An unknown value or a missing key
    // keeps the fallback.
    EXPECT_EQ(LanguageFrom(Preferences::Parse("language=en\n"), Language::kJapanese), Language::kEnglish);
    EXPECT_EQ(LanguageFrom(Preferences::Parse("language=ja\n"), Language::kEnglish), Language::kJapanese);
    EXPECT_EQ(LanguageFrom(Preferences::Parse("language=klingon\n"), Language::kEnglish), Language::kEnglish);
    EXPECT_EQ(LanguageFrom(Preferences::Parse("sound=on\n"), Language::kJapanese), Language::kJapanese);
}

TEST(Languages, MessagesFollowLcAllThenLcMessagesThenLang) {
    // The value is optional so that a variable that was unset can be unset again, rather than left
    // set to an empty string.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The text getenv returns is copied before any setenv can replace it.
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    auto set = [](const char* all, const char* messages, const char* lang) {
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
    };
    set("", "en_GB.UTF-8", "ja_JP.UTF-8");
    // An empty LC_ALL is skipped, so LC_MESSAGES decides ahead of LANG.
    EXPECT_EQ(SystemLanguage(), Language::kEnglish);
    set("ja_JP.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8");
    // A non-empty LC_ALL wins over both other variables.
    EXPECT_EQ(SystemLanguage(), Language::kJapanese);
    set("", "", "C");
    EXPECT_EQ(SystemLanguage(), Language::kJapanese);
    set("", "", "");
    EXPECT_EQ(SystemLanguage(), Language::kJapanese);
    // Restores the saved environment so later tests see the locale they started with.
    for (const Saved& s : saved) {
        if (s.value)
            setenv(s.name, s.value->c_str(), 1);
        else
            unsetenv(s.name);
    }
}

}  // namespace
}  // namespace rm
