/*
 * Checks a SaveData record against the values the game itself writes and collects the results in
 * one Report. FindSaveProblems checks the top-level fields, then hands the team, coaches, games,
 * plots, diary and world to helpers that all append to that shared Report. Each finding carries
 * its text and whether it blocks play. CheckSave keeps only the texts, and IsPlayable only asks
 * whether any finding blocks. Field names are built only when a finding is added.
 */
#include "game/save_check.h"

#include <string_view>
#include <type_traits>

#include "core/calendar.h"
#include "core/money.h"
#include "grounds/building.h"
#include "grounds/court_catalogue.h"
#include "matches/match_codes.h"
#include "players/name_catalogue.h"
#include "players/team_queries.h"
#include "season/events.h"

namespace rm {
namespace {

// Stays true only while every string it reaches is empty and every number is zero. It checks
// std::array elements one by one and hands any other type back to VisitFields as a nested record,
// so one set value at any depth clears it.
class AllZeroVisitor {
public:
    bool zero = true;
    template <class T> void operator()(const char*, T& value) { Check(value); }

private:
    template <class T> void Check(T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            zero = zero && value.empty();
        } else if constexpr (std::is_arithmetic_v<T>) {
            zero = zero && value == 0;
        } else if constexpr (IsStdArray<T>) {
            for (auto& e : value) Check(e);
        } else {
            VisitFields(*this, value);
        }
    }
};

// True only when no field of the record holds a value. It is used on the element-0 slots, which
// must stay empty.
template <class R> bool AllZero(R record) {
    AllZeroVisitor v;
    VisitFields(v, record);
    return v.zero;
}

// Index("Players", 3) gives "Players(3)".
std::string Index(const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; }

// A field's name, put together only when there is something to report: the
// check runs over every slot the title window shows.
struct Field {
    std::string_view base;
    std::string_view name;
    int index = -1;

    // The dot appears only when both parts are present, and the index only when it is 0 or more.
    // For example, {"Players(3)", "Point", 2} gives "Players(3).Point(2)", and {"", "Shikin"}
    // gives "Shikin".
    std::string Text() const {
        std::string text(base);
        if (!base.empty() && !name.empty()) text += '.';
        text += name;
        if (index >= 0) text += "(" + std::to_string(index) + ")";
        return text;
    }
};

// Findings keep the order in which they were added. The two-argument Add is for findings about
// several fields, which have no single value to show.
class Report {
public:
    std::vector<SaveFinding> list;

    void Block(const Field& field, long long value, std::string_view why) { Add(field, value, why, true); }
    void Note(const Field& field, long long value, std::string_view why) { Add(field, value, why, false); }
    void Add(std::string text, bool blocksPlay) { list.push_back({std::move(text), blocksPlay}); }

