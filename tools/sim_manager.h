// The simulator's built-in manager: a screen that answers every question and
// window by a fixed rule, and the choices a player makes each morning. Every
// choice goes through the rule the window would call, so the simulator plays
// the game the player plays, only without windows.
#pragma once

#include "core/game.h"
#include "core/screen.h"
#include "game/careful_manager.h"
#include "matches/match_state.h"

namespace rm::sim {

// How the manager plays: carefully (the rules library's careful manager,
// with any of its levers off), or as the hasty manager the lab first had.
struct ManagerStyle {
    bool naive = false;
    careful::Levers levers;
    // Press the quick result (結果だけ見る) at the start of a bout whenever it
    // promises a better chance than playing on; never unless asked.
    bool quickResult = false;
};

class Manager : public Screen {
public:
    Manager() = default;
    explicit Manager(const ManagerStyle& style) : style_(style) {}

    // The game the manager plays; set before the game's first rule runs.
    void Attach(Game& g) { game_ = &g; }
    // What its matches show on; the empty display unless set.
    void ShowMatchesOn(MatchView& view) { matchView_ = &view; }

    // The manager reads nothing it is told: what it needs is in the record.
    void ShowMessage(const Text&, const Text&, int) override {}
    // The manager asks only for what it wants, and takes every offer of a
    // permanent entry: always yes.
    bool AskYesNo(const Text&, const Text&, int) override { return true; }
    void OpenWindow(WindowId id) override;
    bool HasWindow(WindowId id) const override;

    // The morning's work while the clock stands: coach (in April), practice
    // menus, rest, coach points, sponsors, entries, practice matches, grounds,
    // items and tenants.
    void Morning();

private:
    Game& g() { return *game_; }

    void ChooseCoachAndMenus();
    void HireBestAffordableCoach();
    void SetMenus();
    void RestTiredPlayers();
    void SpendCoachPoints();
    void SignSponsors();
    void EnterCompetitions();
    void BookPracticeMatch();
    void BuildCourts();
    void RepairCourts();
    void BuyItems();
    void AttractTenants();

    void RequestScout();
    void ChooseScouted();
    void DismissOldPlayers();
    void ChooseCamp();
    void ChooseStudyAbroad();
    void PlayMatchDay();

    // The careful manager's morning and windows.
    void CarefulMorning();
    void CarefulCoach();
    void CarefulMenus();
    void CarefulRest();
    void CarefulCoachPoints();
    void CarefulSponsors();
    void CarefulPracticeMatch();
    void CarefulScoutRequest();
    void CarefulScouted();
    void CarefulDismissals();
    void CarefulCamp();

    // What the club can spend beyond a year of its fixed costs.
    int64_t Spare();
    // This season's budget at the game's difficulty.
    int32_t Budget();

    ManagerStyle style_;
    Game* game_ = nullptr;
    MatchView* matchView_ = nullptr;
};

}  // namespace rm::sim
