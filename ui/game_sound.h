// The game's sound: the cues the rules name, mixed and played through the
// machine's default audio output on a thread of its own. Playing a cue only
// queues it, so a match tick never waits on the output. Without an audio
// device, or when the device fails, the game goes on silently and says so
// once on stderr.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "core/sound_cue.h"
#include "core/sound_settings.h"

namespace rm::ui {

class SoundOutput;

class GameSound {
public:
    // Where the one line about a missing or failing device goes (stderr).
    using Log = std::function<void(const std::string&)>;
    static void LogToStderr(const std::string& line);
    // A line of Qt's audio backend about a missing or lost sound server,
    // which the game keeps off stderr: its own one line says it.
    static bool FromAudioBackend(const QString& line);

    // `useDevice` false keeps the output closed for good (tests, a run
    // without sound); the settings still change and read back.
    explicit GameSound(SoundSettings settings, bool useDevice = true, Log log = LogToStderr);
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    // The window's thread. Costs a short lock; nothing when the sound is off,
    // the device missing, or the cue a chime during a match.
    void Play(SoundCue cue);
    // A cue at settings the player has not confirmed yet (the volume being chosen).
    void Preview(SoundCue cue, const SoundSettings& s);

    const SoundSettings& Settings() const { return settings_; }
    void Apply(const SoundSettings& s);

    // While a match window is open its own sounds speak for it: the chimes of
    // messages and of the week stay quiet. The output stays awake meanwhile,
    // so that no cue of a match tick has to wake it.
    void EnterMatch();
    void LeaveMatch();
    bool InMatch() const { return matchDepth_ > 0; }

    // Cues let through (sound on, not a chime in a match), whether or not a
    // device plays them.
    int Count(SoundCue cue) const { return counts_[static_cast<size_t>(cue)]; }

    enum class State { kClosed, kStarting, kPlaying, kSilent };
    State state() const;
    // Waits (processing nothing) until the output has either started or given up.
    bool WaitUntilSettled(int ms) const;

    // How loud a cue plays at a volume of 0..100.
    static float GainOf(const SoundSettings& s);

private:
    void Open();

    SoundSettings settings_;
    bool useDevice_;
    Log log_;
    int matchDepth_ = 0;
    std::array<int, kSoundCueCount> counts_{};
    std::unique_ptr<SoundOutput> out_;
};

}  // namespace rm::ui
