#include "grounds/court_catalogue.h"

#include "grounds/ground_queries.h"

namespace rm {

Text CNames(int kind) {
    switch (kind) {
        case kOutdoorCourt: return RM_TEXT("grounds", "屋外コート");
        case kLitOutdoorCourt: return RM_TEXT("grounds", "屋外コート(照明付)");
        case kIndoorCourt: return RM_TEXT("grounds", "室内コート");
        case kOffice: return RM_TEXT("grounds", "事務所");
        case kTrainingRoom: return RM_TEXT("grounds", "トレーニング室");
        case kLandForSale: return RM_TEXT("grounds", "売り地");
        case kBuildingSite: return RM_TEXT("grounds", "工事中");
        default: return {};
    }
}

Text TNames(int kind) {
    switch (kind) {
        case 0: return RM_TEXT("grounds", "なし");
        case 1: return RM_TEXT("grounds", "病院");
        case 2: return RM_TEXT("grounds", "ショップ");
        case 3: return RM_TEXT("grounds", "コンビ二");  // the last character is the kanji for two
        case 4: return RM_TEXT("grounds", "マンション");
        case 5: return RM_TEXT("grounds", "テニス養成学校");
        case 6: return RM_TEXT("grounds", "幸運の女神");
        default: return {};
    }
}

int32_t CIzi(int kind) {
    switch (kind) {
        case kOutdoorCourt: return 5;
        case kLitOutdoorCourt: return 8;
        case kIndoorCourt: return 20;
        case kOffice: return 25;
        case kTrainingRoom: return 30;
        default: return 0;
    }
}

int32_t CKenDay(int kind) {
    switch (kind) {
        case kOutdoorCourt: return 2;
        case kLitOutdoorCourt: return 3;
        case kIndoorCourt: return 6;
        case kTrainingRoom: return 8;
        default: return 0;
    }
}

Text Comments(const SaveData& s, int kind) {
    // Kinds that are never stored would otherwise borrow the scene of a
    // neighbouring kind (0 looks like a lit court in rain, 9 like a site).
    if (CNames(kind).empty()) return {};
    int scene = CourtSceneIndex(s, kind);
    // The dark scenes of a lit court do not tell rain from dry weather, and
    // their text promises a usable court; in rain it is not.
    if ((scene == 14 || scene == 15) && s.Wilds.WeatherData == kRain) scene = 16;
    switch (scene) {
        case 1: case 2: case 3: return RM_TEXT("grounds", "屋外のコートです。雨の日は使えません。");
        case 4: case 5:
            return RM_TEXT("grounds", "屋外のコートです。雨の日は使えません。\r\n今は夜なので暗くて使えません");
        case 6: return RM_TEXT("grounds", "現在雨が降っているのでコートは使えません");
        case 11: case 12: case 13: return RM_TEXT("grounds", "屋外のコートです。雨の日は使えません。\r\n照明付き");
        // With its lights on, at dusk or at night, a lit court reads like the
        // other lit-in-the-dark scenes.
        case 14: case 15: case 17: case 18:
            return RM_TEXT("grounds", "屋外のコートです。雨の日は使えません。今は夜ですが照明があるため使えます");
        case 16: return RM_TEXT("grounds", "現在雨が降っているのでコートは使えません\r\n照明付き");
        case 21: case 31: return RM_TEXT("grounds", "屋内のコートです。夜も雨の日も使えます。");
        case 22: case 32: return RM_TEXT("grounds", "事務所です。");
        case 23: case 33:
            return RM_TEXT("grounds", "トレーニング室で特別トレーニングを行うことによって練習効果が上がります。");
        case 24: case 34: return RM_TEXT("grounds", "この土地は現在売り出し中です。");
        case 25: case 35: return RM_TEXT("grounds", "工事をしています。もうすぐ完成します");
        default: return {};
    }
}

Flag CoatUseAble(const SaveData& s, int CoatIndex, bool DayTime) {
    return CoatUseAble(s, CoatIndex, DayTime, s.Wilds.WeatherData);
}

Flag CoatUseAble(const SaveData& s, int CoatIndex, bool DayTime, uint8_t weather) {
    if (CoatIndex < 0 || CoatIndex >= static_cast<int>(s.CoatData.size())) return kFalse;
    const TennisCoat& c = s.CoatData[static_cast<size_t>(CoatIndex)];
    const int k = c.CoatKind;
    if (c.CoatCondi < 100) return kFalse;
    if (k == kLandForSale) return kFalse;
    if (weather == kRain) {
        if (k == kOutdoorCourt || k == kLitOutdoorCourt) return kFalse;
    } else if (!DayTime && k == kOutdoorCourt) {
        return kFalse;
    }
    // The office and the training room pass too; only the counting below
    // restricts itself to courts.
    return kTrue;
}

int16_t CntUseableCoat(const SaveData& s, bool DayTime) { return CntUseableCoat(s, DayTime, s.Wilds.WeatherData); }

int16_t CntUseableCoat(const SaveData& s, bool DayTime, uint8_t weather) {
    int16_t n = 0;
    for (int i = 0; i < static_cast<int>(s.CoatData.size()); ++i)
        if (IsCourtKind(s.CoatData[static_cast<size_t>(i)].CoatKind) && CoatUseAble(s, i, DayTime, weather)) ++n;
    return n;
}

bool IsCourtKind(int kind) { return kind <= kIndoorCourt; }

bool IsBuildableKind(int kind) {
    return kind == kOutdoorCourt || kind == kLitOutdoorCourt || kind == kIndoorCourt || kind == kTrainingRoom;
}

int32_t BuildingCost(int kind) { return IsBuildableKind(kind) ? 300 * CIzi(kind) : 0; }

int32_t MonthlyUpkeep(const SaveData& s) {
    int32_t sum = 0;
    for (const auto& c : s.CoatData) sum += CIzi(c.CoatKind);
    return sum;
}

}  // namespace rm
