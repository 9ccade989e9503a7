/*
 * Handles buying land, starting construction and the build window's choices, and advances building
 * sites once per call. Each action has a Can* check that returns an empty Verdict when the action
 * is allowed, or a greyed reason when it is not. The acting function passes that Verdict to
 * Refused before it changes the record. A site keeps CoatKind kBuildingSite and CoatCondi
 * SiteCondition(weeks, kind). AdvanceConstruction, installed as a hook by ConnectBuildingRules,
 * counts a site down by 10 per call and puts the kind in place once less than 10 is left. The
 * window flows from OpenBuildWindow through ChooseBuildKind and ToggleLights to
 * ConfirmConstruction, which asks and then calls StartConstruction.
 */
#include "grounds/building.h"

#include "core/money.h"
#include "core/debt_warning.h"
#include "grounds/court_catalogue.h"
#include "grounds/plot_selection.h"

namespace rm {

namespace {

// Background for the choice button pressed last; every other choice button gets kChoiceBackground
// (see BuildChoiceBackground).
constexpr Rgb kChosenBackground{255, 192, 128};
constexpr Rgb kChoiceBackground{128, 255, 128};

// Indexes without a range check, so every caller here first passes an IsPlot check (directly or
// through a Can* verdict) or walks CoatData itself.
TennisCoat& Plot(SaveData& s, int plot) { return s.CoatData[static_cast<size_t>(plot)]; }
const TennisCoat& Plot(const SaveData& s, int plot) { return s.CoatData[static_cast<size_t>(plot)]; }

}  // namespace

Verdict CanBuyLand(const SaveData& s, int plot) {
    if (!IsPlot(plot)) return Greyed(RM_TEXT("grounds", "土地がありません"));
    if (Plot(s, plot).CoatKind != kLandForSale) return Greyed(RM_TEXT("grounds", "売り地ではありません"));
    return std::nullopt;
}

bool BuyLand(Game& g, int plot) {
    if (Refused(g, CanBuyLand(g.Saves, plot))) return false;
    // The plot's kind is left as kLandForSale here; CanStartConstruction accepts land for sale, so
    // the build window opened after this can build on it.
    const Text question(RM_TEXT("grounds", "土地を購入します。\r\n費用は%1です。\r\nよろしいですか？"), Money{kLandPrice});
    if (!g.AskYesNo(WithDebtWarning(g.Saves, kLandPrice, question), {}, 12)) return false;
    SpendMoney(g.Saves, kLandPrice);
    return true;
}

Verdict CanRebuildPlot(const SaveData& s, int plot) {
    if (!IsPlot(plot)) return Greyed(RM_TEXT("grounds", "土地がありません"));
    if (!IsBuildableKind(Plot(s, plot).CoatKind)) return Greyed(RM_TEXT("grounds", "建て替えられるのはコートとトレーニング室です"));
    return std::nullopt;
}

Verdict CanStartConstruction(const SaveData& s, int kind, int plot) {
    if (!IsPlot(plot)) return Greyed(RM_TEXT("grounds", "土地がありません"));
    if (!IsBuildableKind(kind)) return Greyed(RM_TEXT("grounds", "建設できない建物です"));
    const int16_t standing = Plot(s, plot).CoatKind;
    // Land for sale is not refused here, only the office and a site already under way.
    if (standing == kOffice || standing == kBuildingSite) return Greyed(RM_TEXT("grounds", "この土地には建設できません"));
    if (kind == kTrainingRoom && s.Items[kTrainingEquipment] == 0) return Greyed(RM_TEXT("grounds", "トレーニング機器が必要です"));
    if (kind == kLitOutdoorCourt && s.Items[kLighting] == 0) return Greyed(RM_TEXT("grounds", "照明が必要です"));
    return std::nullopt;
}

bool StartConstruction(Game& g, int kind, int plot) {
    if (Refused(g, CanStartConstruction(g.Saves, kind, plot))) return false;
    TennisCoat& c = Plot(g.Saves, plot);
    c.CoatKind = kBuildingSite;
    // Encodes weeks and kind in one value, for example an indoor court (kind 5, 6 weeks) gives 6 ×
    // 10 + 5 = 65; this works only while every buildable kind is a single digit.
    c.CoatCondi = SiteCondition(CKenDay(kind), kind);
    // Charged only after the plot has become a site; the earlier verdict has already ruled out a
    // refused start.
    SpendMoney(g.Saves, BuildingCost(kind));
    g.ShowMessage(Text(RM_TEXT("grounds", "工事が始まりました。\r\n完成は%1週間後です"), CKenDay(kind)), {}, 12);
    return true;
}

void AdvanceConstruction(Game& g) {
    for (auto& c : g.Saves.CoatData) {
        if (c.CoatKind != kBuildingSite) continue;
        // A site at 65 steps 55, 45 … 5 over six calls and turns into kind 5 on the seventh, since
        // the units digit survives each subtraction of 10.
        if (c.CoatCondi >= 10) {
            c.CoatCondi = static_cast<int16_t>(c.CoatCondi - 10);
            continue;
        }
        const int kind = SiteKind(c.CoatCondi);
        c.CoatKind = static_cast<int16_t>(kind);
        // The finished building starts at kNewCondition whatever stood on the plot before.
        c.CoatCondi = kNewCondition;
        g.ShowMessage(Text(RM_TEXT("grounds", "%1の\r\n工事が終わりました。"), CNames(kind)),
                      RM_TEXT("grounds", "工事終了"), 13);
    }
}

void ConnectBuildingRules(Game& g) { g.hooks.AdvanceConstruction = AdvanceConstruction; }

BuildWindowState OpenBuildWindow(const SaveData& s, int plot, bool closable) {
    BuildWindowState w;
    w.CoNum = static_cast<int16_t>(plot);
    w.closable = closable;
    // Runs the normal choice path, so the lights flag and lastChoice start consistent with an
    // outdoor court.
    ChooseBuildKind(s, w, kOutdoorCourt);
    return w;
}

Verdict CanChooseBuildKind(const SaveData& s, int choice) {
    // The lit outdoor court is never a button choice; it is reached only through ToggleLights.
    if (choice != kOutdoorCourt && choice != kIndoorCourt && choice != kTrainingRoom)
        return Greyed(RM_TEXT("grounds", "建設できない建物です"));
    if (choice == kTrainingRoom && s.Items[kTrainingEquipment] == 0) return Greyed(RM_TEXT("grounds", "トレーニング機器が必要です"));
    return std::nullopt;
}

void ChooseBuildKind(const SaveData& s, BuildWindowState& w, int choice) {
    // A refused choice leaves the window state unchanged.
    if (CanChooseBuildKind(s, choice)) return;
    // Lights stay only on an outdoor court and only with the lighting item.
    if (choice != kOutdoorCourt || s.Items[kLighting] == 0) w.lights = false;
    // Pressing the outdoor court again while its lights are ticked keeps the
    // lit court the ticked box promises.
    w.kind = static_cast<int16_t>(choice == kOutdoorCourt && w.lights ? kLitOutdoorCourt : choice);
    // Records the button pressed, not the kind, so the outdoor button stays highlighted while kind
    // is the lit court.
    w.lastChoice = static_cast<int16_t>(choice);
}

Verdict CanToggleLights(const SaveData& s, const BuildWindowState& w) {
    if (s.Items[kLighting] == 0) return Greyed(RM_TEXT("grounds", "照明が必要です"));
    if (w.kind != kOutdoorCourt && w.kind != kLitOutdoorCourt) return Greyed(RM_TEXT("grounds", "照明は屋外コートにだけ付けられます"));
    return std::nullopt;
}

void ToggleLights(const SaveData& s, BuildWindowState& w) {
    if (CanToggleLights(s, w)) return;
    // Swaps between kOutdoorCourt and kLitOutdoorCourt, keeping kind and the lights flag in step.
    w.kind = w.lights ? kOutdoorCourt : kLitOutdoorCourt;
    w.lights = !w.lights;
}

Rgb BuildChoiceBackground(const BuildWindowState& w, int choice) {
    return choice == w.lastChoice ? kChosenBackground : kChoiceBackground;
}

Text BuildCostText(int kind) { return Text(RM_TEXT("grounds", "建設費 %1"), Money{BuildingCost(kind)}); }

Text BuildTimeText(int kind) { return Text(RM_TEXT("grounds", "工事 %1週間"), CKenDay(kind)); }

bool ConfirmConstruction(Game& g, const BuildWindowState& w) {
    // Checks quietly so the window stays open; StartConstruction repeats the check and reports any
    // refusal.
    if (CanStartConstruction(g.Saves, w.kind, w.CoNum)) return false;
    const Text question(RM_TEXT("grounds", "%1を\r\n建設します。\r\nよろしいですか？"), CNames(w.kind));
    if (!g.AskYesNo(WithDebtWarning(g.Saves, BuildingCost(w.kind), question), {}, 12)) return false;
    return StartConstruction(g, w.kind, w.CoNum);
}

Verdict CanCloseBuildWindow(const BuildWindowState& w) {
    // A window opened after a purchase can be left only through ConfirmConstruction returning
    // true.
    if (!w.closable) return Greyed(RM_TEXT("grounds", "購入した土地には何か建設してください"));
    return std::nullopt;
}

}  // namespace rm
