#include "sound/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "sound/loudness.h"

namespace rm {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Track = std::vector<double>;

// The sounds' own noise, so that rendering never draws from the game's random
// source and a cue sounds the same in every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1u) {}
    double Next() {  // -1 .. 1
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_ / 2147483648.0 - 1.0;
    }
    double Between(double lo, double hi) { return lo + (hi - lo) * (Next() + 1) / 2; }

private:
    uint32_t s_;
};

// A resonant band around `centre`, peak gain 1.
class BandPass {
public:
    BandPass(double centre, double q) {
        const double w = kTwoPi * centre / kSoundRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
public:
    explicit LowPass(double corner) : a_(1 - std::exp(-kTwoPi * corner / kSoundRate)) {}
    double operator()(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0;
};

// Below this an envelope has died away and its part of the sound is done.
constexpr double kInaudible = 1e-4;

// The factor that makes a value decay by e over `tau` seconds, one sample at a time.
double DecayPerSample(double tau) { return std::exp(-1.0 / (tau * kSoundRate)); }

Track Blank(int ms) { return Track(static_cast<size_t>(kSoundRate) * static_cast<size_t>(ms) / 1000, 0.0); }

size_t SampleAt(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kSoundRate); }

// A struck resonance: a sine whose pitch glides from f0 to f1 while it decays.
void AddPing(Track& t, double at, double f0, double f1, double glide, double tau, double amp) {
    const double onset = DecayPerSample(0.0006), decay = DecayPerSample(tau), slide = DecayPerSample(glide);
    // A steady pitch turns by a fixed rotation each sample: no sine to take.
    const bool steady = f0 == f1;
    const double turn = 2 * std::cos(kTwoPi * f1 / kSoundRate);
    double phase = 0, rising = 1, falling = 1, toward = 1;
    double now = 0, before = -std::sin(kTwoPi * f1 / kSoundRate);
    for (size_t i = SampleAt(at); i < t.size(); ++i) {
        double wave;
        if (steady) {
            wave = turn * now - before;
            before = now;
            now = wave;
        } else {
            phase += kTwoPi * (f1 + (f0 - f1) * toward) / kSoundRate;
            wave = std::sin(phase);
        }
        const double env = (1 - rising) * falling;
        t[i] += amp * env * wave;
        if (rising < 0.01 && env < kInaudible) break;
        rising *= onset;
        falling *= decay;
        toward *= slide;
    }
}

// Noise through a band, rising over `attack` seconds and decaying after.
void AddBurst(Track& t, Noise& noise, double at, double centre, double q, double attack, double tau, double amp) {
    BandPass band(centre, q);
    const double rise = attack > 0 ? 1.0 / (attack * kSoundRate) : 1.0;
    const double decay = DecayPerSample(tau);
    double env = attack > 0 ? 0.0 : 1.0;
    bool rising = attack > 0;
    for (size_t i = SampleAt(at); i < t.size(); ++i) {
        t[i] += amp * env * band(noise.Next());
        if (rising) {
            env += rise;
            if (env >= 1) env = 1, rising = false;
        } else {
            env *= decay;
            if (env < kInaudible) break;
        }
    }
}

// A held note with the given harmonic amplitudes: up over `attack`, held for
// `hold` seconds, then dying away with `release` as its time constant.
void AddNote(Track& t, double at, double hold, double f, std::initializer_list<double> harmonics, double attack,
             double release, double amp, double vibrato = 0) {
    const double decay = DecayPerSample(release);
    double phase = 0, fading = 1;
    // Without vibrato the phase turns by a fixed rotation: no sine to take.
    const double step = kTwoPi * f / kSoundRate;
    const double stepCos = std::cos(step), stepSin = std::sin(step);
    double cosine = 1, sine = 0;
    for (size_t i = SampleAt(at); i < t.size(); ++i) {
        const double dt = static_cast<double>(i) / kSoundRate - at;
        double env = std::min(1.0, dt / attack);
        if (dt > hold) env *= fading *= decay;
        if (dt > hold && env < kInaudible) break;
        if (vibrato > 0) {
            // A slight vibrato sets in once the note has sounded a while.
            const double wobble = vibrato * std::min(1.0, std::max(0.0, dt - 0.15) / 0.3) * std::sin(kTwoPi * 5.5 * dt);
            phase += step * (1 + wobble);
            cosine = std::cos(phase);
            sine = std::sin(phase);
        } else {
            const double c = cosine * stepCos - sine * stepSin;
            sine = sine * stepCos + cosine * stepSin;
            cosine = c;
        }
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x): the harmonics
        // from the fundamental alone.
        const double twice = 2 * cosine;
        double lower = 0, current = sine, v = 0;
        for (double h : harmonics) {
            v += h * current;
            const double next = twice * current - lower;
            lower = current;
            current = next;
        }
        t[i] += amp * env * v;
    }
}

