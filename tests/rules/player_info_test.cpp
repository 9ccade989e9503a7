/*
 * Checks the player screens' rules through their pure functions: radar-chart geometry, the grid of
 * player cells and its keypad moves, the summary and detail cards, rest marks, the evening
 * practice report and the hidden key commands. Most tests build a save with Team, change a few
 * fields of one player, and compare the texts, widths and flags that the functions derive from it.
 * The hidden-command tests instead drive a HiddenCommands object key by key against a Game on a
 * scripted screen, so its armed state carries from one press to the next.
 */
#include <gtest/gtest.h>

#include "core/money.h"
#include "players/hidden_commands.h"
#include "players/player_info.h"
#include "players/radar_chart.h"
#include "scripted_screen.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

// A team of n players in slots 0..n-1, the first five in the line-up.
SaveData Team(int n) {
    SaveData s;
    s.Wilds.DateData = test::Week(1, 4, 1);
    test::BuildTeam(s, {.players = n, .age = -17, .salary = 3000});  // 18 years old in season 1
    // Every built player gets the same strength, so cell and detail values differ only where a
    // test overrides them.
    for (int i = 0; i < n; ++i) s.Players[static_cast<size_t>(i)].Point[kStrength] = 150;  // of 200
    return s;
}

// Level 250 is the frame's reach: at 3.8 units a level it lies 950 units from the centre, so every
// full corner must land on the frame corner.
TEST(RadarChart, LevelsOf250TouchTheFrameAndZeroCollapses) {
    const auto full = RadarCorners({250, 250, 250, 250, 250, 250});
    const auto frame = RadarFrameCorners();
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(full[k].x, frame[k].x, 1e-3) << k;
        EXPECT_NEAR(full[k].y, frame[k].y, 1e-3) << k;
    }
    for (const RadarPoint& p : RadarCorners({0, 0, 0, 0, 0, 0})) EXPECT_EQ(p, (RadarPoint{1200, 1200}));
}

TEST(RadarChart, EachAxisHasItsOwnDirection) {
    // stamina up, power upper right, technique lower right, agility down,
    // shot lower left, volley upper left; one level is 3.8 units.
    const auto c = RadarCorners({10, 20, 30, 40, 50, 60});
    // Corner k carries the level of axis k+1, wrapping, so corner 5 shows the first level: 10 ×
    // 3.8 = 38 straight up from the centre at 1200.
    EXPECT_DOUBLE_EQ(c[5].x, 1200);
    EXPECT_NEAR(c[5].y, 1200 - 38, 1e-4);
    // Slanted axes split a level into cos 30° across and one half up or down: level 20 gives 20 ×
    // 0.5 × 3.8 = 38 upward here.
    EXPECT_NEAR(c[0].x, 1200 + 20 * kRadarCos30 * 3.8, 1e-4);
    EXPECT_NEAR(c[0].y, 1200 - 38, 1e-4);
    EXPECT_NEAR(c[1].x, 1200 + 30 * kRadarCos30 * 3.8, 1e-4);
    EXPECT_NEAR(c[1].y, 1200 + 57, 1e-4);
    // Level 40 points straight down: 40 × 3.8 = 152.
    EXPECT_NEAR(c[2].y, 1200 + 152, 1e-4);
    EXPECT_NEAR(c[3].x, 1200 - 50 * kRadarCos30 * 3.8, 1e-4);
    EXPECT_NEAR(c[3].y, 1200 + 95, 1e-4);
    EXPECT_NEAR(c[4].x, 1200 - 60 * kRadarCos30 * 3.8, 1e-4);
    EXPECT_NEAR(c[4].y, 1200 - 114, 1e-4);
    // The highest level pokes just outside the frame.
    EXPECT_LT(RadarCorners({255, 0, 0, 0, 0, 0})[5].y, 1200 - kRadarRadius);
}

// The grid bar is five units per strength point, so 30 gives 150 and the 200 maximum gives 1000;
// the low colour covers 30 and below, and 31 already has the normal colour.
TEST(PlayerGrid, StrengthBarColourAndNegativeStrength) {
    SaveData s = Team(6);
    s.Players[0].Point[0] = 30;
    s.Players[1].Point[0] = 31;
    s.Players[2].Point[0] = -7;
    const auto cells = MakePlayerCells(s);
    EXPECT_EQ(cells[0].strengthColour, kStrengthLowColour);
    EXPECT_EQ(cells[0].strengthWidth, 150);
    EXPECT_EQ(cells[1].strengthColour, kStrengthColour);
    EXPECT_EQ(cells[1].maxStrengthWidth, 1000);
    // Shown and stored as 0.
    EXPECT_EQ(cells[2].strengthWidth, 0);
    EXPECT_EQ(cells[2].strengthColour, kStrengthLowColour);
    // Making the cells clamps a negative strength in the save itself, not just in the shown cell.
    EXPECT_EQ(s.Players[2].Point[0], 0);
}

