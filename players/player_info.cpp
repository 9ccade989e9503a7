/*
 * Builds the player grid cells, the player card and details page, the grid selection and movement
 * rules, rest toggling, and the practice report. MakePlayerCells takes the save non-const because
 * it raises any negative strength to 0 before drawing bars from it. The practice report splits
 * each saved list at every ideographic space. It romanises each name through the catalogue, with
 * an optional "(weeks)" suffix, and keeps anything it cannot parse exactly as saved.
 */
#include "players/player_info.h"

#include <algorithm>

#include "core/money.h"
#include "players/name_catalogue.h"

namespace rm {

namespace {

// The gap that ends each name of a saved report list (kReportGap of
// season/evening, which this layer cannot include).
constexpr std::string_view kGap = "\u3000";

// A whole number as the report writes it: digits only, no leading zero.
std::optional<int> ReportWeeks(std::string_view digits) {
    // Four digits at most keep the value within 9999, so the sum cannot overflow; "0" and "07" are
    // both refused because of the leading zero.
    if (digits.empty() || digits.size() > 4 || digits[0] == '0') return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // "12" gives 1 and then 1 × 10 + 2 = 12.
        n = n * 10 + (c - '0');
    }
    return n;
}

// One saved name with its gap, "田中 拓也(3)" or "田中 拓也".
Text ReportEntry(std::string_view saved, bool weeks) {
    const Text asSaved = Text::Verbatim(std::string(saved) + std::string(kGap));
    std::string_view name = saved;
    std::optional<int> w;
    if (weeks) {
        // The last parenthesis is used; "田中 拓也(3)" yields the digits "3" between it and the final
        // ")". An empty entry gives npos, so back() is never reached.
        const size_t open = saved.rfind('(');
        if (open == std::string_view::npos || saved.back() != ')') return asSaved;
        w = ReportWeeks(saved.substr(open + 1, saved.size() - open - 2));
        if (!w) return asSaved;
        name = saved.substr(0, open);
    }
    // A name the catalogue cannot read comes back as saved, gap included.
    const std::optional<std::string> reading = RomanisedFromJapanese(name);
    if (!reading) return asSaved;
    const CatalogueName n{std::string(name), *reading};
    return weeks ? Text(RM_TEXT("players", "%1(%2)　"), n, *w) : Text(RM_TEXT("players", "%1　"), n);
}

std::vector<Text> ReportEntries(const std::string& saved, bool weeks) {
    // An empty list gives the single kNoReport entry, not an empty vector.
    if (saved.empty()) return {kNoReport};
    std::vector<Text> entries;
    size_t start = 0;
    while (start < saved.size()) {
        // Two gaps in a row yield an empty entry, which comes out as a bare gap.
        const size_t end = saved.find(kGap, start);
        if (end == std::string::npos) {
            // Bytes after the last gap: not a name the evening wrote.
            entries.push_back(Text::Verbatim(saved.substr(start)));
            break;
        }
        entries.push_back(ReportEntry(std::string_view(saved).substr(start, end - start), weeks));
        // The search moves past the whole gap.
        start = end + kGap.size();
    }
    return entries;
}

}  // namespace

Rgb NameCellColour(const TennisPlayer& p) { return p.Regular != 0 ? kRegularCellColour : kBenchCellColour; }

std::array<PlayerCell, kGridSlots> MakePlayerCells(SaveData& s) {
    std::array<PlayerCell, kGridSlots> cells{};
    for (int i = 0; i < kGridSlots; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        PlayerCell& cell = cells[static_cast<size_t>(i)];
        // A zero family number marks an empty slot; empty slots still get a background colour.
        if (p.NameNum[0] != 0) {
            // Writes back to the save, so the bar width below is never negative.
            if (p.Point[kStrength] < 0) p.Point[kStrength] = 0;
            cell.occupied = true;
            cell.name = Text::Value(PlayerName(p));
            // Five pixels per point: a skill of 12 draws a 60-pixel limit bar.
            cell.maxStrengthWidth = std::max<int32_t>(0, p.Skill[kStrength] * 5);
            cell.strengthWidth = p.Point[kStrength] * 5;
            cell.strengthColour = p.Point[kStrength] < kStrengthLowBelow ? kStrengthLowColour : kStrengthColour;
            cell.resting = p.Breaking != 0;
        }
        cell.background = NameCellColour(p);
    }
    return cells;
}

