/*
 * Works on a 48-week year: it folds dates into weeks 1..48, writes a match code into one week of
 * the coming years, and names the yearly event due on a date.
 */
#include "season/schedule.h"

#include "core/calendar.h"

namespace rm {

int WeekOfYear(int d) {
    // Folds any date into 1..48 in either direction: 50 gives 2, and 0 gives 48.
    int w = d;
    while (w > 48) w -= 48;
    while (w < 1) w += 48;
    return w;
}

void EnterGame(SaveData& s, int16_t date, bool custom, uint8_t matchCode) {
    int d = date;
    const int now = CurrentDate(s);
    while (d <= now) d += 48;
    const int last = custom ? 100 : YearOf(d);
    int y = YearOf(d);
    while (y <= last && d <= 4800) {
        s.DiaryCell(d).Kind = matchCode;
        d += 48;
        ++y;
    }
}

std::string GyoziName(const SaveData& s, int date) {
    const int season = YearOf(CurrentDate(s));
    switch (WeekOfYear(date)) {
        case 6: return season >= 2 ? "スカウト依頼日" : "なし";
        case 12: return "契約更新日";
        case 16: return "合宿地決定";
        case 17: case 18: case 19: return s.Wilds.Gashuku > 0 ? "合宿" : "なし";
        case 21: return s.SkautPlayer[0].NameNum[0] > 0 ? "スカウト結果発表" : "なし";
        case 25: return s.Ryugakusei.NameNum[0] > 0 ? "留学生帰国" : "なし";
        case 30: return season >= 3 ? "留学生出国" : "なし";
        default: return "なし";
    }
}

}  // namespace rm
