// Which plots the land windows are working on: the plot last picked in the
// land management window or on the map, and the plots marked for repair.
// Not saved; the frame holds one for the session and hands it to the land
// windows, the map and the repair window.
#pragma once

#include <array>
#include <cstdint>

#include "core/record_codes.h"

namespace rm {

using PlotMarks = std::array<bool, kPlots>;

struct PlotSelection {
    int16_t SelectedPlot = 0;
    PlotMarks marks{};
    // The plot the build window puts its building on; whichever window opens
    // it sets this first.
    int16_t CoNum = 0;
};

inline bool IsPlot(int plot) { return plot >= 0 && plot < kPlots; }

// A press on a plot button or on the map; anything else keeps the selection.
inline void SelectPlot(PlotSelection& sel, int plot) {
    if (IsPlot(plot)) sel.SelectedPlot = static_cast<int16_t>(plot);
}

// The overview's click areas flip a plot's mark; any plot can be marked.
inline void FlipMark(PlotMarks& marks, int plot) {
    if (IsPlot(plot)) marks[static_cast<size_t>(plot)] = !marks[static_cast<size_t>(plot)];
}

// The land management window repairs its one plot through the same marks.
inline PlotMarks OnlyPlot(int plot) {
    PlotMarks m{};
    if (IsPlot(plot)) m[static_cast<size_t>(plot)] = true;
    return m;
}

inline int MarkedCount(const PlotMarks& marks) {
    int n = 0;
    for (bool m : marks) n += m;
    return n;
}

// The highest marked plot, or -1 when none is marked.
inline int LastMarked(const PlotMarks& marks) {
    for (int i = kPlots - 1; i >= 0; --i)
        if (marks[static_cast<size_t>(i)]) return i;
    return -1;
}

}  // namespace rm
