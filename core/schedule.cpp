/*
 * Folds absolute weeks into a 48-week year, finds each week's yearly event in kYearlyWeeks, and
 * works out when a scout request or a departure abroad is answered and whether that week comes by
 * kLastWeek. GyoziName joins these with the save's state to label a week, and EnterGame writes a
 * tournament code into the diary at weeks one year apart.
 */
#include "core/schedule.h"

#include <array>

#include "core/calendar.h"

namespace rm {

namespace {

constexpr int kScoutResultWeek = 21;    // June week 1
constexpr int kStudentReturnWeek = 25;  // July week 1

struct YearlyWeek {
    int first;
    int last;
    YearlyEvent event;
};

// Ranges are inclusive and do not overlap, so the first match YearlyEventAt finds is the only one.
constexpr std::array<YearlyWeek, 8> kYearlyWeeks{{
    {6, 6, YearlyEvent::ScoutRequest},
    {12, 12, YearlyEvent::ContractRenewal},
    {16, 16, YearlyEvent::CampChoice},
    {17, 19, YearlyEvent::Camp},
    {20, 20, YearlyEvent::CampEnds},
    {kScoutResultWeek, kScoutResultWeek, YearlyEvent::ScoutResult},
    {kStudentReturnWeek, kStudentReturnWeek, YearlyEvent::StudentReturns},
    {30, 30, YearlyEvent::StudyAbroad},
}};

// The first week after `date` that is week `weekOfYear` of its year.
int NextWeekOfYear(int date, int weekOfYear) {
    // C++ % keeps the sign, hence the fix-up: target 21 from week 30 gives -9, then 39, so 69; the
    // same week gives 0, then 48, a whole year on.
    int step = (weekOfYear - WeekOfYear(date)) % 48;
    if (step <= 0) step += 48;
    return date + step;
}

}  // namespace

// Works for any sign: 49 gives 1, 48 stays 48, 0 gives 48.
int WeekOfYear(int d) {
    int w = d;
    while (w > 48) w -= 48;
    while (w < 1) w += 48;
    return w;
}

YearlyEvent YearlyEventAt(int weekOfYear) {
    for (const YearlyWeek& y : kYearlyWeeks)
        if (weekOfYear >= y.first && weekOfYear <= y.last) return y.event;
    return YearlyEvent::None;
}

int ScoutResultWeek(int requestWeek) { return NextWeekOfYear(requestWeek, kScoutResultWeek); }

int StudentReturnWeek(int departureWeek) { return NextWeekOfYear(departureWeek, kStudentReturnWeek); }

bool ScoutResultInGame(int requestWeek) { return ScoutResultWeek(requestWeek) <= kLastWeek; }

bool StudentReturnInGame(int departureWeek) { return StudentReturnWeek(departureWeek) <= kLastWeek; }

void EnterGame(SaveData& s, int16_t date, bool custom, uint8_t matchCode) {
    int d = date;
    const int now = CurrentDate(s);
    while (d <= now) d += 48;
    // When not custom, last is d's own year, so the loop writes once; when custom, it goes on to
    // year 100 unless week 4800 is passed first.
    const int last = custom ? 100 : YearOf(d);
    int y = YearOf(d);
    while (y <= last && d <= 4800) {
        s.DiaryCell(d).Kind = matchCode;
        d += 48;
        ++y;
    }
}

Text GyoziName(const SaveData& s, int date) {
    // The season is the year of today, not of `date`.
    const int season = YearOf(CurrentDate(s));
    const TextKey none = RM_TEXT("core", "なし");
    switch (YearlyEventAt(WeekOfYear(date))) {
        case YearlyEvent::ScoutRequest:
            return season >= 2 && ScoutResultInGame(date) ? RM_TEXT("core", "スカウト依頼日") : none;
        case YearlyEvent::ContractRenewal: return RM_TEXT("core", "契約更新日");
        case YearlyEvent::CampChoice: return RM_TEXT("core", "合宿地決定");
        case YearlyEvent::Camp: return s.Wilds.Gashuku > 0 ? RM_TEXT("core", "合宿") : none;
        case YearlyEvent::ScoutResult:
            return s.SkautPlayer[0].NameNum[0] > 0 ? RM_TEXT("core", "スカウト結果発表") : none;
        case YearlyEvent::StudentReturns: return s.Ryugakusei.NameNum[0] > 0 ? RM_TEXT("core", "留学生帰国") : none;
        // One student at a time: while one is abroad (he may be waiting for a
        // place in a full team) no other can leave.
        case YearlyEvent::StudyAbroad:
            return season >= 3 && s.Ryugakusei.NameNum[0] == 0 && StudentReturnInGame(date)
                       ? RM_TEXT("core", "留学生出国")
                       : none;
        case YearlyEvent::CampEnds:
        case YearlyEvent::None: return none;
    }
    return none;
}

}  // namespace rm