// Team puts line-up marks on the first five players, so slots 0 to 4 get the regular background
// and slot 5 gets the bench one.
TEST(PlayerGrid, NamesRestMarksRegularsAndEmptySlots) {
    SaveData s = Team(6);
    s.Players[5].Breaking = kTrue;
    s.Players[19].Regular = 3;  // a damaged line-up still colours its cell
    const auto cells = MakePlayerCells(s);
    EXPECT_EQ(cells[0].name, PlayerFullName(s, 0));
    EXPECT_EQ(cells[4].background, kRegularCellColour);
    EXPECT_EQ(cells[5].background, kBenchCellColour);
    EXPECT_TRUE(cells[5].resting);
    EXPECT_FALSE(cells[4].resting);
    EXPECT_FALSE(cells[6].occupied);
    EXPECT_EQ(cells[6].name, "");
    EXPECT_EQ(cells[19].background, kRegularCellColour);
}

// Slots form columns of five, so Down from 4 goes to 5 and Left from 7 goes to 2. A target past
// the last player keeps the current selection, and a target off the grid's edge selects nothing.
TEST(PlayerGrid, SelectionAndKeypadMoves) {
    const SaveData s = Team(20);
    struct Case { int from; GridMove move; GridSelection want; };
    const Case cases[] = {
        {17, GridMove::Right, GridSelection::KeepSelection},  // 22 is beyond the players
        {0, GridMove::Up, GridSelection::Nothing},
        {0, GridMove::Left, GridSelection::Nothing},
        {19, GridMove::Down, GridSelection::KeepSelection},
        {4, GridMove::Down, GridSelection::Select},  // top of the next column
        {7, GridMove::Left, GridSelection::Select},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridSelectionOf(s, GridMoveTarget(c.from, c.move)), c.want) << c.from;
    EXPECT_EQ(GridMoveTarget(4, GridMove::Down), 5);
    EXPECT_EQ(GridMoveTarget(7, GridMove::Left), 2);
    // With six players, slot 6 lies on the grid but holds no one, so moving there keeps the old
    // selection.
    EXPECT_EQ(GridSelectionOf(Team(6), 6), GridSelection::KeepSelection);
}

