// What a tick costs when the game is on screen: one hour step with RefreshAll
// and every status window open, and one match tick whose display draws the
// court, the figures and the ball. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <filesystem>
#include <memory>

#include "core/calendar.h"
#include "screen_game.h"
#include "core/save_files.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "matches/match_engine.h"
#include "matches/windows/match_artwork.h"
#include "season/clock.h"
#include "shell/window_catalogue.h"
#include "ui/main_window.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

namespace {

void BM_HourStepWithRefreshAll(benchmark::State& state) {
    rm::bench::ScreenGame measured(7, "rallymoor_window_step");
    std::unique_ptr<rm::Game>& game = measured.game;
    rm::ui::AppContext& ctx = measured.ctx;
    QPointer<rm::ui::MainGameWIn> frame = new rm::ui::MainGameWIn(ctx, [] {});
    frame->show();
    for (int n = rm::ui::kFirstChildWindow; n <= rm::ui::kLastChildWindow; ++n) frame->OpenChild(n);
    frame->RefreshAll();
    rm::ClockState clock;
    for (auto _ : state) {
        rm::HourlyStep(*game, clock);
        frame->RefreshAll();
        // The weeks go on; a game that reached its end starts a season again.
        if (game->Saves.Wilds.DateData > 4700 || game->Saves.TeamName.empty()) {
            game->Saves.Wilds.DateData = rm::kFirstWeek;
            game->Saves.TeamName = "計測";
        }
    }
    delete frame.data();
}
BENCHMARK(BM_HourStepWithRefreshAll)->Unit(benchmark::kMicrosecond);

// The match display as the match window draws it: the court, both figures and
// the ball on the window's picture at every frame of a flight.
class DrawingView : public rm::MatchView {
public:
    QImage surface{600, 480, QImage::Format_RGB32};
    void DrawCourt() override { rm::ui::DrawMatchCourt(surface); }
    void DrawPlayer(int row, bool nearNet, bool leftSide, bool secondPose) override {
        rm::ui::DrawPlayerSprite(surface, row, nearNet, leftSide, secondPose);
    }
    void DrawBall(int x, int y) override { rm::ui::DrawBall(surface, x, y); }
};

void BM_MatchTickDrawn(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = rm::bench::EvenMatch(screen);
    DrawingView view;
    rm::MatchState m(view);
    rm::StartMatchDay(*g, m);
    for (auto _ : state) {
        rm::bench::TickOrStartAgain(state, *g, m);
        benchmark::DoNotOptimize(view.surface.constBits());
    }
}
BENCHMARK(BM_MatchTickDrawn);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rm::ui::MatchSheet();  // drawn once, when the match window first opens
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
