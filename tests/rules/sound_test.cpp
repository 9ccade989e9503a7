#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sound/loudness.h"
#include "sound/sound_mixer.h"
#include "sound/sound_synth.h"

namespace rm {
namespace {

constexpr int kFullScale = 32767;

int PeakOf(const SoundSamples& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

double RmsOf(const SoundSamples& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

// Each sound is measured on its buffer: its length, that it is heard, that it
// is not clipped, that it ends without a click and that it fills its length.
TEST(SoundSynth, EverySoundIsHeardUnclippedAndOfItsLength) {
    struct Case { SoundCue cue; size_t samples; };
    const Case cases[] = {  // 44100 a second
        {SoundCue::kServe, 8820},      {SoundCue::kStroke, 7056},      {SoundCue::kVolley, 3969},
        {SoundCue::kBounce, 4851},     {SoundCue::kNet, 12348},        {SoundCue::kFault, 18522},
        {SoundCue::kApplause, 70560},  {SoundCue::kAceApplause, 114660}, {SoundCue::kGameEnd, 44100},
        {SoundCue::kMatchWon, 105840}, {SoundCue::kMatchLost, 79380},  {SoundCue::kWeekChime, 61740},
        {SoundCue::kMessageChime, 26460},
    };
    static_assert(std::size(cases) == kSoundCueCount);
    for (const Case& c : cases) {
        const SoundSamples s = RenderSound(c.cue);
        const std::string name = SoundCueName(c.cue);
        ASSERT_EQ(s.size(), c.samples) << name;
        const int peak = PeakOf(s);
        EXPECT_GE(peak, kFullScale / 10) << name << ": quieter than -20 dBFS";
        EXPECT_LE(peak, kFullScale * 9 / 10) << name << ": no headroom left";
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](int16_t v) { return v >= kFullScale || v <= -kFullScale; }), 0)
            << name << ": clipped";
        // The last millisecond is near silence: no click as it stops.
        for (size_t i = s.size() - 44; i < s.size(); ++i) ASSERT_LE(std::abs(s[i]), kFullScale / 100) << name;
        // Still audible (above -40 dB of its peak) past the first half: the
        // length is the sound's, not padding.
        size_t last = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::abs(s[i]) * 100 >= peak) last = i;
        EXPECT_GT(last, s.size() / 2) << name;
        EXPECT_EQ(RenderSound(c.cue), s) << name << ": renders the same every time";
    }
}

TEST(SoundSynth, AVolleyIsShorterThanAStrokeAndAnAceIsCheeredLouder) {
    EXPECT_LT(RenderSound(SoundCue::kVolley).size(), RenderSound(SoundCue::kStroke).size());
    EXPECT_GT(RmsOf(RenderSound(SoundCue::kAceApplause)), 1.3 * RmsOf(RenderSound(SoundCue::kApplause)));
    EXPECT_GT(RenderSound(SoundCue::kAceApplause).size(), RenderSound(SoundCue::kApplause).size());
}

// The loudness measure against what BS.1770 says of a tone: a 997 Hz sine at
// full scale reads -3.01 LUFS, so one at a tenth of it -23.01; a tenth of a
// second of it in a block of 400 ms a quarter of that energy, 6.02 LU less.
TEST(Loudness, ToneSilenceAndASoundShorterThanABlock) {
    auto tone = [](double seconds) {
        std::vector<double> x(static_cast<size_t>(seconds * kSoundRate));
        for (size_t i = 0; i < x.size(); ++i) x[i] = 0.1 * std::sin(2 * 3.14159265358979 * 997 * i / kSoundRate);
        return x;
    };
    EXPECT_NEAR(IntegratedLoudness(tone(2.0)), -23.01, 0.1);
    EXPECT_NEAR(IntegratedLoudness(tone(0.1)), -29.03, 0.1);
    EXPECT_EQ(IntegratedLoudness(std::vector<double>(44100, 0.0)), kSilenceLufs);
    EXPECT_EQ(IntegratedLoudness(std::vector<int16_t>{}), kSilenceLufs);
    // The gate leaves out the silence after a sound: two seconds of tone then
    // eight of nothing give the 17 blocks wholly in the tone and the three
    // that hold 3/4, 1/2 and 1/4 of it, 18.5 blocks' energy over 20: 0.34 LU
    // under the tone alone.
    std::vector<double> gap = tone(2.0);
    gap.resize(gap.size() * 5, 0.0);
    EXPECT_NEAR(IntegratedLoudness(gap), -23.35, 0.05);
}

