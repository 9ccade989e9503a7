// The colours that tell the player something: grades, the regular players'
// cells, the courts' wear, the chosen plot and the season chart. They are
// chosen together so that neighbours stay apart for players who see red and
// green (or blue and yellow) alike, and so that each reads on its ground;
// tests/windows/palette_test.cpp holds them to that.
#pragma once

#include "core/rgb.h"

namespace rm::palette {

// Grade letters S to F. A's cyan is drawn on a dark chip (ui/grade_widgets);
// the others stand straight on the pale grounds of the windows, so they are
// deep enough to read there.
inline constexpr Rgb kGradeS{224, 0, 224};
inline constexpr Rgb kGradeA{0, 255, 255};
inline constexpr Rgb kGradeB{194, 0, 0};
inline constexpr Rgb kGradeC{199, 100, 0};
inline constexpr Rgb kGradeD{0, 96, 0};
inline constexpr Rgb kGradeE{0, 0, 128};
inline constexpr Rgb kGradeF{128, 128, 128};
inline constexpr Rgb kNoGrade{0, 0, 0};

// The position words: blue for a net player, a deep orange for a baseline one.
inline constexpr Rgb kNetPlayerText{0, 0, 255};
inline constexpr Rgb kBaselinePlayerText{199, 100, 0};

// Name cells: the purple of the legend for a regular player, which also gets
// a bar down its left edge and its text in this deep purple, so the colour is not all that
// tells.
inline constexpr Rgb kRegularCell{203, 192, 255};
inline constexpr Rgb kBenchCell{255, 192, 192};
inline constexpr Rgb kRegularMark{72, 40, 150};

// The court's condition bar of the land windows, over its grey field.
inline constexpr Rgb kConditionField{192, 192, 192};
inline constexpr Rgb kConditionGood{160, 80, 0};
inline constexpr Rgb kConditionWorn{170, 0, 0};
// The land overview's bars, over their lighter field.
inline constexpr Rgb kOverviewField{224, 224, 224};
inline constexpr Rgb kOverviewWorn{200, 0, 0};
inline constexpr Rgb kOverviewFair{200, 72, 72};
inline constexpr Rgb kOverviewGood{0, 128, 128};

// The land information window's "昼" while it is day, on its pale green (the
// heading that does not hold now is faint on purpose).
inline constexpr Rgb kDayMark{199, 100, 0};

// The funds of a club in debt, in the date window.
inline constexpr Rgb kDeficitText{194, 0, 0};

// The frame round the chosen plot of the land management window, on the
// window's grey.
inline constexpr Rgb kChosenPlotFrame{150, 110, 0};
// The coach list's chosen cell: a pale fill the letters read on, and a frame.
inline constexpr Rgb kChosenCoachFill{255, 224, 224};
inline constexpr Rgb kChosenCoachFrame{192, 64, 64};

// The season chart: seasons won deep, seasons lost light and hatched.
inline constexpr Rgb kSeasonsWon{20, 90, 35};
inline constexpr Rgb kSeasonsLost{214, 96, 96};

// The grounds a coloured text or mark stands on.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kWindowGrey{239, 239, 239};
inline constexpr Rgb kLetterChip{32, 40, 64};
inline constexpr Rgb kMatchGround{232, 238, 226};     // the match window
inline constexpr Rgb kReportGround{192, 255, 255};    // the practice report's lists
inline constexpr Rgb kChosenRowFill{224, 255, 255};   // the player list's chosen row
inline constexpr Rgb kLandInfoGround{192, 255, 192};  // the land information window

}  // namespace rm::palette
