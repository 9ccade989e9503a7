// rallymoor-sim: whole games played by the built-in manager, without windows,
// for balance work, benchmarks and the soak. Everything on standard output
// depends only on the arguments; the time taken goes to standard error once
// everything is written, and a failure is one line there instead.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <optional>
#include <thread>

#include "core/file_io.h"
#include "core/save_codec.h"
#include "game/command_line.h"
#include "game/save_check.h"
#include "season/season_history.h"
#include "tools/running_game.h"
#include "tools/sim_args.h"
#include "tools/sim_game.h"
#include "tools/sim_match_stats.h"
#include "tools/sim_plot.h"
#include "tools/sim_seeds.h"

namespace {

// kBroken comes only from a single game run with a weekly check that fails; kFailure covers failed
// output and file writes.
constexpr int kFailure = 1;
constexpr int kRefused = 2;  // as for a bad argument, and as rallymoor-save refuses
constexpr int kBroken = 3;

constexpr const char* kUsage =
    "Usage: rallymoor-sim [--seed N] [--seasons 1..99] [--out FILE] [--history FILE] [--check] [--money N] [STYLE]\n"
    "  or:  rallymoor-sim --seeds A-B [--seasons 1..99] [--jobs J] [--csv FILE] [--plot FILE.png] [--money-of SEED] [STYLE]\n"
    "  or:  rallymoor-sim match --code C --level 0..255 [--position 0|1] [--injured] [--quick-at 1..5] [--count N] [--seed S] [--compare]\n"
    "  or:  rallymoor-sim --help | --version\n"
    "Plays whole games of the Rallymoor tennis team management game without\n"
    "windows, with a built-in manager, for balance work.\n"
    "\n"
    "One game:\n"
    "  --seed N           the game's seed (default 1)\n"
    "  --seasons 1..99    seasons to play (default 1)\n"
    "  --out FILE         write the final record in the slot format\n"
    "  --history FILE     write the season history as the game writes it\n"
    "  --check            check the record after every week; exit 3 on the first\n"
    "                     broken rule\n"
    "  --money N          start with N ten-thousand yen instead of 3000\n"
    "\n"
    "Many games:\n"
    "  --seeds A-B        one game per seed from A to B (at most 1000000 seeds),\n"
    "                     with the survival table\n"
    "  --jobs J           threads to play them on (default: every core)\n"
    "  --csv FILE         write every season of every game\n"
    "  --plot FILE.png    draw money and level per season\n"
    "  --money-of SEED    print that seed's money season by season\n"
    "\n"
    "The manager's style (STYLE):\n"
    "  --difficulty easy|normal|hard\n"
    "                     the difficulty chosen for a new game (default normal)\n"
    "  --naive            the hasty manager instead of the careful one\n"
    "  --without LEVER    the careful manager without one habit (may be repeated):\n"
    "                     cheap-coach line-up-model team-of-five menus rest\n"
    "                     coach-points practice-level sponsors courts repairs camp\n"
    "                     scouting abroad\n"
    "  --quick-result     press the quick result where it promises more\n"
    "\n"
    "Matches (after the word match):\n"
    "  --code C           the opponents' match code\n"
    "  --level 0..255     the level of our five equal regulars\n"
    "  --position 0|1     their position (1 net, 0 baseline)\n"
    "  --injured          play them injured\n"
    "  --quick-at 1..5    decide the rest by the quick result from that bout\n"
    "  --count N          matches to play (default 1000)\n"
    "  --compare          the same matches watched and by the quick result from\n"
    "                     bout 2, side by side\n"
    "\n"
    "Options:\n"
    "  -h, --help         print this help and exit\n"
    "      --version      print the version and exit\n";
constexpr const char* kUsageJapanese =
    "使い方: rallymoor-sim [--seed N] [--seasons 1..99] [--out FILE] [--history FILE] [--check] [--money N] [STYLE]\n"
    "または: rallymoor-sim --seeds A-B [--seasons 1..99] [--jobs J] [--csv FILE] [--plot FILE.png] [--money-of SEED] [STYLE]\n"
    "または: rallymoor-sim match --code C --level 0..255 [--position 0|1] [--injured] [--quick-at 1..5] [--count N] [--seed S] [--compare]\n"
    "または: rallymoor-sim --help | --version\n"
    "Rallymoor のゲームを、組み込みの監督でウィンドウなしに通して遊びます（バランス調整用）。\n"
    "\n"
    "一つのゲーム:\n"
    "  --seed N           ゲームの種 (既定 1)\n"
    "  --seasons 1..99    遊ぶ年数 (既定 1)\n"
    "  --out FILE         最後の記録をスロットの形式で書きます\n"
    "  --history FILE     年度成績をゲームと同じ形で書きます\n"
    "  --check            毎週記録を検査し、規則に合わなければ 3 で終了します\n"
    "  --money N          資金 3000 万円の代わりに N 万円で始めます\n"
    "\n"
    "多くのゲーム:\n"
    "  --seeds A-B        種 A から B まで一つずつ (最大 1000000)。生き残りの表も\n"
    "  --jobs J           使うスレッドの数 (既定: すべてのコア)\n"
    "  --csv FILE         すべてのゲームの各年度を書きます\n"
    "  --plot FILE.png    年度ごとの資金とレベルを描きます\n"
    "  --money-of SEED    その種の年度ごとの資金を表示します\n"
    "\n"
    "監督のやり方 (STYLE):\n"
    "  --difficulty easy|normal|hard\n"
    "                     新しいゲームの難易度 (既定 normal)\n"
    "  --naive            慎重な監督の代わりに急ぐ監督で遊びます\n"
    "  --without LEVER    慎重な監督から一つの習慣を外します (繰り返せます):\n"
    "                     cheap-coach line-up-model team-of-five menus rest\n"
    "                     coach-points practice-level sponsors courts repairs camp\n"
    "                     scouting abroad\n"
    "  --quick-result     得になるときに「結果だけ見る」を押します\n"
    "\n"
    "試合 (match の後に):\n"
    "  --code C           相手の試合コード\n"
    "  --level 0..255     同じ強さの五人のレベル\n"
    "  --position 0|1     五人のポジション (1 前衛, 0 後衛)\n"
    "  --injured          ケガをした状態で戦います\n"
    "  --quick-at 1..5    その試合から先を「結果だけ見る」で決めます\n"
    "  --count N          試合の数 (既定 1000)\n"
    "  --compare          同じ試合を、見た場合と第2試合から「結果だけ見る」の場合で比べます\n"
    "\n"
    "オプション:\n"
    "  -h, --help         この説明を表示して終了します\n"
    "      --version      バージョンを表示して終了します\n";
constexpr rm::ProgramText kProgram{"rallymoor-sim", kUsage, kUsageJapanese};

// Every argument error in the three modes goes through this one call with its reason text.
int Usage(const std::string& why) { return rm::CommandLineError(kProgram, why, std::cerr); }

// Whatever was printed has reached standard output: a full disk is told, not
// hidden behind the exit status.
bool StandardOutputWritten() {
    std::cout.flush();
    if (std::cout) return true;
    const int e = errno;
    std::cerr << "rallymoor-sim: cannot write standard output" << (e != 0 ? std::string(": ") + std::strerror(e) : "")
              << "\n";
    return false;
}

// The steady clock is used so that changes to the wall clock do not distort the times reported.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The save check and the invariants after every week: what the soak asserts.
std::string WeeklyCheck(const rm::SaveData& s) {
    if (std::string why = rm::sim::InvariantProblem(s); !why.empty()) return why;
    for (const rm::SaveFinding& f : rm::FindSaveProblems(s))
        if (f.blocksPlay) return "save check: " + f.text;
    return "";
}

bool WriteBytes(const std::string& path, std::string_view bytes) {
    if (const std::error_code ec = rm::WriteFileAtomically(path, bytes)) {
        std::cerr << "rallymoor-sim: cannot write " << path << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

// The files --out and --history name, refused in the Data folder of a running
// game (whose next save would keep the simulator's record as the slot's
// backup); the folders stay locked while `held` lasts.
bool ClaimOutputFolders(const std::string& out, const std::string& history, std::vector<rm::DataFolderLock>& held) {
    std::vector<std::string> files;
    for (const std::string& file : {out, history})
        if (!file.empty()) files.push_back(file);
    std::string why;
    if (rm::tools::ClaimFolders(files, held, why)) return true;
    std::cerr << "rallymoor-sim: " << why << "\n";
    return false;
}

// The manager's style: --naive (the hasty manager), --without LEVER (the
// careful one without one habit), --quick-result. Takes the argument at i
// (and its value); nullopt when it is none of these, an error text when it is
// one of them, wrongly given.
std::optional<std::string> StyleArgument(const std::vector<std::string_view>& args, size_t& i,
                                         rm::sim::GameOptions& o, bool& taken) {
    const std::string_view a = args[i];
    taken = true;
    if (a == "--naive") {
        o.style.naive = true;
    } else if (a == "--difficulty" && i + 1 < args.size()) {
        if (!rm::DifficultyFromWord(args[++i], o.difficulty)) return "--difficulty takes easy, normal or hard";
    } else if (a == "--quick-result") {
        o.style.quickResult = true;
    } else if (a == "--without" && i + 1 < args.size()) {
        const auto lever = rm::careful::LeverNamed(args[++i]);
        if (!lever) return "--without takes a lever: " + std::string(args[i]);
        // Each --without sets one bit in the `off` set, so repeated levers add up and naming the
        // same lever twice changes nothing.
        o.style.levers.off.set(static_cast<size_t>(*lever));
    } else {
        taken = false;
    }
    return std::nullopt;
}

// Each option overwrites what an earlier copy of it set, so the last --seed, --seasons, --out or
// --history given is the one used.
int PlayOne(const std::vector<std::string_view>& args) {
    rm::sim::GameOptions o;
    std::string out, history;
    for (size_t i = 0; i < args.size(); ++i) {
        bool taken = false;
        if (const auto why = StyleArgument(args, i, o, taken)) return Usage(*why);
        if (taken) continue;
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--seed" && hasValue) {
            // The seed may be any 64-bit value, from 0 to UINT64_MAX.
            const auto v = rm::sim::ParseNumber<uint64_t>(args[++i], 0, UINT64_MAX);
            if (!v) return Usage("--seed takes a whole number");
            o.seed = *v;
        } else if (a == "--seasons" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 1, rm::sim::kMostSeasons);
            if (!v) return Usage("--seasons takes a whole number from 1 to 99");
            o.seasons = *v;
        } else if (a == "--out" && hasValue) {
            out = std::string(args[++i]);
            if (out.empty()) return Usage("--out takes a file name");
        } else if (a == "--history" && hasValue) {
            history = std::string(args[++i]);
            if (history.empty()) return Usage("--history takes a file name");
        } else if (a == "--check") {
            o.check = WeeklyCheck;
        } else if (a == "--money" && hasValue) {
            // A club that starts richer than a new game: reaches the later
            // seasons' rules, for the soak and for balance questions.
            const auto v = rm::sim::ParseNumber<int32_t>(args[++i], 0, 1000000000);
            if (!v) return Usage("--money takes a whole number from 0 to 1000000000");
            // The lambda sets the money and both stored Last values to the same amount.
            o.adjust = [money = *v](rm::SaveData& s) { s.Shikin = s.Lasts.LastY = s.Lasts.LastM = money; };
        } else {
            return Usage("unknown or incomplete argument: " + std::string(a));
        }
    }

    // Told before the game is played, not after; the folders are claimed
    // again for the writes, so a game started meanwhile is still seen.
    if (std::vector<rm::DataFolderLock> held; !ClaimOutputFolders(out, history, held)) return kRefused;

    // The timing covers PlayGame alone; parsing, claiming, printing and writing are left out of
    // it.
    const auto start = std::chrono::steady_clock::now();
    rm::sim::GameRun run;
    try {
        run = rm::sim::PlayGame(o);
    } catch (const rm::sim::BrokenInvariant& b) {
        std::cout.flush();
        std::cerr << "rallymoor-sim: seed " << o.seed << ", week " << b.week << ": " << b.what << "\n";
        return kBroken;
    }
    const double seconds = SecondsSince(start);

    // The reset means StandardOutputWritten can only report an error number from the printing that
    // follows.
    errno = 0;
    std::cout << rm::sim::SeasonHeader() << "\n";
    int wins = 0, losses = 0;
    long long prize = 0;
    // Wins, losses and prize money are added up over every season line for the closing "total"
    // line, with the prize summed in a long long.
    for (const auto& line : run.seasons) {
        std::cout << rm::sim::SeasonLineText(line) << "\n";
        wins += line.wins;
        losses += line.losses;
        prize += line.prize;
    }
    if (run.bankrupt) std::cout << "bankrupt at the end of season " << run.seasons.back().season << "\n";
    std::cout << "total: " << run.seasons.size() << " seasons, " << wins << " wins, " << losses << " losses, prize "
              << prize << "\n";
    // Standard output is confirmed before any file is written, so a failed print leaves no --out
    // or --history file behind.
    if (!StandardOutputWritten()) return kFailure;
    std::vector<rm::DataFolderLock> held;
    // This second claim is held in `held` until PlayOne returns, so both writes happen under the
    // locks.
    if (!ClaimOutputFolders(out, history, held)) return kRefused;
    if (!out.empty() && !WriteBytes(out, rm::EncodeSave(run.record))) return kFailure;
    // The seasons as the game's own history file holds them.
    if (!history.empty() && !WriteBytes(history, rm::HistoryCsv(run.seasons, o.difficulty))) return kFailure;

    // The rate is 0 when no measurable time passed, which avoids dividing by zero. For example, 10
    // seasons in 0.5 s prints 20.0 seasons/s.
    char timing[96];
    std::snprintf(timing, sizeof timing, "time: %.3f s, %.1f seasons/s\n", seconds,
                  seconds > 0 ? static_cast<double>(run.seasons.size()) / seconds : 0.0);
    std::cerr << timing;
    return 0;
}

// A range of more than a million games is a typing error.
constexpr uint64_t kMostSeeds = 1000000;

int PlaySeeds(const std::vector<std::string_view>& args) {
    rm::sim::SeedRange range{};
    bool haveRange = false;
    int seasons = 1;
    // hardware_concurrency may return 0 when the core count is unknown, and then one job is used.
    const unsigned cores = std::thread::hardware_concurrency();
    int jobs = cores > 0 ? static_cast<int>(cores) : 1;
    std::string csv, plot;
    rm::sim::GameOptions base;
    std::optional<uint64_t> moneyOf;
    for (size_t i = 0; i < args.size(); ++i) {
        bool taken = false;
        if (const auto why = StyleArgument(args, i, base, taken)) return Usage(*why);
        if (taken) continue;
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--money-of" && hasValue) {
            const auto v = rm::sim::ParseNumber<uint64_t>(args[++i], 0, UINT64_MAX);
            if (!v) return Usage("--money-of takes a seed");
            moneyOf = *v;
        } else if (a == "--seeds" && hasValue) {
            const auto r = rm::sim::ParseSeedRange(args[++i]);
            if (!r) return Usage("--seeds takes A-B with A <= B");
            // The range includes both ends, so B - A is one less than the number of games:
            // 0-999999, a million seeds, is the widest range accepted.
            if (r->last - r->first >= kMostSeeds)
                return Usage("--seeds takes at most " + std::to_string(kMostSeeds) + " seeds: A-B with B - A < " +
                             std::to_string(kMostSeeds));
            range = *r;
            haveRange = true;
        } else if (a == "--seasons" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 1, rm::sim::kMostSeasons);
            if (!v) return Usage("--seasons takes a whole number from 1 to 99");
            seasons = *v;
        } else if (a == "--jobs" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 1, 256);
            if (!v) return Usage("--jobs takes a whole number from 1 to 256");
            jobs = *v;
        } else if (a == "--csv" && hasValue) {
            csv = std::string(args[++i]);
            if (csv.empty()) return Usage("--csv takes a file name");
        } else if (a == "--plot" && hasValue) {
            plot = std::string(args[++i]);
            if (plot.empty()) return Usage("--plot takes a file name");
        } else {
            return Usage("unknown or incomplete argument: " + std::string(a));
        }
    }
    if (!haveRange) return Usage("--seeds is missing");
    // Requiring the seed to lie inside the range keeps the index at the money print within the
    // games. For example, --seeds 100-199 --money-of 150 selects entry 50.
    if (moneyOf && (*moneyOf < range.first || *moneyOf > range.last)) return Usage("--money-of takes a seed of the range");

    const auto start = std::chrono::steady_clock::now();
    // The timing covers playing all seeds only; printing and writing files are not counted.
    const std::vector<rm::sim::SeedGame> games = rm::sim::PlaySeeds(range.first, range.last, seasons, jobs, base);
    const double seconds = SecondsSince(start);
    size_t played = 0;
    errno = 0;
    for (const auto& g : games) {
        std::cout << rm::sim::SeedLineText(g) << "\n";
        // `played` counts the season lines of every game and is the numerator of the
        // seasons-per-second rate.
        played += g.seasons.size();
    }
    std::cout << rm::sim::SeedSummaryText(games);
    std::cout << rm::sim::SurvivalTableText(rm::sim::SurvivalOf(games, seasons), seasons);
    if (moneyOf) std::cout << rm::sim::MoneyBySeasonText(games[static_cast<size_t>(*moneyOf - range.first)]);
    if (!StandardOutputWritten()) return kFailure;
    if (!csv.empty() && !WriteBytes(csv, rm::sim::SeasonsCsv(games))) return kFailure;
    // The picture is drawn into memory first. A non-empty text from DrawSeedsPng means it failed,
    // and then nothing is written to the plot file.
    if (!plot.empty()) {
        std::string png;
        if (const std::string why = rm::sim::DrawSeedsPng(games, png); !why.empty()) {
            std::cerr << "rallymoor-sim: cannot draw " << plot << ": " << why << "\n";
            return kFailure;
        }
        if (!WriteBytes(plot, png)) return kFailure;
    }

    char timing[128];
    std::snprintf(timing, sizeof timing, "time: %.3f s on %d jobs, %.1f seasons/s\n", seconds, jobs,
                  seconds > 0 ? static_cast<double>(played) / seconds : 0.0);
    std::cerr << timing;
    return 0;
}

