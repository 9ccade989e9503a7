// Measures the match window's pace as the player sees it: the real window
// under a display (Xvfb) at 高速, a whole match each time, and the mean time
// between the ticks of its timer. Prints the figures and exits 1 when the
// mean passes 3.3 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "screen_game.h"

#include "core/save_files.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "matches/match_state.h"
#include "matches/windows/match_window.h"
#include "shell/window_catalogue.h"
#include "ui/window_registry.h"

using namespace rm;

namespace {

constexpr int kMatches = 3;
constexpr double kMostMeanGapMs = 3.3;

// The match window, with the moment the engine closes it: the last tick.
class TimedMatchWindow : public ui::GameWindows {
public:
    using GameWindows::GameWindows;
    QElapsedTimer clock;
    qint64 firstTickNs = -1;
    qint64 lastTickNs = -1;
    void Close() override {
        lastTickNs = clock.nsecsElapsed();
        GameWindows::Close();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::ScreenGame measured(5, "rallymoor_match_pace");
    std::unique_ptr<Game>& game = measured.game;
    ui::AppContext& ctx = measured.ctx;

    double worstMean = 0;
    for (int i = 0; i < kMatches; ++i) {
        SaveData& s = game->Saves;
        s.DiaryCell(s.Wilds.DateData).Kind = 1;  // a practice match at Lv.1
        game->SystemSaves.GameSpeed = 3;          // 高速
        MatchState m;
        TimedMatchWindow w(ctx, m);
        // The timer's own firings, to see how many the machine let through.
        std::vector<qint64> at;
        at.reserve(20000);
        w.clock.start();
        QObject::connect(&w.GameTimer, &QTimer::timeout, [&] { at.push_back(w.clock.nsecsElapsed()); });
        w.exec();
        if (at.size() < 2 || w.TicksRun() < 2 || w.lastTickNs < 0) {
            std::printf("match %d: no ticks\n", i + 1);
            return 1;
        }
        std::vector<double> gaps;
        for (size_t k = 1; k < at.size(); ++k) gaps.push_back((at[k] - at[k - 1]) / 1e6);
        std::sort(gaps.begin(), gaps.end());
        // The match's ticks, the first with the timer's first firing and the last where the engine closed it.
        const double mean = (w.lastTickNs - at.front()) / 1e6 / static_cast<double>(w.TicksRun() - 1);
        std::printf("match %d: %lld ticks in %.0f ms, mean %.3f ms; the timer fired %zu times, gaps median %.3f ms, "
                    "99th %.3f ms, longest %.3f ms\n",
                    i + 1, static_cast<long long>(w.TicksRun()), (w.lastTickNs - at.front()) / 1e6, mean, at.size(),
                    gaps[gaps.size() / 2], gaps[gaps.size() * 99 / 100], gaps.back());
        worstMean = std::max(worstMean, mean);
    }
    std::printf("mean time between ticks at 高速 (3 ms timer), worst of %d matches: %.3f ms (goal <= %.1f)\n",
                kMatches, worstMean, kMostMeanGapMs);
    return worstMean <= kMostMeanGapMs ? 0 : 1;
}
