// The drawings a window makes over and over: one frame of a match (court, two
// figures, ball) and a full redraw of the grounds map (twelve tiles, three
// road pieces) shown on the window, both as bare drawings and as the map
// window of a running frame redrawing and repainting itself. Prints first how
// long the sheets take to draw, which is paid once, when a window first needs
// them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "core/record_codes.h"
#include "core/save_files.h"
#include "game/rules_wiring.h"
#include "grounds/grounds_map.h"
#include "grounds/windows/grounds_artwork.h"
#include "matches/windows/match_artwork.h"
#include "office/windows/item_artwork.h"
#include "shell/window_catalogue.h"
#include "ui/main_window.h"
#include "ui/window_registry.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
    QImage surface(600, 480, QImage::Format_RGB32);
    surface.fill(Qt::darkGreen);
    int tick = 0;
    for (auto _ : state) {
        const bool swing = (tick / 12) % 2 == 1;
        rm::ui::DrawMatchCourt(surface);
        rm::ui::DrawPlayerSprite(surface, tick % 3 - 1, false, true, swing);
        rm::ui::DrawPlayerSprite(surface, 1 - tick % 3, true, false, !swing);
        rm::ui::DrawBall(surface, tick % 280 - 140, tick % 120 - 60);
        benchmark::DoNotOptimize(surface.constBits());
        ++tick;
    }
}
BENCHMARK(BM_MatchFrame);

void BM_GroundsMapRedraw(benchmark::State& state) {
    rm::SaveData s;
    const int16_t kinds[] = {rm::kOutdoorCourt, rm::kLitOutdoorCourt, rm::kIndoorCourt,
                             rm::kOffice,       rm::kTrainingRoom,    rm::kLandForSale,
                             rm::kBuildingSite, rm::kLitOutdoorCourt, rm::kOutdoorCourt};
    for (int i = 0; i < rm::kPlots; ++i) s.CoatData[static_cast<size_t>(i)] = {kinds[i], rm::kNewCondition};
    s.Wilds.Tenant = {rm::kHospital, rm::kShop, rm::kGoddess};
    QImage surface(rm::kMapWidth, rm::kMapHeight, QImage::Format_RGB32);
    // What the window shows it on: its backing store.
    QImage window(rm::kMapWidth, rm::kMapHeight, QImage::Format_RGB32);
    int hour = 0;
    for (auto _ : state) {
        s.Wilds.TimesDate = static_cast<int16_t>(hour++ % 24);
        rm::ui::DrawGroundsMap(surface, s, 0, 0);
        rm::ui::DrawTenants(surface, s, 0, 0);
        QPainter p(&window);
        p.drawImage(0, 0, surface);
        p.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_GroundsMapRedraw);

// What every game hour costs the map window: DrawGroundsMap and DrawTenants
// onto its surface, then a repaint of the widget through the frame's
// backing store.
void BM_MapWindowRefresh(benchmark::State& state) {
    rm::SilentScreen quiet;
    rm::Game game = rm::MakeGame(quiet, 1);
    rm::SaveData& s = game.Saves;
    s.TeamName = "東京";
    s.YourName = "山田";
    s.Wilds.DateData = 13;
    const int16_t kinds[] = {rm::kOutdoorCourt, rm::kLitOutdoorCourt, rm::kIndoorCourt,
                             rm::kOffice,       rm::kTrainingRoom,    rm::kLandForSale,
                             rm::kBuildingSite, rm::kLitOutdoorCourt, rm::kOutdoorCourt};
    for (int i = 0; i < rm::kPlots; ++i) s.CoatData[static_cast<size_t>(i)] = {kinds[i], rm::kNewCondition};
    s.Wilds.Tenant = {rm::kHospital, rm::kShop, rm::kGoddess};
    QTemporaryDir dir;
    rm::SaveFiles files(std::filesystem::path(dir.path().toStdString()) / "Data");
    rm::ui::WindowRegistry windows{rm::ui::WindowCatalogue()};
    rm::ui::AppContext app{game, files, windows};
    auto* frame = new rm::ui::MainGameWIn(app, [] {});
    frame->resize(1280, 1000);
    frame->show();
    QCoreApplication::processEvents();
    rm::ui::ChildWindow* map = frame->Child(rm::ui::kVisualWindow);
    int hour = 0;
    for (auto _ : state) {
        s.Wilds.TimesDate = static_cast<int16_t>(hour++ % 24);
        map->Refill();
        map->repaint();
    }
    delete frame;
}
BENCHMARK(BM_MapWindowRefresh);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer t;
    t.start();
    rm::ui::MatchSheet();
    const qint64 match = t.restart();
    rm::ui::CourtSheet();
    const qint64 court = t.restart();
    for (int i = 0; i < rm::kItemCount; ++i) rm::ui::ItemPicture(i);
    const qint64 items = t.restart();
    std::printf("drawing the sheets once: match %lld ms, court %lld ms, items %lld ms\n", static_cast<long long>(match),
                static_cast<long long>(court), static_cast<long long>(items));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
