/*
 * Tests the sponsor catalogue: lookups by sponsor number 1 to 7, the codes passed to
 * ApplySponsorWin that make sponsors available or mark a contracted sponsor's condition, the
 * sponsor 7 takeover, and the announcement, year-end account, window state and April-only contract
 * built on those flags. Every test that needs a screen uses RecordingScreen, so a test can check
 * the exact text, caption and font size the player saw and script the yes/no answer. Each test
 * starts from a fresh SaveData or Game, so no flag carries over between tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "office/sponsor_catalogue.h"
#include "support/week.h"

namespace rm {
namespace {

// Keeps every message and question in order as Japanese() text, so tests can compare plain strings
// and count calls. Every question gets the current answer.
class RecordingScreen : public Screen {
public:
    void ShowMessage(const Text& text, const Text& caption, int fontSize) override {
        said.push_back({Japanese(text), Japanese(caption), fontSize});
    }
    bool AskYesNo(const Text& text, const Text& caption, int fontSize) override {
        asked.push_back({Japanese(text), Japanese(caption), fontSize});
        return answer;
    }
    struct Line { std::string text, caption; int size; };
    std::vector<Line> said, asked;
    // Starts as yes; a test sets it to false to decline the next question.
    bool answer = true;
};

// Checks entries 1, 6 and 7 by content. Every number outside 1 to 7 (0, 8 and -1 here) must give
// empty strings and zero amounts rather than reading past the table.
TEST(SponsorCatalogue, TableEnds) {
    EXPECT_EQ(SName(1), "東京電器");
    EXPECT_EQ(SSalaly(1), 2000);
    EXPECT_EQ(SPenalty(1), 0);
    EXPECT_EQ(SJoken(1), "地区大会ベスト４");
    EXPECT_EQ(SZyoushu(1), "なし");
    EXPECT_EQ(SName(6), "ヴェクソ工房");
    EXPECT_EQ(SPenalty(6), 10000);
    EXPECT_EQ(SZyoushu(6), "全国大会ベスト４");
    EXPECT_EQ(SName(7), "ゼルカノーレ");
    EXPECT_EQ(SSalaly(7), 2000000);
    EXPECT_EQ(SJoken(7), "？？？");
    for (int n : {0, 8, -1}) {
        EXPECT_EQ(SName(n), "") << n;
        EXPECT_EQ(SSalaly(n), 0) << n;
        EXPECT_EQ(SPenalty(n), 0) << n;
        EXPECT_EQ(SJoken(n), "") << n;
        EXPECT_EQ(SZyoushu(n), "") << n;
    }
}

// Each listed code opens exactly one sponsor by setting its ContactBasis; for example code 24
// opens sponsor 3. The other codes open none. A second call with the same code must report nothing
// new, because the sponsor is already available.
TEST(SponsorCatalogue, WinsOpenSponsorsOnce) {
    struct Case { int code; int opened; };
    const Case cases[] = {{11, 1}, {16, 1}, {22, 2}, {24, 3}, {32, 4}, {34, 5}, {43, 6}, {45, 7},
                          {10, 0}, {12, 0}, {42, 0}, {44, 0}, {5, 0}, {99, 0}};
    for (const auto& c : cases) {
        SaveData s;
        const SponsorWinNews first = ApplySponsorWin(s, c.code);
        EXPECT_EQ(first.newlyAvailable, c.opened != 0) << c.code;
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(s.Sponsors[n].ContactBasis != 0, n == c.opened) << c.code << " sponsor " << n;
        EXPECT_FALSE(ApplySponsorWin(s, c.code).newlyAvailable) << c.code;
    }
}

// The same codes also record a met condition (ClearPromise) for another sponsor, but only while
// that sponsor's Agreed is set. Code 11, for example, opens sponsor 1 and also marks sponsor 4.
TEST(SponsorCatalogue, StandingConditionOnlyWhileContracted) {
    struct Case { int code; int kept; };
    const Case cases[] = {{11, 4}, {16, 4}, {22, 5}, {32, 6}, {42, 7}};
    for (const auto& c : cases) {
        SaveData s;
        ApplySponsorWin(s, c.code);
        EXPECT_FALSE(s.Sponsors[c.kept].ClearPromise) << c.code;  // not under contract
        s.Sponsors[c.kept].Agreed = kTrue;
        ApplySponsorWin(s, c.code);
        EXPECT_TRUE(s.Sponsors[c.kept].ClearPromise) << c.code;
    }
}

// Code 7 makes sponsor 7 replace every contract on sponsors 1 to 6 while keeping their
// ContactBasis. Once sponsor 7 holds the contract, a repeated code 7 reports no arrival and leaves
// other flags as they are.
TEST(SponsorCatalogue, HiddenSponsorReplacesOthersOnce) {
    SaveData s;
    s.Sponsors[2].Agreed = kTrue;
    s.Sponsors[5].Agreed = kTrue;
    s.Sponsors[5].ContactBasis = kTrue;
    EXPECT_TRUE(ApplySponsorWin(s, 7).hiddenArrived);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(s.Sponsors[n].Agreed) << n;
    EXPECT_EQ(s.Sponsors[7].Agreed, kTrue);
    EXPECT_TRUE(s.Sponsors[5].ContactBasis);  // availability survives

    s.Sponsors[3].Agreed = kTrue;  // cannot happen through the office, but must stay untouched
    EXPECT_FALSE(ApplySponsorWin(s, 7).hiddenArrived);
    EXPECT_TRUE(s.Sponsors[3].Agreed);
}

// The second code 11 opens nothing, so it shows nothing; exactly two messages appear, one for each
// change.
TEST(SponsorCatalogue, AnnouncesWhatChanged) {
    RecordingScreen screen;
    Game g(screen, 1);
    AnnounceSponsorWin(g, 11);
    AnnounceSponsorWin(g, 11);
    AnnounceSponsorWin(g, 7);
    ASSERT_EQ(screen.said.size(), 2u);
    EXPECT_EQ(screen.said[0].text, "契約できるスポンサーが増えました！");
    EXPECT_EQ(screen.said[1].text, "スポンサーにゼルカノーレがつきました");
    EXPECT_EQ(screen.said[1].caption, "おめでとうございます！");
    EXPECT_EQ(screen.said[1].size, 12);
}

// Contracted sponsors are 1, 4, 5 and 7. The first value is the amount paid, the second the amount
// fined. Sponsors 1 and 7 have SPenalty 0 and are paid regardless; 4 met its condition and pays
// 10000; 5 did not and is fined 5000. After the conditions are cleared, 4 turns from 10000 paid
// into a 1000 fine.
TEST(SponsorCatalogue, YearEndPaysOrFines) {
    SaveData s;
    for (int n : {1, 4, 5, 7}) s.Sponsors[n].Agreed = kTrue;
    s.Sponsors[4].ClearPromise = kTrue;  // met: pays
    s.Sponsors[6].ClearPromise = kTrue;  // met but not contracted: nothing
    // 5 missed its condition: fined, not paid. 1 and 7 have no fine: always pay.
    EXPECT_EQ(SponsorYearEndAccount(s), (SponsorAccount{2000 + 10000 + 2000000, 5000}));
    ClearSponsorPromises(s);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(s.Sponsors[n].ClearPromise) << n;
    EXPECT_EQ(SponsorYearEndAccount(s), (SponsorAccount{2000 + 2000000, 1000 + 5000}));
    EXPECT_EQ(SponsorYearEndAccount(SaveData{}), SponsorAccount{});
}

// The mark goes from empty to "可" once ContactBasis is set, then to "済" once Agreed is set. An
// empty result from CanContractSponsor means the contract may go ahead; for the other states and
// for numbers outside 1 to 7, Offered is false.
TEST(SponsorCatalogue, WindowStateOfASponsor) {
    SaveData s;
    s.Wilds.DateData = test::Week(1, 4, 1);
    EXPECT_EQ(SponsorMark(s, 3), "");
    EXPECT_FALSE(Offered(CanContractSponsor(s, 3)));
    EXPECT_EQ(SponsorWindowCaption(s, 3), "スポンサー選択-契約条件を満たしていません");
    s.Sponsors[3].ContactBasis = kTrue;
    EXPECT_EQ(SponsorMark(s, 3), "可");
    EXPECT_FALSE(CanContractSponsor(s, 3).has_value());
    EXPECT_EQ(SponsorWindowCaption(s, 3), "スポンサー選択-契約条件を満たしています");
    s.Sponsors[3].Agreed = kTrue;
    EXPECT_EQ(SponsorMark(s, 3), "済");
    EXPECT_EQ(SponsorMarks(), (std::vector<Text>{"済", "可"}));
    EXPECT_FALSE(Offered(CanContractSponsor(s, 3)));
    EXPECT_FALSE(Offered(CanContractSponsor(s, 0)));
    EXPECT_FALSE(Offered(CanContractSponsor(s, 8)));
}

// Outside April the game only shows a message: it asks nothing and changes nothing. In April the
// question decides the outcome, and only a yes sets Agreed and returns true.
TEST(SponsorCatalogue, ContractOnlyInAprilAfterYes) {
    RecordingScreen screen;
    Game g(screen, 1);
    g.Saves.Sponsors[2].ContactBasis = kTrue;

    g.Saves.Wilds.DateData = test::Week(1, 5, 1);
    EXPECT_FALSE(ContractSponsor(g, 2));
    ASSERT_EQ(screen.said.size(), 1u);
    EXPECT_EQ(screen.said[0].text, "スポンサー契約・変更は４月のみです");
    EXPECT_TRUE(screen.asked.empty());
    EXPECT_FALSE(g.Saves.Sponsors[2].Agreed);

    g.Saves.Wilds.DateData = test::Week(2, 4, 4);
    screen.answer = false;
    EXPECT_FALSE(ContractSponsor(g, 2));
    EXPECT_FALSE(g.Saves.Sponsors[2].Agreed);
    screen.answer = true;
    EXPECT_TRUE(ContractSponsor(g, 2));
    EXPECT_EQ(g.Saves.Sponsors[2].Agreed, kTrue);
    ASSERT_EQ(screen.asked.size(), 2u);
    // The question names the sponsor over three CRLF-separated lines.
    EXPECT_EQ(screen.asked[1].text, "山岡自動車\r\nと契約します。\r\nよろしいですか？");
    EXPECT_EQ(screen.asked[1].size, 14);
}

}  // namespace
}  // namespace rm
