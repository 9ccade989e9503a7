// Windows that carry a number come back where the player left them.
#pragma once

#include "core/records.h"

class QWidget;

namespace rm::ui {

// Window numbers; 21..28 are the child windows of the frame.
enum WindowNumber : int {
    kBoughtTochiWin = 0, kGameSetWin = 1, kGasyuElectWin = 2, kItemsWin = 3, kKaikoWin = 4,
    kNewGameWin = 5, kPlayerSetWin = 6, kPracMenuWin = 7, kSeibiWin = 8, kHuriwakeWin = 9,
    kSelectSponWin = 10, kSetWIn = 11, kSkautWIn = 13, kTennantBuilt = 14, kTochiWin = 15,
    kVersions = 16, kWholeTochiWin = 17, kZimuWin = 18, kChRyugaku = 19, kElectCoach = 20,
    kGameSeisekiWin = 21, kHomeWin = 22, kPrahoukokuWin = 23, kSensyuShosaiWin = 24,
    kSensyuWin = 25, kThisWeekWin = 26, kTochiInfoWin = 27, kVisualWindow = 28,
    kMapSize = 30,
    // A number no window had before: the season history.
    kSeasonHistoryWindow = 12,
};
// The windows that keep no place (the match windows, the scout request...).
constexpr int kNoWindowNumber = -1;

constexpr int kFirstChildWindow = kGameSeisekiWin;
constexpr int kLastChildWindow = kVisualWindow;
constexpr bool IsChildWindowNumber(int n) { return n >= kFirstChildWindow && n <= kLastChildWindow; }
// A number FormPosition holds a place for.
constexpr bool IsPlaceNumber(int n) { return n >= 0 && n < kMapSize; }

// FormVisible(number - 20): whether child window `number` was open when the
// frame last closed. Only child window numbers have a flag.
Flag& FormVisibleOf(SystemData& sys, int number);
Flag FormVisibleOf(const SystemData& sys, int number);

// 15 units of 1/1440 inch to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

// Moves the window to its remembered place (measured from the parent's client
// area for a child window, from the screen otherwise). A window that would
// not lie wholly on a screen there is moved the least distance that brings
// all of it onto the nearest screen; one larger than that screen keeps its
// top-left corner on it. A window never placed (0, 0, as a new settings file
// holds) opens centred over the window in front, wholly on the screen.
// A child window keeps its place however small its parent is now (the
// parent scrolls to it); only a place beyond any screen's size is brought
// back, and the places of a scrolled parent count from its content's corner.
void RestoreFormPosition(QWidget* w, const SystemData& sys, int number);
void StoreFormPosition(const QWidget* w, SystemData& sys, int number);

}  // namespace rm::ui