// A small bell: a few inharmonic partials, the higher ones dying sooner.
void AddBell(Track& t, double at, double f, double tau, double amp) {
    struct Partial { double ratio, level, life; };
    constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {2.76, 0.3, 0.45}, {4.07, 0.16, 0.3}, {5.4, 0.08, 0.2}};
    for (const Partial& p : partials) AddPing(t, at, f * p.ratio, f * p.ratio, 1, tau * p.life, amp * p.level);
}

// Hand-claps scattered over the track, their number and loudness following
// the crowd's swell: quick to rise, holding, then thinning out.
void AddClapping(Track& t, Noise& noise, double from, double claps, double amp) {
    const double length = static_cast<double>(t.size()) / kSoundRate - from;
    const double hold = 0.35 * length;
    auto swell = [&](double dt) {
        const double rise = std::min(1.0, dt / 0.15);
        return rise * rise * (3 - 2 * rise) * (dt < hold ? 1.0 : std::exp(-(dt - hold) / (0.22 * length)));
    };
    for (double dt = 0; dt < length;) {
        dt += -std::log(std::max(1e-9, noise.Between(0, 1))) / claps;
        const double s = swell(dt);
        if (noise.Between(0, 1) > s) continue;  // fewer claps as the crowd quietens
        AddBurst(t, noise, from + dt, noise.Between(900, 2600), 1.4, 0.0005, noise.Between(0.004, 0.011),
                 amp * s * noise.Between(0.35, 1.0));
    }
}

// The murmur of a crowd under the claps: a low band of noise that swells and fades.
void AddCheer(Track& t, Noise& noise, double from, double rise, double fall, double amp) {
    LowPass low(900);
    LowPass lower(250);
    const double decay = DecayPerSample(fall);
    double fading = 1;
    for (size_t i = SampleAt(from); i < t.size(); ++i) {
        const double dt = static_cast<double>(i) / kSoundRate - from;
        if (dt > rise) fading *= decay;
        const double env = std::min(1.0, dt / rise) * fading;
        const double x = low(noise.Next());
        t[i] += amp * env * (x - lower(x)) * 4;
    }
}

// Claps that happen to coincide stand far above the rest; rounding those
// peaks off lets the crowd as a whole be heard at the cue's loudness.
void Tame(Track& t, double crest) {
    double sum = 0;
    for (double v : t) sum += v * v;
    const double ceiling = crest * std::sqrt(sum / std::max<size_t>(1, t.size()));
    if (ceiling <= 0) return;
    for (double& v : t) v = ceiling * std::tanh(v / ceiling);
}

double Peak(const Track& t) {
    double p = 0;
    for (double v : t) p = std::max(p, std::abs(v));
    return p;
}

// A crowd dying away: the last `seconds` of the track are brought down
// smoothly to 60 dB below where they began, so the sound has ended before
// the last few milliseconds close it.
void RingOut(Track& t, double seconds) {
    const size_t n = std::min(t.size(), SampleAt(seconds));
    const double k = std::log(1000.0);
    for (size_t j = 0; j < n; ++j) {
        const double x = static_cast<double>(j) / static_cast<double>(n);
        t[t.size() - n + j] *= std::exp(-k * x * x);
    }
}