PlayerCardTexts PlayerCard(const SaveData& s, int slot) {
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    const bool injured = p.Trouble != 0;
    PlayerCardTexts t;
    // Slots are shown numbered from 1.
    t.heading = Text(RM_TEXT("players", "No.%1　%2"), slot + 1, PlayerName(p));
    t.position = PositionName(p.Point[kPosition]);
    // The card says healthy where the grid's state says normal; both say injured when Trouble is
    // set.
    t.state = injured ? RM_TEXT("players", "状態　ケガ") : RM_TEXT("players", "状態　健康");
    t.gridState = injured ? RM_TEXT("players", "状態　ケガ") : RM_TEXT("players", "状態　普通");
    t.years = Text(RM_TEXT("players", "%1歳"), PlayerAge(s, slot));
    t.age = Text(RM_TEXT("players", "年齢 %1歳"), PlayerAge(s, slot));
    t.salary = Text(RM_TEXT("players", "年俸 %1"), Money{p.PaySlary});
    // Levels and grades are stored from index 0 for kFirstAbility.
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        const size_t k = static_cast<size_t>(j - kFirstAbility);
        t.levels[k] = PlayerRating(p, j);
        t.grades[k] = SkillGrade(t.levels[k]);
    }
    for (int m = kRatingServe; m <= kRatingTenacity; ++m)
        t.matchGrades[static_cast<size_t>(m - kRatingServe)] = SkillGrade(PlayerRating(p, m));
    return t;
}

// A negative index selects nothing; an index past the last player keeps the current selection.
GridSelection GridSelectionOf(const SaveData& s, int i) {
    if (i < 0) return GridSelection::Nothing;
    return i < CountPlayers(s) ? GridSelection::Select : GridSelection::KeepSelection;
}

// With 5 players, selection 7 becomes 4; with no players it is 0.
int KeptGridSelection(const SaveData& s, int selected) {
    const int n = CountPlayers(s);
    return selected >= 0 && selected < n ? selected : std::max(n - 1, 0);
}

// Left and right move by five, one column of the grid; the result is not range-checked here, and
// GridSelectionOf decides what it means.
int GridMoveTarget(int selected, GridMove move) {
    switch (move) {
        case GridMove::Up: return selected - 1;
        case GridMove::Down: return selected + 1;
        case GridMove::Left: return selected - 5;
        case GridMove::Right: return selected + 5;
    }
    return selected;
}

Verdict CanToggleRest(const SaveData& s, int slot) {
    // Checks the kMaxPlayers bound and a named slot, not CountPlayers.
    if (slot < 0 || slot >= kMaxPlayers || s.Players[static_cast<size_t>(slot)].NameNum[0] == 0)
        return Greyed(RM_TEXT("players", "選手がいません"));
    return std::nullopt;
}

bool ToggleRest(SaveData& s, int slot) {
    if (CanToggleRest(s, slot)) return false;
    Flag& b = s.Players[static_cast<size_t>(slot)].Breaking;
    b = b != 0 ? kFalse : kTrue;
    return true;
}

// Only the first CountPlayers slots are set to rest.
void RestEveryone(SaveData& s) {
    const int n = CountPlayers(s);
    for (int i = 0; i < n; ++i) s.Players[static_cast<size_t>(i)].Breaking = kTrue;
}

// With no players the slot is 0.
int16_t DetailsSlot(const SaveData& s, int wanted) {
    const int last = std::max(0, CountPlayers(s) - 1);
    return static_cast<int16_t>(std::clamp(wanted, 0, last));
}

PlayerDetails DetailsOf(const SaveData& s, int slot) {
    PlayerDetails d;
    d.slot = DetailsSlot(s, slot);
    const TennisPlayer& p = s.Players[static_cast<size_t>(d.slot)];
    d.card = PlayerCard(s, d.slot);
    // The details bar draws half a pixel per point, rounded by Nearest: 24 points give 12 pixels.
    d.strengthWidth = std::max(0, Nearest(p.Point[kStrength] / 2.0));
    // The limit is an x position, offset by kStrengthBarLeft, while the strength bar is a width.
    d.strengthMaxX = std::max(0, Nearest(p.Skill[kStrength] / 2.0)) + kStrengthBarLeft;
    d.restCaption = p.Breaking != 0 ? RM_TEXT("players", "練習させる") : RM_TEXT("players", "休ませる");
    d.previousEnabled = d.slot > 0;
    // With no players, both stepping buttons are disabled.
    d.nextEnabled = d.slot < CountPlayers(s) - 1;
    return d;
}

PracticeReport MakePracticeReport(const SaveData& s) {
    PracticeReport r;
    // Injured entries carry their weeks in parentheses; improved ones do not.
    r.injured = ReportEntries(s.CommentData[0], true);
    r.improved = ReportEntries(s.CommentData[1], false);
    const TennisCoach& coach = s.Coaches[static_cast<size_t>(HiredCoach(s))];
    r.coachName = Text::Value(CoachName(coach));
    r.coachGrade = SkillGrade(coach.Point[kCoachAbility]);
    r.coachPoints = Text(RM_TEXT("players", "%1P"), s.Wilds.CoachPoint);
    return r;
}

}  // namespace rm
