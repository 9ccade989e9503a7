#include "ui/game_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "sound/sound_mixer.h"

namespace rm::ui {

namespace {

// Long enough to ride out the stalls of a busy machine, short enough that a
// hit is heard with the frame that shows it.
constexpr int kBufferMs = 80;
// Silence sent after the last sound before the output stops asking for more.
constexpr size_t kSettleFrames = kSoundRate / 5;

bool IsChime(SoundCue cue) { return cue == SoundCue::kWeekChime || cue == SoundCue::kMessageChime; }

// Qt's audio backend reports a missing or lost sound server in lines of its
// own; the game says it once, in its own line, and those would only repeat it.
QtMessageHandler qtHandler = nullptr;
void QuietAudioBackend(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (GameSound::FromAudioBackend(text)) return;
    if (qtHandler)
        qtHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void InstallQuietAudioBackend() {
    static std::once_flag once;
    std::call_once(once, [] { qtHandler = qInstallMessageHandler(QuietAudioBackend); });
}

}  // namespace

// What the window's thread and the output's thread share. The mixer pointer
// is set once the output plays and cleared when it gives up; the mixer itself
// lives as long as the worker.
struct SoundShared {
    std::atomic<SoundMixer*> mixer{nullptr};
    std::atomic<bool> sleeping{false};
    std::atomic<bool> stayAwake{false};
    std::atomic<GameSound::State> state{GameSound::State::kStarting};
    GameSound::Log log;
};

namespace {

// The stream the audio sink pulls: whatever the mixer has, and nothing at all
// once it has been quiet a while, so an idle game costs no wake-ups.
class MixerDevice : public QIODevice {
public:
    MixerDevice(SoundMixer& mixer, SoundShared& shared, QObject* parent)
        : QIODevice(parent), mixer_(mixer), shared_(shared) {}

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const size_t frames = static_cast<size_t>(std::max<qint64>(0, maxlen)) / 2;
        if (frames == 0) return 0;
        if (quietFrames_ >= kSettleFrames && !shared_.stayAwake.load() && mixer_.Quiet()) {
            shared_.sleeping.store(true);
            // A cue queued between the two looks wakes nobody: play it now.
            if (mixer_.Quiet()) return 0;
            shared_.sleeping.store(false);
        }
        std::array<int16_t, 1024> block;
        for (size_t done = 0; done < frames;) {
            const size_t n = std::min(block.size(), frames - done);
            mixer_.Mix(block.data(), n);
            std::memcpy(data + 2 * done, block.data(), 2 * n);
            done += n;
        }
        quietFrames_ = mixer_.Quiet() ? quietFrames_ + frames : 0;
        return static_cast<qint64>(2 * frames);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    SoundMixer& mixer_;
    SoundShared& shared_;
    size_t quietFrames_ = 0;
};

// Lives on the output's thread: renders the sounds, finds the device, feeds it.
class OutputWorker : public QObject {
public:
    explicit OutputWorker(std::shared_ptr<SoundShared> shared) : shared_(std::move(shared)) {}
    ~OutputWorker() override {
        shared_->mixer.store(nullptr);
        if (sink_) sink_->stop();
    }

    void Open() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return GiveUp("no sound device was found");
        QAudioFormat format;
        format.setSampleRate(kSoundRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return GiveUp("the sound device does not play 16-bit mono");
        // Rendered here, once, and only for a machine that can play them.
        mixer_ = std::make_unique<SoundMixer>(RenderSoundBank());
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        stream_ = new MixerDevice(*mixer_, *shared_, this);
        stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State s) {
            if (s == QAudio::StoppedState && sink_->error() != QAudio::NoError) GiveUp("the sound device failed");
        });
        sink_->start(stream_);
        if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError)
            return GiveUp("the sound device could not be opened");
        shared_->mixer.store(mixer_.get());
        shared_->state.store(GameSound::State::kPlaying);
    }

    void Wake() {
        if (stream_) emit stream_->readyRead();
    }

private:
    void GiveUp(const char* why) {
        if (shared_->state.exchange(GameSound::State::kSilent) == GameSound::State::kSilent) return;
        shared_->mixer.store(nullptr);
        if (sink_) sink_->disconnect(this);
        shared_->log(std::string("rallymoor: ") + why + "; the game plays without sound");
    }

