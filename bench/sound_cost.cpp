// What the game's sound costs the window's thread: a cue played, a match tick
// that plays its cues, and a cue that has to wake an output gone quiet. Run
// it with a sound server to measure the path a player's machine takes
// (without one every cue stops at the closed output, which the label says).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>

#include "bench_games.h"
#include "sound/sound_mixer.h"
#include "matches/match_engine.h"
#include "ui/game_sound.h"

namespace {

rm::ui::GameSound* sound = nullptr;

const char* OutputLabel() {
    switch (sound->state()) {
        case rm::ui::GameSound::State::kPlaying: return "through the sound device";
        case rm::ui::GameSound::State::kSilent: return "no sound device: cues stop at the closed output";
        default: return "sound output not settled";
    }
}

// A cue handed over, as the match window hands each one.
void BM_PlayCue(benchmark::State& state) {
    for (auto _ : state) sound->Play(rm::SoundCue::kBounce);
    state.SetLabel(OutputLabel());
}
BENCHMARK(BM_PlayCue);

// The queue alone, the part of a cue that no device can skip.
void BM_MixerQueue(benchmark::State& state) {
    rm::SoundMixer mixer(rm::RenderSoundBank());
    std::vector<int16_t> block(882);
    int n = 0;
    for (auto _ : state) {
        mixer.Queue(rm::SoundCue::kBounce, 0.36f);
        if (++n % 16 == 0) {  // emptied as the output would, outside the timing
            state.PauseTiming();
            mixer.Mix(block.data(), block.size());
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MixerQueue);

class SilentView : public rm::MatchView {};
class HeardView : public rm::MatchView {
public:
    void PlaySound(rm::SoundCue cue) override { sound->Play(cue); }
};

// One engine step with and without its sounds: the difference is what
// playing them costs a tick. The match window keeps the output awake.
template <class View>
void BM_MatchTick(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = rm::bench::EvenMatch(screen);
    View view;
    rm::MatchState m(view);
    rm::StartMatchDay(*g, m);
    sound->EnterMatch();
    for (auto _ : state) rm::bench::TickOrStartAgain(state, *g, m);
    sound->LeaveMatch();
    state.SetLabel(OutputLabel());
}
BENCHMARK_TEMPLATE(BM_MatchTick, SilentView);
BENCHMARK_TEMPLATE(BM_MatchTick, HeardView);

// Outside a match the output goes quiet; the first cue after a quiet spell
// (a message's chime) also posts a wake-up to the output's thread.
// Timed by hand: pausing the benchmark's own clock costs more than the cue.
void BM_PlayCueAfterQuiet(benchmark::State& state) {
    for (auto _ : state) {
        QThread::msleep(400);  // longer than the output plays on in silence
        const auto start = std::chrono::steady_clock::now();
        sound->Play(rm::SoundCue::kMessageChime);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(OutputLabel());
}
BENCHMARK(BM_PlayCueAfterQuiet)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    rm::ui::GameSound gameSound({true, 60});
    sound = &gameSound;
    gameSound.WaitUntilSettled(10000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