// Player 1 is injured through Trouble 3 and gets the other position through Point 7 set to 1. Its
// salary is large enough to need the larger money unit.
TEST(PlayerGrid, SummaryTexts) {
    SaveData s = Team(6);
    s.Players[1].Trouble = 3;
    s.Players[1].Point[7] = 1;
    s.Players[1].PaySlary = 12345;
    const PlayerCardTexts healthy = PlayerCard(s, 0);
    EXPECT_EQ(healthy.gridState, "状態　普通");
    EXPECT_EQ(healthy.position, "後衛");
    // Salaries are stored in units of 万 yen, so 3000 prints as it is.
    EXPECT_EQ(healthy.salary, "年俸 3000万円");
    EXPECT_EQ(healthy.years, "18歳");
    EXPECT_EQ(healthy.levels, (AbilityLevels{100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(healthy.matchGrades, (std::array<std::string, 3>{"D", "D", "D"}));
    const PlayerCardTexts injured = PlayerCard(s, 1);
    EXPECT_EQ(injured.gridState, "状態　ケガ");
    EXPECT_EQ(injured.position, "前衛");
    // 12345 splits at 10000 into 1 億 and 2345 万.
    EXPECT_EQ(injured.salary, "年俸 1億2345万円");
    // Injury lowers the match ratings: 102 × 0.6 = 61.
    EXPECT_EQ(injured.matchGrades[0], "E");
}

TEST(Rest, ToggleAndEveryone) {
    SaveData s = Team(6);
    // Toggling twice returns the mark to kFalse, the stored value for not resting.
    ToggleRest(s, 2);
    EXPECT_EQ(s.Players[2].Breaking, kTrue);
    ToggleRest(s, 2);
    EXPECT_EQ(s.Players[2].Breaking, kFalse);
    s.Players[3].Breaking = 1;  // any non-zero mark is a rest mark
    ToggleRest(s, 3);
    EXPECT_EQ(s.Players[3].Breaking, kFalse);

    // Only a player can rest: an empty slot is refused and stays unmarked.
    EXPECT_NE(CanToggleRest(s, 6), std::nullopt);
    EXPECT_FALSE(ToggleRest(s, 6));
    EXPECT_EQ(s.Players[6].Breaking, kFalse);
    // Slot 20 exists in the array, as the check below shows, but it is refused just like -1.
    EXPECT_FALSE(ToggleRest(s, -1));
    EXPECT_FALSE(ToggleRest(s, 20));

    // RestEveryone marks only occupied slots, so the empty slot 6 and the spare slot 20 stay
    // unmarked.
    RestEveryone(s);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Players[static_cast<size_t>(i)].Breaking, kTrue) << i;
    EXPECT_EQ(s.Players[6].Breaking, kFalse);
    EXPECT_EQ(s.Players[20].Breaking, kFalse);
}

// Player 5 is injured and resting and gets top values in one level and one skill, in contrast with
// player 0 at the Team defaults.
TEST(Details, TextsBarsAndArrows) {
    SaveData s = Team(6);
    s.Players[5].Trouble = 2;
    s.Players[5].Breaking = kTrue;
    s.Players[5].Point[0] = 141;
    s.Players[5].Point[3] = 250;
    s.Players[5].Skill[0] = 250;

    const PlayerDetails first = DetailsOf(s, 0);
    EXPECT_EQ(first.card.heading, "No.1　" + PlayerFullName(s, 0));
    EXPECT_EQ(first.card.state, "状態　健康");
    EXPECT_EQ(first.card.age, "年齢 18歳");
    // The rest button's caption names the opposite of the current mark: rest for a player who
    // practises, practise for a player who rests.
    EXPECT_EQ(first.restCaption, "休ませる");
    // Previous is off on the first slot, and next is off on the last occupied slot, which is slot
    // 5 in a team of six.
    EXPECT_FALSE(first.previousEnabled);
    EXPECT_TRUE(first.nextEnabled);
    // The details bar is half a unit per strength point: 150 gives 75, and the 141 below gives
    // 70.5.
    EXPECT_EQ(first.strengthWidth, 75);
    EXPECT_EQ(first.strengthMaxX, 118);

    const PlayerDetails last = DetailsOf(s, 5);
    EXPECT_EQ(last.card.heading, "No.6　" + PlayerFullName(s, 5));
    EXPECT_EQ(last.card.state, "状態　ケガ");
    EXPECT_EQ(last.restCaption, "練習させる");
    EXPECT_TRUE(last.previousEnabled);
    EXPECT_FALSE(last.nextEnabled);
    EXPECT_EQ(last.strengthWidth, 70);  // 70.5 to the even neighbour
    EXPECT_EQ(last.strengthMaxX, 143);
    // Skill 0 at 250 shows as the third level with the top grade.
    EXPECT_EQ(last.card.levels[2], 250);
    EXPECT_EQ(last.card.grades[2], "S");
    EXPECT_EQ(last.card.grades[0], "D");

    const PlayerDetails middle = DetailsOf(s, 3);
    EXPECT_TRUE(middle.previousEnabled);
    EXPECT_TRUE(middle.nextEnabled);
}

TEST(Details, SlotBeyondAShrunkTeamShowsTheLastPlayer) {
    // The details window kept slot 7 open while the team fell to six players:
    // without the clamp "→" would stay enabled and walk off the player array.
    SaveData s = Team(6);
    const PlayerDetails d = DetailsOf(s, 7);
    EXPECT_EQ(d.slot, 5);
    EXPECT_FALSE(d.nextEnabled);
    // A negative slot clamps up to the first player.
    EXPECT_EQ(DetailsSlot(s, -1), 0);
}

// A report list as the window lays it out in Japanese: its entries one after another.
std::string Joined(const std::vector<Text>& entries) {
    // Japanese renders each entry, so a whole list can be compared as one string against the saved
    // text.
    std::string out;
    for (const Text& e : entries) out += Japanese(e);
    return out;
}

// An empty saved list shows a single no-report entry. With no coach the report uses an empty coach
// record, whose name is one space and whose grade is F.
TEST(PracticeReportTexts, EmptyListsCoachAndPoints) {
    SaveData s = Team(6);
    s.Wilds.CoachPoint = 12;
    PracticeReport r = MakePracticeReport(s);
    EXPECT_EQ(Joined(r.injured), "報告はありません");
    EXPECT_EQ(Joined(r.improved), "報告はありません");
    EXPECT_EQ(r.coachPoints, "12P");
    EXPECT_EQ(r.coachName, " ");  // no coach: the empty record's name
    EXPECT_EQ(r.coachGrade, "F");

    // CommentData 0 holds the injured list and CommentData 1 the improved list, and each entry
    // ends in an ideographic space.
    s.CommentData[0] = "田中 拓也(3)　";
    s.CommentData[1] = "鈴木 正平　";
    // Fills coach slot 4 with a record that ends in kTrue and has 170 in its second group, and the
    // report then shows that coach with grade B.
    s.Coaches[4] = {{3, 4}, {0, 170, 0}, {}, 10000, kTrue};
    r = MakePracticeReport(s);
    EXPECT_EQ(Joined(r.injured), "田中 拓也(3)　");
    EXPECT_EQ(Joined(r.improved), "鈴木 正平　");
    EXPECT_EQ(r.coachName, "鈴木 正平");
    EXPECT_EQ(r.coachGrade, "B");
}

// Whatever the saved bytes, rendering the entries in Japanese must give them back unchanged,
// whether or not the parser recognised each entry.
TEST(PracticeReportTexts, EntriesReadInJapaneseExactlyAsSaved) {
    SaveData s = Team(6);
    // Names of the catalogue, one-character names with their padding, a
    // foreign player; then bytes the evening never writes.
    const std::string lists[] = {
        "田中 拓也(3)　鈴木 徹雄(12)　",
        " 森   透 (1)　 ジェームス(2)　",
        "山田 太郎(3)　",
        "田中 拓也(03)　田中 拓也()　田中 拓也(3　(3)　",
        "　　田中 拓也",
        "\xff\xfe(1)　\xe3\x80",
    };
    // Both lists get the same text, so the injured parser and the improved parser are held to the
    // same rule.
    for (const std::string& saved : lists) {
        s.CommentData[0] = saved;
        s.CommentData[1] = saved;
        const PracticeReport r = MakePracticeReport(s);
        EXPECT_EQ(Joined(r.injured), saved);
        EXPECT_EQ(Joined(r.improved), saved);
    }
    s.CommentData[0] = "田中 拓也(3)　山田 太郎(3)　";
    const PracticeReport r = MakePracticeReport(s);
    ASSERT_EQ(r.injured.size(), 2u);
    // The first name is recognised and marked for rendering anew; the second is not read as a
    // catalogue entry and is kept verbatim.
    EXPECT_TRUE(r.injured[0].Marked() && !r.injured[0].IsVerbatim());  // read anew in every language
    EXPECT_TRUE(r.injured[1].IsVerbatim());                             // shown as saved
}

TEST(HiddenCommandsTest, SequenceArmsAndOtherKeysDisarm) {
    constexpr int kOther = 'Q', kPad = HiddenCommands::kKeypadMove;
    const char a = HiddenCommands::kSequence[0], b = HiddenCommands::kSequence[1],
               c = HiddenCommands::kSequence[2];
    struct Case { std::vector<int> keys; bool armed; };
    const Case cases[] = {
        {{a, b, c}, true},
        {{a, kPad, b, 'I', 'S', c}, true},  // keypad, I and S keep the stages
        {{b, a, c}, false},                 // out of order
        {{a, b, kOther, c}, false},         // another key clears every stage
        {{a, b, c, kOther}, false},
        {{a, a, b, b, c}, true},
        {{c, b, a}, false},
    };
    for (const Case& k : cases) {
        test::ScriptedScreen screen;
        // Each case gets a fresh Game and HiddenCommands, so no stage carries over from one key
        // list to the next.
        Game g(screen, 1);
        HiddenCommands h;
        for (int key : k.keys) h.Press(g, key);
        // The key count labels a failing case.
        EXPECT_EQ(h.Armed(), k.armed) << k.keys.size();
    }
}

TEST(HiddenCommandsTest, ArmedCommandsChangeDateAndMoney) {
    test::ScriptedScreen screen;
    Game g(screen, 1);
    g.Saves.Wilds.DateData = 200;
    g.Saves.Shikin = 500;
    HiddenCommands h;
    h.Press(g, 'I');
    h.Press(g, 'S');
    EXPECT_EQ(g.Saves.Wilds.DateData, 200);  // unarmed: nothing
    EXPECT_TRUE(screen.messages.empty());

    // Pressing the three keys of kSequence arms the commands, and they stay armed across later
    // presses.
    for (char k : HiddenCommands::kSequence) h.Press(g, k);
    h.Press(g, 'I');
    EXPECT_EQ(g.Saves.Wilds.DateData, 13);
    h.Press(g, 'S');
    EXPECT_EQ(g.Saves.Wilds.DateData, 35);
    EXPECT_EQ(g.Saves.Shikin, 1000500);
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[0].text, "OK");
    EXPECT_EQ(screen.messages[1].text, "OKs");
    // Both confirmations use an empty caption and font size 14.
    for (const auto& m : screen.messages) {
        EXPECT_EQ(m.caption, "");
        EXPECT_EQ(m.fontSize, 14);
    }
    g.Saves.Shikin = 999999000;
    // The sum is held at kMoneyCap instead of growing past it.
    h.Press(g, 'S');  // still armed; the balance stops at the cap
    EXPECT_EQ(g.Saves.Shikin, kMoneyCap);
}

}  // namespace
}  // namespace rm