    std::shared_ptr<SoundShared> shared_;
    std::unique_ptr<SoundMixer> mixer_;
    QAudioSink* sink_ = nullptr;
    MixerDevice* stream_ = nullptr;
};

}  // namespace

class SoundOutput {
public:
    explicit SoundOutput(GameSound::Log log) : shared_(std::make_shared<SoundShared>()) {
        shared_->log = std::move(log);
        InstallQuietAudioBackend();
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("sound"));
        worker_ = new OutputWorker(shared_);
        worker_->moveToThread(thread_);
        // Opened as the thread starts: a call posted to a thread that is still
        // starting can wait there until it ends.
        QObject::connect(thread_, &QThread::started, worker_, [w = worker_] { w->Open(); });
        QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }

    ~SoundOutput() {
        shared_->mixer.store(nullptr);
        thread_->quit();
        // A device that hangs must not hang the end of the game: such a thread
        // is left to the process's exit.
        if (thread_->wait(2000))
            delete thread_;
        else
            shared_->log("rallymoor: the sound device did not close in time");
    }

    void Queue(SoundCue cue, float gain) {
        SoundMixer* mixer = shared_->mixer.load();
        if (!mixer) return;
        mixer->Queue(cue, gain);
        WakeIfAsleep();
    }

    void KeepAwake(bool on) {
        shared_->stayAwake.store(on);
        if (on) WakeIfAsleep();
    }

    void WakeIfAsleep() {
        if (shared_->sleeping.exchange(false))
            QMetaObject::invokeMethod(worker_, [w = worker_] { w->Wake(); }, Qt::QueuedConnection);
    }

    GameSound::State state() const { return shared_->state.load(); }

private:
    std::shared_ptr<SoundShared> shared_;
    QThread* thread_ = nullptr;
    OutputWorker* worker_ = nullptr;
};

bool GameSound::FromAudioBackend(const QString& text) {
    // Some come quoted, as QDebug writes a QString.
    QStringView line(text);
    while (!line.isEmpty() && (line.front() == u'"' || line.front().isSpace())) line = line.mid(1);
    for (const char* backend : {"PulseAudioService", "No audio device", "Stream error"})
        if (line.startsWith(QLatin1String(backend))) return true;
    return false;
}

void GameSound::LogToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

GameSound::GameSound(SoundSettings settings, bool useDevice, Log log)
    : settings_(settings), useDevice_(useDevice), log_(std::move(log)) {
    // Opened only once the player wants sound, so a game kept silent never
    // touches the audio system.
    if (settings_.on) Open();
}

GameSound::~GameSound() = default;

void GameSound::Open() {
    if (out_ || !useDevice_) return;
    out_ = std::make_unique<SoundOutput>(log_);
    if (InMatch()) out_->KeepAwake(true);
}

void GameSound::EnterMatch() {
    if (++matchDepth_ == 1 && out_) out_->KeepAwake(true);
}

void GameSound::LeaveMatch() {
    if (--matchDepth_ == 0 && out_) out_->KeepAwake(false);
}

void GameSound::Play(SoundCue cue) {
    if (!settings_.on || (IsChime(cue) && InMatch())) return;
    ++counts_[static_cast<size_t>(cue)];
    if (out_) out_->Queue(cue, GainOf(settings_));
}

void GameSound::Preview(SoundCue cue, const SoundSettings& s) {
    if (!s.on) return;
    Open();
    if (out_) out_->Queue(cue, GainOf(s));
}

void GameSound::Apply(const SoundSettings& s) {
    settings_ = s;
    if (settings_.on) Open();
}

GameSound::State GameSound::state() const { return out_ ? out_->state() : State::kClosed; }

bool GameSound::WaitUntilSettled(int ms) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (state() == State::kStarting) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

float GameSound::GainOf(const SoundSettings& s) {
    // The ear hears loudness roughly as the square of the slider.
    const float v = static_cast<float>(std::clamp(s.volume, 0, kLoudestVolume)) / kLoudestVolume;
    return v * v;
}

}  // namespace rm::ui