// The mix as heard: each cue's loudness in LUFS, the ball struck in a rally
// at -23 and the crowd under it, within 1 LU. The bells and the ace's cheer
// have rung out (50 dB under their peak) before the last 8 ms close them.
TEST(SoundSynth, EachCueIsHeardAtItsPlaceInTheMix) {
    struct Case { SoundCue cue; double lufs; };
    const Case cases[] = {
        {SoundCue::kServe, -22},       {SoundCue::kStroke, -23},     {SoundCue::kVolley, -24},
        {SoundCue::kBounce, -26},      {SoundCue::kNet, -26},        {SoundCue::kFault, -22},
        {SoundCue::kApplause, -27},    {SoundCue::kAceApplause, -24}, {SoundCue::kGameEnd, -25},
        {SoundCue::kMatchWon, -22},    {SoundCue::kMatchLost, -24},  {SoundCue::kWeekChime, -26},
        {SoundCue::kMessageChime, -27},
    };
    static_assert(std::size(cases) == kSoundCueCount);
    for (const Case& c : cases) EXPECT_NEAR(IntegratedLoudness(RenderSound(c.cue)), c.lufs, 1.0) << SoundCueName(c.cue);

    for (SoundCue cue : {SoundCue::kWeekChime, SoundCue::kGameEnd, SoundCue::kAceApplause}) {
        const SoundSamples s = RenderSound(cue);
        const size_t fade = 353;  // 8 ms
        int tail = 0;
        for (size_t i = s.size() - fade - 441; i < s.size() - fade; ++i) tail = std::max(tail, std::abs(int{s[i]}));
        EXPECT_LE(tail * 316.2, PeakOf(s)) << SoundCueName(cue) << ": " << tail << " in the 10 ms before the fade";
    }
}

TEST(SoundSynth, WavFileOfSixteenBitMono) {
    const SoundSamples s = {0, 1, -1, 32767, -32768};
    const std::string wav = WavBytes(s);
    ASSERT_EQ(wav.size(), 44u + 10u);
    auto u32 = [&wav](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(wav[at + static_cast<size_t>(i)]);
        return v;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), 46u);  // the rest of the file
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u32(20), 0x0001'0001u);  // PCM, one channel
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 88200u);
    EXPECT_EQ(u32(32), 0x0010'0002u);  // two bytes a frame, 16 bits
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 10u);
    EXPECT_EQ(wav.substr(44), std::string("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80", 10));
}

// The output asks for blocks on a clock of the test's own; a cue queued now
// starts at the next block's beginning.
class MixerTest : public ::testing::Test {
protected:
    using Clock = SoundMixer::Clock;
    SoundMixer mixer{RenderSoundBank()};
    std::vector<int16_t> out;
    Clock::time_point now = Clock::time_point{} + std::chrono::seconds(100);

    void Queue(SoundCue cue, float gain, int msLater = 0) {
        mixer.Queue(cue, gain, now + std::chrono::milliseconds(msLater));
    }
    void MixMs(int ms) {
        now += std::chrono::milliseconds(ms);
        out.assign(static_cast<size_t>(kSoundRate * ms / 1000), 0);
        mixer.Mix(out.data(), out.size(), now);
    }
};

