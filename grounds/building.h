// Buying land, putting a building on a plot, and the weekly progress of the
// building sites. A plot being built on holds kBuildingSite with a condition
// of 10 × weeks left + the kind being built.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "core/rgb.h"
#include "core/text.h"

namespace rm {

constexpr int32_t kLandPrice = 5000;

// The building-site encoding, in one place for the rules and the save check.
constexpr int16_t SiteCondition(int weeksLeft, int kind) { return static_cast<int16_t>(weeksLeft * 10 + kind); }
constexpr int SiteKind(int16_t condition) { return condition % 10; }
constexpr int SiteWeeksLeft(int16_t condition) { return condition / 10; }

// "購入": only a plot for sale.
Verdict CanBuyLand(const SaveData& s, int plot);
// Asks, then charges the price without looking at the funds. True when the
// plot was paid for: the caller then opens the build window for it with
// OpenBuildWindow(s, plot, false), which is left only by building. The plot
// stays for sale until the building is confirmed.
bool BuyLand(Game& g, int plot);

// "工事" of the land windows: a court or the training room can be replaced.
Verdict CanRebuildPlot(const SaveData& s, int plot);

// Whether kind can go up on plot: a kind the build window offers, with the
// item it needs, on a plot that is neither the office nor a site in progress.
// Land for sale passes: the land windows reach it only through BuyLand, whose
// build window puts the building on the plot just paid for.
Verdict CanStartConstruction(const SaveData& s, int kind, int plot);
// Turns the plot into a building site and charges the building cost, without
// a refund for what stood there and without looking at the funds.
bool StartConstruction(Game& g, int kind, int plot);

// The weekly step of every site, at hour 17: count down, or finish as new.
void AdvanceConstruction(Game& g);

// Hands the building sites to the clock's hour 17.
void ConnectBuildingRules(Game& g);

// The build window: the plot, the kind chosen (1, 2, 5 or 7), the lights
// check box and the choice button last pressed.
struct BuildWindowState {
    int16_t CoNum = 0;
    int16_t kind = kOutdoorCourt;
    bool lights = false;
    int16_t lastChoice = kOutdoorCourt;
    bool closable = true;  // false after a purchase
};

// The three choice buttons kindCoat(1), kindCoat(5), kindCoat(7).
constexpr std::array<int16_t, 3> kBuildChoices{kOutdoorCourt, kIndoorCourt, kTrainingRoom};

BuildWindowState OpenBuildWindow(const SaveData& s, int plot, bool closable);
// A choice button: the training room needs the training equipment.
Verdict CanChooseBuildKind(const SaveData& s, int choice);
void ChooseBuildKind(const SaveData& s, BuildWindowState& w, int choice);
// The check box "照明有": the lighting item and an outdoor court chosen.
Verdict CanToggleLights(const SaveData& s, const BuildWindowState& w);
void ToggleLights(const SaveData& s, BuildWindowState& w);
// Background of a choice button: the one last pressed stands out.
Rgb BuildChoiceBackground(const BuildWindowState& w, int choice);
Text BuildCostText(int kind);  // "建設費 1500万円"
Text BuildTimeText(int kind);  // "工事 2週間"
// "建設": asks, and on yes starts the building. True when the window closes.
bool ConfirmConstruction(Game& g, const BuildWindowState& w);
// "閉じる" and the window's close box.
Verdict CanCloseBuildWindow(const BuildWindowState& w);

}  // namespace rm
