// A measured game with what its windows reach: slot files in a temporary
// folder of its own and the game's window table.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "bench_games.h"
#include "core/save_files.h"
#include "shell/window_catalogue.h"
#include "ui/app_context.h"
#include "ui/window_registry.h"

namespace rm::bench {

struct ScreenGame {
    ScreenGame(uint64_t seed, const std::string& folder)
        : game(MeasuredNewGame(screen, seed)),
          dir(std::filesystem::temp_directory_path() / folder),
          files(dir),
          windows(ui::WindowCatalogue()),
          ctx{*game, files, windows} {
        files.EnsureFiles();
    }
    ~ScreenGame() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    SilentScreen screen;
    std::unique_ptr<Game> game;
    std::filesystem::path dir;
    SaveFiles files;
    ui::WindowRegistry windows;
    ui::AppContext ctx;
};

}  // namespace rm::bench
