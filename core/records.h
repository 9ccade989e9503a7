// The saved game and the settings, exactly as they live on disk (field order
// is the byte order). Every reader and writer walks them with VisitFields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/record_codes.h"

namespace rm {

using Flag = int16_t;  // 0 false, -1 true; any non-zero reads as true
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

struct TennisPlayer {
    std::array<int16_t, 2> NameNum{};
    std::array<int16_t, 9> Point{};
    std::array<int16_t, 9> Skill{};
    uint8_t PracMenu = 0;
    int16_t Age = 0;
    int32_t PaySlary = 0;
    uint8_t Regular = 0;
    uint8_t Trouble = 0;
    Flag Breaking = 0;
};

struct TennisCoach {
    std::array<uint8_t, 2> NameNum{};
    std::array<int16_t, 3> Point{};
    std::array<int16_t, 3> Skill{};
    int32_t PaySlary = 0;
    Flag Elects = 0;
};

struct TennisCoat {
    int16_t CoatKind = 0;
    int16_t CoatCondi = 0;
};

struct DiaryData {
    uint8_t Kind = 0;
    uint8_t Activates = 0;
};

struct GameData {
    int16_t Wins = 0;
    int16_t Lose = 0;
    int32_t Shokin = 0;
    Flag Matchble = 0;
    Flag Always = 0;
};

struct SponsorData {
    Flag Agreed = 0;
    Flag ContactBasis = 0;
    Flag ClearPromise = 0;
};

struct LastData {
    std::array<GameData, 6> LastYD{};
    int32_t LastY = 0;
    int32_t LastM = 0;
};

struct WildData {
    std::array<uint8_t, 3> Tenant{};
    int16_t DateData = 0;
    uint8_t WeatherData = 0;
    int16_t TimesDate = 0;
    int16_t CoachPoint = 0;
    uint8_t Gashuku = 0;
    int32_t TennantYuchi = 0;
};

constexpr int kDiaryWeeks = 4801;  // week indexes 0..4800
constexpr int kDiaryColumns = 3;   // only column 0 is ever used

struct SaveData {
    int16_t Versions = 0;
    std::string TeamName;  // UTF-8 in memory, CP932 on disk
    std::string YourName;
    int32_t Shikin = 0;
    std::array<uint8_t, 7> Items{};
    uint8_t Level = 0;
    std::array<TennisPlayer, 21> Players{};
    std::array<TennisCoach, 11> Coaches{};
    std::array<GameData, 6> Games{};
    std::array<TennisPlayer, 5> SkautPlayer{};
    TennisPlayer Ryugakusei{};
    std::array<TennisCoat, 9> CoatData{};
    std::array<SponsorData, 8> Sponsors{};
    // Diary[column][week]: on disk the week index runs fastest.
    std::array<std::array<DiaryData, kDiaryWeeks>, kDiaryColumns> Diary{};
    WildData Wilds{};
    LastData Lasts{};
    std::array<std::string, 3> CommentData;

    // Column 0 of a week. A week outside the schedule (only a damaged record
    // has one) reads as empty and writes go nowhere.
    DiaryData& DiaryCell(int week) {
        if (week < 0 || week >= kDiaryWeeks) return outside_ = DiaryData{};
        return Diary[0][static_cast<size_t>(week)];
    }
    const DiaryData& DiaryCell(int week) const {
        static const DiaryData kNone{};
        if (week < 0 || week >= kDiaryWeeks) return kNone;
        return Diary[0][static_cast<size_t>(week)];
    }

private:
    DiaryData outside_{};

public:
};

struct SystemData {
    float Versions = 0.0f;
    uint8_t GameNumber = 0;
    std::array<TennisPlayer, 21> RegentP{};
    int16_t GameSpeed = 0;
    // FormPosition[edge][window]: on disk the window number runs fastest.
    std::array<std::array<int32_t, 31>, 2> FormPosition{};
    std::array<Flag, 21> FormVisible{};
    std::array<int32_t, 3> FormSize{};
    std::string ChangeNum;
};

// Visitors walk arrays element by element and records through VisitFields;
// this tells the two apart.
template <class T> constexpr bool IsStdArray = false;
template <class T, size_t N> constexpr bool IsStdArray<std::array<T, N>> = true;

// The single list of every field of every record, in on-disk order. The codec,
// the JSON tool and the validity check all go through these.
template <class V> void VisitFields(V& v, TennisPlayer& p) {
    v("NameNum", p.NameNum); v("Point", p.Point); v("Skill", p.Skill);
    v("PracMenu", p.PracMenu); v("Age", p.Age); v("PaySlary", p.PaySlary);
    v("Regular", p.Regular); v("Trouble", p.Trouble); v("Breaking", p.Breaking);
}
template <class V> void VisitFields(V& v, TennisCoach& c) {
    v("NameNum", c.NameNum); v("Point", c.Point); v("Skill", c.Skill);
    v("PaySlary", c.PaySlary); v("Elects", c.Elects);
}
template <class V> void VisitFields(V& v, TennisCoat& c) {
    v("CoatKind", c.CoatKind); v("CoatCondi", c.CoatCondi);
}
template <class V> void VisitFields(V& v, DiaryData& d) {
    v("Kind", d.Kind); v("Activates", d.Activates);
}
template <class V> void VisitFields(V& v, GameData& g) {
    v("Wins", g.Wins); v("Lose", g.Lose); v("Shokin", g.Shokin);
    v("Matchble", g.Matchble); v("Always", g.Always);
}
template <class V> void VisitFields(V& v, SponsorData& s) {
    v("Agreed", s.Agreed); v("ContactBasis", s.ContactBasis); v("ClearPromise", s.ClearPromise);
}
template <class V> void VisitFields(V& v, LastData& l) {
    v("LastYD", l.LastYD); v("LastY", l.LastY); v("LastM", l.LastM);
}
template <class V> void VisitFields(V& v, WildData& w) {
    v("Tenant", w.Tenant); v("DateData", w.DateData); v("WeatherData", w.WeatherData);
    v("TimesDate", w.TimesDate); v("CoachPoint", w.CoachPoint); v("Gashuku", w.Gashuku);
    v("TennantYuchi", w.TennantYuchi);
}
template <class V> void VisitFields(V& v, SaveData& s) {
    v("Versions", s.Versions); v("TeamName", s.TeamName); v("YourName", s.YourName);
    v("Shikin", s.Shikin); v("Items", s.Items); v("Level", s.Level);
    v("Players", s.Players); v("Coaches", s.Coaches); v("Games", s.Games);
    v("SkautPlayer", s.SkautPlayer); v("Ryugakusei", s.Ryugakusei);
    v("CoatData", s.CoatData); v("Sponsors", s.Sponsors); v("Diary", s.Diary);
    v("Wilds", s.Wilds); v("Lasts", s.Lasts); v("CommentData", s.CommentData);
}
template <class V> void VisitFields(V& v, SystemData& s) {
    v("Versions", s.Versions); v("GameNumber", s.GameNumber); v("RegentP", s.RegentP);
    v("GameSpeed", s.GameSpeed); v("FormPosition", s.FormPosition);
    v("FormVisible", s.FormVisible); v("FormSize", s.FormSize); v("ChangeNum", s.ChangeNum);
}

}  // namespace rm