    // Both ends are inclusive. With 0..255, a value of 255 passes, while 256 blocks with "level
    // outside 0..255".
    void Range(const Field& field, long long value, long long low, long long high, std::string_view what) {
        if (value < low || value > high)
            Block(field, value, std::string(what) + " outside " + std::to_string(low) + ".." + std::to_string(high));
    }
    // Any non-zero value reads as true, so only the few tests against -1 notice.
    void TruthValue(const Field& field, Flag f) {
        if (f != kFalse && f != kTrue) Note(field, f, "a truth value other than 0 or -1");
    }

private:
    void Add(const Field& field, long long value, std::string_view why, bool blocksPlay) {
        list.push_back({field.Text() + " = " + std::to_string(value) + ": " + std::string(why), blocksPlay});
    }
};

// Birth years the game can give: a new team's −29..−20, a scouted player's
// season (1..99) minus an age of 16..35. Far outside it the level-up
// threshold turns negative and skill growth never stops.
constexpr int kEarliestBirthYear = -35;
// 83 is the last season, 99, minus the youngest age, 16.
constexpr int kLatestBirthYear = 83;

// Every finding is named after `at`. Only values outside a range and a negative salary block play;
// unknown name numbers and odd positions are only noted.
void CheckPlayer(const TennisPlayer& p, const std::string& at, Report& r) {
    if (FamNames(p.NameNum[0]).empty()) r.Note({at, "NameNum", 0}, p.NameNum[0], "no family name has this number");
    if (FirNames(p.NameNum[1]).empty()) r.Note({at, "NameNum", 1}, p.NameNum[1], "no given name has this number");
    if (p.Point[0] < 0) r.Note({at, "Point", 0}, p.Point[0], "strength below 0");
    for (int i = 1; i <= 6; ++i) r.Range({at, "Point", i}, p.Point[i], 0, 255, "level");
    if (p.Point[kPosition] != 0 && p.Point[kPosition] != kNetPlayer)
        r.Note({at, "Point", kPosition}, p.Point[kPosition], "a position other than 0 or 1 (reads as a baseline player)");
    // kPromisedTalent skips the 0..100 talent range.
    if (p.Point[kTalent] != kPromisedTalent) r.Range({at, "Point", kTalent}, p.Point[kTalent], 0, 100, "talent");
    for (int i = 7; i <= 8; ++i)
        if (p.Skill[i] != 0) r.Note({at, "Skill", i}, p.Skill[i], "never used, always 0");
    r.Range({at, "PracMenu"}, p.PracMenu, 0, 6, "practice menu");
    r.Range({at, "Age"}, p.Age, kEarliestBirthYear, kLatestBirthYear, "birth year");
    if (p.PaySlary < 0) r.Block({at, "PaySlary"}, p.PaySlary, "a negative salary");
    r.Range({at, "Regular"}, p.Regular, 0, 5, "line-up number");
    r.TruthValue({at, "Breaking"}, p.Breaking);
}

// Checks each filled slot up to and including the spare slot. It then applies the team-wide rules
// over the first 20: no player after an empty slot, at least five players, and no shared line-up
// number. Scouted players and Ryugakusei are checked only when filled.
void CheckTeam(const SaveData& s, Report& r) {
    for (int i = 0; i <= kSpareSlot; ++i) {
        const TennisPlayer& p = s.Players[i];
        if (p.NameNum[0] != 0) CheckPlayer(p, Index("Players", i), r);
    }
    // Slots 0..4 filled, 5 empty and 6 filled give one blocking finding on Players(6) after the
    // empty slot 5. The break stops any further findings from this rule.
    for (int i = 0, gap = -1; i < 20; ++i) {
        if (s.Players[i].NameNum[0] == 0) {
            if (gap < 0) gap = i;
        } else if (gap >= 0) {
            r.Block({Index("Players", i), "NameNum", 0}, s.Players[i].NameNum[0],
                    "a player after the empty slot " + std::to_string(gap));
            break;
        }
    }
    // Earlier builds brought a student back into the spare slot when the team
    // was full. No rule counts him there, and the next July sends him back to
    // waiting abroad, so such a game can go on.
    if (s.Players[kSpareSlot].NameNum[0] != 0)
        r.Note({"Players(20)", "NameNum", 0}, s.Players[kSpareSlot].NameNum[0],
               "a student back from abroad in the spare slot; he waits abroad again from July");
    const int team = CountPlayers(s);
    if (team < 5) r.Add("Players: " + std::to_string(team) + " players, fewer than 5", true);
    // Number 0 is left out, so any number of players may hold it.
    for (int n = 1; n <= 5; ++n) {
        int holders = 0;
        for (int i = 0; i < 20; ++i)
            if (s.Players[i].NameNum[0] != 0 && s.Players[i].Regular == n) ++holders;
        if (holders > 1)
            r.Add("Players: " + std::to_string(holders) + " players hold line-up number " + std::to_string(n), true);
    }
    for (int i = 0; i < 5; ++i)
        if (s.SkautPlayer[i].NameNum[0] != 0) CheckPlayer(s.SkautPlayer[i], Index("SkautPlayer", i), r);
    if (s.Ryugakusei.NameNum[0] != 0) CheckPlayer(s.Ryugakusei, "Ryugakusei", r);
}

// Slot 0 must be all zero. In slots 1..10, a mismatch with the pool's fixed ability or salary is
// only noted. Any non-zero Elects counts as hired, and more than one hired coach blocks play.
void CheckCoaches(const SaveData& s, Report& r) {
    if (!AllZero(s.Coaches[0])) r.Add("Coaches(0): slot 0 stands for no coach and stays empty", false);
    int hired = 0;
    for (int i = 1; i <= 10; ++i) {
        const TennisCoach& c = s.Coaches[i];
        const std::string at = Index("Coaches", i);
        if (c.Elects != 0) ++hired;
        r.TruthValue({at, "Elects"}, c.Elects);
        if (c.Point[kCoachAbility] != CoachAbility(i))
            r.Note({at, "Point", kCoachAbility}, c.Point[kCoachAbility], "the pool's coach " + std::to_string(i) + " has ability " +
                                                     std::to_string(CoachAbility(i)));
        if (c.PaySlary != CoachSalary(i))
            r.Note({at, "PaySlary"}, c.PaySlary, "the pool's coach " + std::to_string(i) + " is paid " +
                                                     std::to_string(CoachSalary(i)));
    }
    if (hired > 1) r.Add("Coaches: " + std::to_string(hired) + " coaches hired, at most one", true);
}

void CheckGameData(const GameData& g, const std::string& at, Report& r) {
    if (g.Wins < 0) r.Note({at, "Wins"}, g.Wins, "a negative count");
    if (g.Lose < 0) r.Note({at, "Lose"}, g.Lose, "a negative count");
    if (g.Shokin < 0) r.Note({at, "Shokin"}, g.Shokin, "negative prize money");
    r.TruthValue({at, "Matchble"}, g.Matchble);
    r.TruthValue({at, "Always"}, g.Always);
}

// The kind decides how CoatCondi reads: a court's condition in 0..1000, a building site's
// progress, or 1000 for any other catalogue building. A kind with no catalogue name blocks play.
void CheckPlots(const SaveData& s, Report& r) {
    for (int i = 0; i < 9; ++i) {
        const TennisCoat& c = s.CoatData[i];
        const std::string at = Index("CoatData", i);
        // Only the kinds of the catalogue have a name.
        if (CNames(c.CoatKind).empty()) {
            r.Block({at, "CoatKind"}, c.CoatKind, "not a building kind (1, 2, 5, 6, 7, 8, 11)");
        } else if (IsCourtKind(c.CoatKind)) {
            r.Range({at, "CoatCondi"}, c.CoatCondi, 0, 1000, "court condition");
        } else if (c.CoatKind == kBuildingSite) {
            // A site blocks play when CoatCondi is negative, when the decoded kind cannot be
            // built, or when more weeks are left than CKenDay gives that kind.
            const int kind = SiteKind(c.CoatCondi);
            const int weeks = SiteWeeksLeft(c.CoatCondi);
            if (c.CoatCondi < 0 || !IsBuildableKind(kind) || weeks > CKenDay(kind))
                r.Block({at, "CoatCondi"}, c.CoatCondi, "not a building in progress (weeks left × 10 + kind)");
        } else if (c.CoatCondi != 1000) {
            r.Note({at, "CoatCondi"}, c.CoatCondi, "this building's condition stays 1000");
        }
    }
}

// Each kind of damage becomes at most one finding, however many cells it touches. That finding
// names the first cell and counts the rest. Only column 0 may hold anything.
void CheckDiary(const SaveData& s, Report& r) {
    int unknown = 0, bigRecord = 0, unusedCells = 0;
    std::string firstUnknown, firstBigRecord, firstUnused;
    auto at = [](int d) { return "Diary(" + std::to_string(d) + ", 0)"; };
    // `count++ == 0` counts every bad cell but is true only for the first one, so only that cell's
    // text is kept.
    for (int d = 0; d < kDiaryWeeks; ++d) {
        const DiaryData& cell = s.Diary[0][d];
        // Only codes of the tournament table are ever written into a week.
        if (TournamentName(cell.Kind).empty() && unknown++ == 0)
            firstUnknown = at(d) + ".Kind = " + std::to_string(cell.Kind) + ": not a match code";
        if (cell.Activates > 7 && bigRecord++ == 0)
            firstBigRecord = at(d) + ".Activates = " + std::to_string(cell.Activates) + ": a match record above 7";
    }
    for (int c = 1; c < kDiaryColumns; ++c)
        for (int d = 0; d < kDiaryWeeks; ++d) {
            const DiaryData& cell = s.Diary[c][d];
            if ((cell.Kind != 0 || cell.Activates != 0) && unusedCells++ == 0)
                firstUnused = "Diary(" + std::to_string(d) + ", " + std::to_string(c) + ") = Kind " +
                              std::to_string(cell.Kind) + ", Activates " + std::to_string(cell.Activates) +
                              ": columns 1 and 2 are never used";
        }
    // Three bad cells add " (and 2 more cells)"; a single cell adds nothing.
    auto more = [](int n) { return n > 1 ? " (and " + std::to_string(n - 1) + " more cells)" : std::string(); };
    // Only an unknown match code blocks play; the other two kinds of damage are notes.
    if (unknown) r.Add(firstUnknown + more(unknown), true);
    if (bigRecord) r.Add(firstBigRecord + more(bigRecord), false);
    if (unusedCells) r.Add(firstUnused + more(unusedCells), false);
}

// Every range here blocks play. Negative tenant spending is only noted.
void CheckWorld(const WildData& w, Report& r) {
    for (int i = 0; i < 3; ++i) r.Range({"Wilds", "Tenant", i}, w.Tenant[i], kNoTenant, kTenantKinds, "tenant kind");
    // The weeks of a game lie inside the schedule's 0..4800, so one range
    // says it for any week, in the schedule or past it.
    static_assert(kFirstWeek >= 0 && kLastWeek < kDiaryWeeks);
    r.Range({"Wilds", "DateData"}, w.DateData, kFirstWeek, kLastWeek, "week of a game");
    r.Range({"Wilds", "WeatherData"}, w.WeatherData, 0, 3, "weather");
    r.Range({"Wilds", "TimesDate"}, w.TimesDate, 0, 23, "hour");
    r.Range({"Wilds", "CoachPoint"}, w.CoachPoint, 0, 10000, "coach points");
    r.Range({"Wilds", "Gashuku"}, w.Gashuku, 0, 2, "training camp");
    if (w.TennantYuchi < 0) r.Note({"Wilds", "TennantYuchi"}, w.TennantYuchi, "negative money spent on a tenant");
}

}  // namespace