// Match mode takes no style arguments; --code and --level are required, and any other option falls
// back to the options' own defaults.
int MatchStatistics(const std::vector<std::string_view>& args) {
    rm::sim::MatchStatsOptions o;
    bool haveCode = false, haveLevel = false, compare = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--code" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 0, 255);
            // A code must be both within 0..255 and one that IsPlayableCode accepts.
            if (!v || !rm::sim::IsPlayableCode(*v)) return Usage("--code takes a match code a match is played at");
            o.code = *v;
            haveCode = true;
        } else if (a == "--level" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 0, 255);
            if (!v) return Usage("--level takes a whole number from 0 to 255");
            o.level = *v;
            haveLevel = true;
        } else if (a == "--position" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 0, 1);
            if (!v) return Usage("--position takes 0 (baseline) or 1 (net)");
            o.position = *v;
        } else if (a == "--compare") {
            compare = true;
        } else if (a == "--injured") {
            o.injured = true;
        } else if (a == "--quick-at" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 1, 5);
            if (!v) return Usage("--quick-at takes a bout from 1 to 5");
            o.quickAt = *v;
        } else if (a == "--count" && hasValue) {
            const auto v = rm::sim::ParseNumber<int>(args[++i], 1, 100000000);
            if (!v) return Usage("--count takes a whole number above 0");
            o.count = *v;
        } else if (a == "--seed" && hasValue) {
            const auto v = rm::sim::ParseNumber<uint64_t>(args[++i], 0, UINT64_MAX);
            if (!v) return Usage("--seed takes a whole number");
            o.seed = *v;
        } else {
            return Usage("unknown or incomplete argument: " + std::string(a));
        }
    }
    if (!haveCode || !haveLevel) return Usage("match needs --code and --level");
    // Both copies share the same seed, count, level and position, and differ only in quickAt. A
    // quickAt of 0 means every bout is watched.
    if (compare) {
        // The same matches (the same seeds draw the same opponents) played
        // out and decided by the quick result from a bout on (2 unless told).
        rm::sim::MatchStatsOptions watched = o, quick = o;
        watched.quickAt = 0;
        if (quick.quickAt == 0) quick.quickAt = 2;
        const rm::sim::MatchStats w = rm::sim::PlayMatches(watched), q = rm::sim::PlayMatches(quick);
        char buf[256];
        // The JSON is written by hand with a 0 fraction when no matches were played. For example,
        // 612 wins in 1000 matches prints 0.612.
        std::snprintf(buf, sizeof buf,
                      "{\n  \"matches\": %d,\n  \"watched_win_fraction\": %.3f,\n  \"quick_from_bout\": %d,\n"
                      "  \"quick_win_fraction\": %.3f\n}\n",
                      w.matches, w.matches ? static_cast<double>(w.wins) / w.matches : 0.0, quick.quickAt,
                      q.matches ? static_cast<double>(q.wins) / q.matches : 0.0);
        errno = 0;
        std::cout << buf;
        return StandardOutputWritten() ? 0 : kFailure;
    }
    const rm::sim::MatchStats stats = rm::sim::PlayMatches(o);
    errno = 0;
    std::cout << rm::sim::MatchStatsJson(stats) << "\n";
    return StandardOutputWritten() ? 0 : kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // Help and version are answered first, for every mode.
    if (const std::optional<int> done = rm::AnswerHelpOrVersion(args, kProgram, std::cout)) return *done;
    // "match" selects match mode only as the first argument, while --seeds anywhere selects the
    // many-games mode. Options of the one-game mode given together with --seeds are therefore
    // rejected as unknown by PlaySeeds.
    if (!args.empty() && args[0] == "match") return MatchStatistics({args.begin() + 1, args.end()});
    for (std::string_view a : args)
        if (a == "--seeds") return PlaySeeds(args);
    return PlayOne(args);
}