// Scales to the cue's loudness in the mix, closes the tail without a click
// and rounds to 16 bits.
SoundSamples Finish(SoundCue cue, Track t) {
    const size_t fade = std::min(t.size(), SampleAt(0.008));
    for (size_t k = 0; k < fade; ++k) t[t.size() - 1 - k] *= static_cast<double>(k) / static_cast<double>(fade);
    const double measured = IntegratedLoudness(t);
    const double scale = measured > kSilenceLufs ? std::pow(10.0, (MixLoudness(cue) - measured) / 20) : 0;
    SoundSamples out(t.size());
    for (size_t i = 0; i < t.size(); ++i) out[i] = static_cast<int16_t>(std::lround(std::clamp(t[i] * scale, -1.0, 1.0) * 32767));
    return out;
}

// The racket: a sharp click of the strings, the ball's body and a low thump.
// A serve is struck hardest, a volley is blocked short.
struct RacketRecipe {
    double body, bodyEnd, bodyTau, thump, thumpTau, thumpAmp, click, clickTau, ring, ringAmp;
};
SoundSamples Racket(SoundCue cue, const RacketRecipe& r, uint32_t seed) {
    Track t = Blank(SoundLengthMs(cue));
    Noise noise(seed);
    AddBurst(t, noise, 0, r.click, 1.0, 0.0003, r.clickTau, 0.9);
    AddPing(t, 0, r.body, r.bodyEnd, 0.02, r.bodyTau, 1.0);
    AddPing(t, 0, r.thump, r.thump, 1, r.thumpTau, r.thumpAmp);
    AddPing(t, 0.001, r.ring, r.ring, 1, 0.5 * r.bodyTau, r.ringAmp);
    return Finish(cue, std::move(t));
}

}  // namespace

int SoundLengthMs(SoundCue cue) {
    switch (cue) {
        case SoundCue::kServe: return 200;
        case SoundCue::kStroke: return 160;
        case SoundCue::kVolley: return 90;
        case SoundCue::kBounce: return 110;
        case SoundCue::kNet: return 280;
        case SoundCue::kFault: return 420;
        case SoundCue::kApplause: return 1600;
        case SoundCue::kAceApplause: return 2600;
        case SoundCue::kGameEnd: return 1000;
        case SoundCue::kMatchWon: return 2400;
        case SoundCue::kMatchLost: return 1800;
        case SoundCue::kWeekChime: return 1400;
        case SoundCue::kMessageChime: return 600;
    }
    return 0;
}