TEST_F(MixerTest, ACueAloneComesOutAsRenderedAtItsGain) {
    EXPECT_TRUE(mixer.Quiet());
    MixMs(20);
    Queue(SoundCue::kStroke, 1.0f);
    EXPECT_FALSE(mixer.Quiet());
    const SoundSamples& stroke = mixer.Samples(SoundCue::kStroke);
    MixMs(200);
    for (size_t i = 0; i < stroke.size(); ++i) ASSERT_NEAR(out[i], stroke[i], 1) << i;
    for (size_t i = stroke.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_TRUE(mixer.Quiet());

    Queue(SoundCue::kStroke, 0.25f);
    MixMs(200);
    for (size_t i = 0; i < stroke.size(); ++i) ASSERT_NEAR(out[i], stroke[i] / 4.0, 1) << i;
}

// Cues keep the spacing they were played with inside the block that sounds
// them; an ask that comes late squeezes them in order.
TEST_F(MixerTest, CuesStartAsFarIntoTheBlockAsTheyCame) {
    struct Case { int askAfterMs, strokeMs, bounceMs; size_t strokeAt, bounceAt; };
    const Case cases[] = {
        {20, 5, 15, 220, 661},   // 882 samples: a quarter and three quarters in
        {60, 10, 40, 147, 588},  // a 20 ms block for 60 ms: a sixth and two thirds
    };
    const SoundSamples& stroke = mixer.Samples(SoundCue::kStroke);
    const SoundSamples& bounce = mixer.Samples(SoundCue::kBounce);
    for (const Case& c : cases) {
        MixMs(1000);  // whatever was playing has ended
        ASSERT_TRUE(mixer.Quiet());
        Queue(SoundCue::kStroke, 0.5f, c.strokeMs);
        Queue(SoundCue::kBounce, 0.5f, c.bounceMs);
        now += std::chrono::milliseconds(c.askAfterMs - 20);
        MixMs(20);
        for (size_t i = 0; i < out.size(); ++i) {
            double want = 0;
            if (i >= c.strokeAt) want += stroke[i - c.strokeAt] / 2.0;
            if (i >= c.bounceAt) want += bounce[i - c.bounceAt] / 2.0;
            ASSERT_NEAR(out[i], want, 1.5) << c.askAfterMs << " ms, sample " << i;
        }
    }
}

// At the fastest match speed a rally sends a ball sound every few ms.
TEST_F(MixerTest, BallSoundsKeepTwoVoicesTheLatestWinning) {
    for (int i = 0; i < 10; ++i) {
        Queue(i % 2 ? SoundCue::kBounce : SoundCue::kStroke, 1.0f);
        Queue(SoundCue::kApplause, 1.0f);
        MixMs(3);
        EXPECT_LE(mixer.Sounding(SoundCue::kStroke) + mixer.Sounding(SoundCue::kBounce), 2) << i;
        EXPECT_LE(mixer.Sounding(), SoundMixer::kVoices);
    }
    EXPECT_EQ(mixer.Sounding(SoundCue::kBounce), 1);  // the last two cues
    EXPECT_EQ(mixer.Sounding(SoundCue::kStroke), 1);
    EXPECT_EQ(mixer.Sounding(SoundCue::kApplause), 1);  // one crowd, not ten
    // The sum of the replaced voices never clips.
    for (int16_t v : out) EXPECT_LT(std::abs(v), kFullScale);
}

TEST_F(MixerTest, TheCrowdIsNotRestartedButAnAceTakesOver) {
    Queue(SoundCue::kApplause, 1.0f);
    MixMs(1000);
    Queue(SoundCue::kApplause, 1.0f);  // dropped: the crowd already claps
    MixMs(700);                              // past the first applause's 1600 ms
    EXPECT_EQ(mixer.Sounding(SoundCue::kApplause), 0);
    EXPECT_TRUE(mixer.Quiet());

    Queue(SoundCue::kApplause, 1.0f);
    MixMs(100);
    Queue(SoundCue::kAceApplause, 1.0f);
    MixMs(10);
    EXPECT_EQ(mixer.Sounding(SoundCue::kApplause), 0);
    EXPECT_EQ(mixer.Sounding(SoundCue::kAceApplause), 1);
    Queue(SoundCue::kApplause, 1.0f);  // no step down from the ace's cheer
    MixMs(10);
    EXPECT_EQ(mixer.Sounding(SoundCue::kAceApplause), 1);
    EXPECT_EQ(mixer.Sounding(SoundCue::kApplause), 0);
}

TEST_F(MixerTest, TheResultIsHeardAlone) {
    for (SoundCue cue : {SoundCue::kStroke, SoundCue::kApplause, SoundCue::kGameEnd, SoundCue::kMatchWon})
        Queue(cue, 1.0f);
    MixMs(10);  // longer than a fade
    EXPECT_EQ(mixer.Sounding(), 1);
    EXPECT_EQ(mixer.Sounding(SoundCue::kMatchWon), 1);
    Queue(SoundCue::kBounce, 1.0f);
    Queue(SoundCue::kMessageChime, 1.0f);
    MixMs(10);
    EXPECT_EQ(mixer.Sounding(), 1);
}

TEST_F(MixerTest, AFullQueueKeepsTheLatestCues) {
    Queue(SoundCue::kWeekChime, 1.0f);
    for (size_t i = 0; i < SoundMixer::kQueueSize; ++i) Queue(SoundCue::kVolley, 1.0f);
    MixMs(1);
    EXPECT_EQ(mixer.Sounding(SoundCue::kWeekChime), 0);  // the oldest gave way
    EXPECT_EQ(mixer.Sounding(SoundCue::kVolley), 2);
}

}  // namespace
}  // namespace rm
