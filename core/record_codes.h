// Names for the indices and codes the saved record holds, so that no rule
// spells Point[7] or CoatKind == 7. The numbers are the record's own and must
// never change: they are on disk.
#pragma once

#include <cstdint>

namespace rm {

// Team and pool sizes.
constexpr int kMaxPlayers = 20;    // slots 0..19 hold the team
constexpr int kSpareSlot = 20;     // Players(20): never counted, stays empty
constexpr int kFirstCoach = 1;     // Coaches(0) stands for "no coach"
constexpr int kLastCoach = 10;
constexpr int kPlots = 9;          // CoatData(0..8)
constexpr int kTenantPlaces = 3;   // Wilds.Tenant(0..2)
constexpr int kScoutCandidates = 5;

// Indices into TennisPlayer::Point and ::Skill. Point(kStrength) is the
// current 体力 and Skill(kStrength) its maximum; Point(1..6) are levels and
// Skill(1..6) the experience towards the next one.
enum Ability : int {
    kStrength = 0,
    kStamina = 1,
    kPower = 2,
    kTechnique = 3,
    kAgility = 4,
    kShot = 5,
    kVolley = 6,
    kPosition = 7,  // Point only: kNetPlayer or a baseline player
    kTalent = 8,    // Point only
};
constexpr int kFirstAbility = kStamina;
constexpr int kLastAbility = kVolley;
constexpr int kAbilityCount = kLastAbility - kFirstAbility + 1;
constexpr int16_t kNetPlayer = 1;  // any other position value is a baseline player
constexpr int16_t kTopLevel = 255;

// TennisCoach::Point(1) is the coach's ability; the other elements are unused.
constexpr int kCoachAbility = 1;

// Kinds of PlayerRating beyond the six levels.
enum RatingKind : int {
    kRatingPosition = 10,  // the level of the position's own stroke
    kRatingServe = 11,
    kRatingStroke = 12,
    kRatingTenacity = 13,
};

// Saves.Items(0..6). A bought item holds kItemOwned; protein counts down.
enum ItemCode : int {
    kNutritionDrink = 0,  // used up when bought, never stored
    kProtein = 1,
    kLighting = 2,
    kTrainingEquipment = 3,
    kFirstAidKit = 4,
    kPracticeMachine = 5,
    kGoldBar = 6,
};
constexpr int kItemCount = 7;
constexpr uint8_t kItemOwned = 4;

// Wilds.Tenant(0..2).
enum TenantKind : int {
    kNoTenant = 0,
    kHospital = 1,
    kShop = 2,
    kConvenienceStore = 3,
    kApartments = 4,
    kTennisSchool = 5,
    kGoddess = 6,
};
constexpr int kTenantKinds = 6;

// TennisCoat::CoatKind. Every rule on courts asks for a kind of
// kLastCourtKind or less.
enum CoatKindCode : int16_t {
    kOutdoorCourt = 1,
    kLitOutdoorCourt = 2,
    kIndoorCourt = 5,
    kOffice = 6,
    kTrainingRoom = 7,
    kLandForSale = 8,
    kBuildingSite = 11,
};
constexpr int16_t kLastCourtKind = 5;
constexpr int16_t kNewCondition = 1000;    // CoatCondi of a finished building
constexpr int16_t kUsableCondition = 100;  // a court below it cannot be played on

// Wilds.WeatherData: only rain has effects.
enum WeatherCode : uint8_t { kFine = 0, kCloudy = 1, kRain = 2, kFineToo = 3 };

// Indices into Saves.Games and Lasts.LastYD.
enum Competition : int {
    kPracticeMatches = 0,
    kDistrictCup = 1,    // 地区大会, spring and autumn
    kKantoCup = 2,       // 関東選抜
    kJapanCup = 3,       // 日本選手権
    kWorldTennis = 4,    // ワールドテニス
    kAllCompetitions = 5,
};
constexpr int kCompetitionCount = 6;

// Match codes of the schedule with a meaning of their own.
constexpr uint8_t kMysteryMatch = 7;    // the "？？？" team
constexpr uint8_t kPlayedEarlier = 99;  // a match day whose next round is next week

}  // namespace rm