SoundSamples RenderSound(SoundCue cue) {
    switch (cue) {
        case SoundCue::kServe:
            return Racket(cue, {470, 400, 0.034, 140, 0.040, 0.6, 2300, 0.005, 1100, 0.3}, 11);
        case SoundCue::kStroke:
            return Racket(cue, {520, 450, 0.028, 160, 0.032, 0.45, 2500, 0.004, 1200, 0.25}, 12);
        case SoundCue::kVolley:
            return Racket(cue, {640, 580, 0.014, 200, 0.016, 0.3, 3000, 0.003, 1400, 0.12}, 13);
        case SoundCue::kBounce: {
            Track t = Blank(SoundLengthMs(cue));
            Noise noise(21);
            AddPing(t, 0, 260, 170, 0.01, 0.018, 1.0);
            AddPing(t, 0, 120, 120, 1, 0.030, 0.4);
            AddBurst(t, noise, 0, 1800, 0.7, 0.0003, 0.002, 0.5);
            return Finish(cue, std::move(t));
        }
        case SoundCue::kNet: {
            Track t = Blank(SoundLengthMs(cue));
            Noise noise(31);
            AddPing(t, 0, 110, 90, 0.03, 0.035, 1.0);
            // The netting shakes: a rustle beating at about thirty times a second.
            Track rustle = Blank(SoundLengthMs(cue));
            AddBurst(rustle, noise, 0.004, 2800, 0.8, 0.008, 0.060, 1.2);
            for (size_t i = 0; i < t.size(); ++i)
                t[i] += rustle[i] * (0.6 + 0.4 * std::sin(kTwoPi * 30 * static_cast<double>(i) / kSoundRate));
            return Finish(cue, std::move(t));
        }
        case SoundCue::kFault: {
            // The electronic line call: a high beep, then a lower, longer one.
            Track t = Blank(SoundLengthMs(cue));
            AddNote(t, 0, 0.12, 880, {1, 0, 0.15}, 0.004, 0.01, 1.0);
            AddNote(t, 0.16, 0.20, 660, {1, 0, 0.15}, 0.004, 0.012, 1.0);
            return Finish(cue, std::move(t));
        }
        case SoundCue::kApplause: {
            Track t = Blank(SoundLengthMs(cue));
            Noise noise(41);
            AddClapping(t, noise, 0, 220, 1.0);
            Tame(t, 3);
            return Finish(cue, std::move(t));
        }
        case SoundCue::kAceApplause: {
            Track t = Blank(SoundLengthMs(cue));
            Noise noise(42);
            AddClapping(t, noise, 0, 420, 1.0);
            AddCheer(t, noise, 0, 0.3, 0.5, 0.5);
            Tame(t, 3);
            RingOut(t, 0.9);
            return Finish(cue, std::move(t));
        }
        case SoundCue::kGameEnd: {
            Track t = Blank(SoundLengthMs(cue));
            // Rung out within the buffer, not cut off by its end.
            AddBell(t, 0, 784, 0.15, 1.0);      // G
            AddBell(t, 0.14, 1047, 0.15, 1.0);  // C above
            return Finish(cue, std::move(t));
        }
        case SoundCue::kMatchWon: {
            // A short fanfare rising to a held note, the crowd joining in.
            Track t = Blank(SoundLengthMs(cue));
            const std::initializer_list<double> brass = {1, 0.7, 0.5, 0.35, 0.22, 0.12};
            AddNote(t, 0.00, 0.11, 392, brass, 0.012, 0.04, 0.5);  // G
            AddNote(t, 0.13, 0.11, 523, brass, 0.012, 0.04, 0.5);  // C
            AddNote(t, 0.26, 0.11, 659, brass, 0.012, 0.04, 0.5);  // E
            AddNote(t, 0.39, 1.00, 784, brass, 0.015, 0.18, 0.6, 0.004);  // G, held
            AddNote(t, 0.39, 1.00, 523, brass, 0.015, 0.18, 0.3);
            AddNote(t, 0.39, 1.00, 659, brass, 0.015, 0.18, 0.3);
            Noise noise(51);
            Track crowd = Blank(SoundLengthMs(cue));
            AddClapping(crowd, noise, 0.3, 220, 1.0);
            Tame(crowd, 3);
            const double level = 0.35 * Peak(t) / std::max(1e-9, Peak(crowd));
            for (size_t i = 0; i < t.size(); ++i) t[i] += level * crowd[i];
            return Finish(cue, std::move(t));
        }
        case SoundCue::kMatchLost: {
            // Three falling notes, soft and round.
            Track t = Blank(SoundLengthMs(cue));
            const std::initializer_list<double> mellow = {1, 0.3, 0.1};
            AddNote(t, 0.00, 0.32, 392, mellow, 0.03, 0.06, 1.0);  // G
            AddNote(t, 0.38, 0.32, 311, mellow, 0.03, 0.06, 1.0);  // E flat
            AddNote(t, 0.76, 0.70, 262, mellow, 0.03, 0.08, 1.0);  // C
            return Finish(cue, std::move(t));
        }
        case SoundCue::kWeekChime: {
            Track t = Blank(SoundLengthMs(cue));
            AddBell(t, 0, 1319, 0.2, 1.0);    // E
            AddBell(t, 0.28, 988, 0.2, 1.0);  // B below
            return Finish(cue, std::move(t));
        }
        case SoundCue::kMessageChime: {
            Track t = Blank(SoundLengthMs(cue));
            AddBell(t, 0, 880, 0.14, 1.0);  // A
            return Finish(cue, std::move(t));
        }
    }
    return {};
}

std::string WavBytes(const SoundSamples& samples) {
    std::string out;
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // one channel
    put(kSoundRate, 4);
    put(kSoundRate * 2, 4);  // bytes a second
    put(2, 2);               // bytes a frame
    put(16, 2);
    out += "data";
    put(data, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace rm