// A free slot returns before any field is read, so whatever else it holds is never a finding. The
// order of the calls below fixes the order of the findings.
std::vector<SaveFinding> FindSaveProblems(const SaveData& s) {
    Report r;
    if (s.TeamName.empty()) return r.list;

    if (s.Versions != 0) r.Note({"", "Versions"}, s.Versions, "never used, always 0");
    if (s.Shikin > kMoneyCap) r.Block({"", "Shikin"}, s.Shikin, "money above 1,000,000,000");
    if (s.Items[kNutritionDrink] != 0) r.Note({"", "Items", kNutritionDrink}, s.Items[kNutritionDrink], "item 0 is used up when bought and stays 0");
    // Protein may hold any count up to kItemOwned. Each item from kLighting to kGoldBar must be
    // exactly 0 or kItemOwned.
    if (s.Items[kProtein] > kItemOwned) r.Note({"", "Items", kProtein}, s.Items[kProtein], "protein lasts at most 4 evenings");
    for (int i = kLighting; i <= kGoldBar; ++i)
        if (s.Items[i] != 0 && s.Items[i] != kItemOwned) r.Note({"", "Items", i}, s.Items[i], "a bought item holds 4");
    r.Range({"", "Level"}, s.Level, 1, 5, "team level");

    CheckTeam(s, r);
    CheckCoaches(s, r);
    for (int i = 0; i < 6; ++i) CheckGameData(s.Games[i], Index("Games", i), r);
    CheckPlots(s, r);
    // Only element 0 is tested as a whole; sponsors 1..7 are checked for their truth values.
    if (!AllZero(s.Sponsors[0])) r.Add("Sponsors(0): element 0 is not used", false);
    for (int i = 1; i < 8; ++i) {
        const std::string at = Index("Sponsors", i);
        r.TruthValue({at, "Agreed"}, s.Sponsors[i].Agreed);
        r.TruthValue({at, "ContactBasis"}, s.Sponsors[i].ContactBasis);
        r.TruthValue({at, "ClearPromise"}, s.Sponsors[i].ClearPromise);
    }
    CheckDiary(s, r);
    CheckWorld(s.Wilds, r);
    for (int i = 0; i < 6; ++i) CheckGameData(s.Lasts.LastYD[i], Index("Lasts.LastYD", i), r);
    if (!s.CommentData[2].empty()) r.Add("CommentData(2): never used, always empty", false);
    return r.list;
}

std::vector<std::string> CheckSave(const SaveData& s) {
    std::vector<std::string> texts;
    for (auto& f : FindSaveProblems(s)) texts.push_back(std::move(f.text));
    return texts;
}

// Runs the whole check on each call. A single blocking finding makes the slot unplayable; notes
// never do.
bool IsPlayable(const SaveData& s) {
    for (const auto& f : FindSaveProblems(s))
        if (f.blocksPlay) return false;
    return true;
}

}  // namespace rm
