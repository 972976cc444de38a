/*
 * Drives the mixer through AudioSource and directly, one game frame per Step, and checks when
 * sounds end and what samples come out. A step is 1/60 s, which is 800 stereo frames at the 48 kHz
 * default rate, and the expected numbers below follow from that. Timing tests count steps until a
 * source falls silent; level tests install a recording output and look at the floats it was given.
 * Voices are shared by the whole mixer, so VoiceCount sees the sounds of every source.
 */
#include "Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Assets/AudioClip.h"
#include "Audio/AudioSource.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "HeadlessApp.h"
#include "WavBytes.h"

using namespace Engine;

namespace {

// Keeps every frame the mixer hands the device.
class RecordingOutput final : public IAudioOutput {
public:
    explicit RecordingOutput(std::vector<float>* frames) : _frames(frames) {}
    [[nodiscard]] int Rate() const override { return AudioMixer::DEFAULT_RATE; }
    [[nodiscard]] bool WantsSamples() const override { return true; }
    void Queue(const float* stereo, std::int64_t frames) override {
        // A frame is one left and one right value, hence twice as many floats as frames.
        _frames->insert(_frames->end(), stereo, stereo + 2 * frames);
    }

private:
    std::vector<float>* _frames;
};

// A constant tone makes levels easy to predict: 16384 of 32768 is 0.5 in the mixer's floats. The
// frame count is rounded because a product such as 0.11 * 44100 may land just below the whole
// number 4851.
std::shared_ptr<AudioClip> Tone(double seconds, int rate, std::int16_t value = 16384, int channels = 1) {
    auto frames = static_cast<std::int64_t>(std::llround(seconds * rate));
    return AudioClip::Create("tone", AudioTest::Constant(frames, channels, value), channels, rate);
}

class AudioMixerTest : public TestSupport::HeadlessApp {
protected:
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // Frames after which the source stops playing, counting from the call.
    int FramesUntilSilent(AudioSource* source, int limit = 1000) {
        for (int frame = 0; frame < limit; ++frame) {
            // Tested before stepping, so a source that is already silent gives 0 and the result
            // equals the steps completed. -1 means it was still playing at the limit.
            if (!source->IsPlaying()) return frame;
            Step();
        }
        return -1;
    }
    void Record() { AudioMixer::Get().SetOutput(std::make_unique<RecordingOutput>(&recorded)); }
    std::vector<float> recorded;
};

}  // namespace

TEST_F(AudioMixerTest, PlaybackEndsExactlyWhenTheClipLengthHasPassed) {
    struct Case {
        double seconds;
        int rate;
        int frames;
    } cases[] = {{0.5, 44100, 30}, {0.5, 22050, 30}, {0.5, 48000, 30},
                 {1.0, 11025, 60}, {0.1, 44100, 6},  {0.11, 44100, 7}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.rate));
        auto* source = MakeSource(Tone(c.seconds, c.rate));
        source->Play();
        EXPECT_EQ(FramesUntilSilent(source), c.frames);
        Object::DestroyImmediate(source->GetGameObject());
    }
}

TEST_F(AudioMixerTest, ASoundStartedDuringAFrameCountsFromThatFrame) {
    auto* source = MakeSource(Tone(0.5, 44100));
    Step(3);  // the mixer's clock is already running
    source->Play();
    EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioMixerTest, LoopKeepsPlayingAndPauseHoldsThePosition) {
    auto* source = MakeSource(Tone(0.25, 44100));
    source->SetLoop(true);
    source->Play();
    // A pass lasts 15 steps. After 40 steps two passes (0.5 s) are over and the third is 10 steps
    // in, at about 0.167 s.
    Step(40);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 40.0 / 60.0 - 0.5, 1e-4);

    source->Pause();
    float held = source->GetTime();
    Step(20);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), held);

    // Turning the loop off during the pause lets the current pass finish and then end, instead of
    // wrapping again.
    source->SetLoop(false);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 10 of 15 frames of the pass were played before the pause.
    EXPECT_EQ(FramesUntilSilent(source), 5);
}

// The clip lasts 30 steps and each one-shot 12. One-shots add voices beside the source's own,
// whereas Play replaces that one, so the count goes 3, 1, 1 and then 0 once Stop has ended the
// last one-shot too.
TEST_F(AudioMixerTest, OneShotsOverlapAndStopEndsThemAll) {
    auto* source = MakeSource(Tone(0.5, 44100));
    auto shot = Tone(0.2, 44100);
    source->Play();
    source->PlayOneShot(shot);
    source->PlayOneShot(shot);
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 3u);
    Step(12);
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 1u);
    source->Play();  // a restart does not count the old voice
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 1u);
    source->PlayOneShot(shot);
    source->Stop();
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 0u);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, DestroyingTheSourceStopsItsSounds) {
    auto* source = MakeSource(Tone(1.0, 44100));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Tone(1.0, 44100));
    Object::Destroy(source->GetGameObject());
    // Destroy takes effect during the frame, so the voices are counted after one step. The looping
    // sound would never end by itself.
    Step();
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 0u);
}

// The three factors multiply onto the tone's 0.5: volumes 1, 0.4 and 0.5 give 0.1. The default bus
// acts as the master, since its volume also scales what plays on "BGM".
TEST_F(AudioMixerTest, VolumesOfSourceBusAndMasterMultiply) {
    Record();
    int bgm = AudioMixer::Get().Bus("BGM");
    struct Case {
        float source;
        float bus;
        float master;
    } cases[] = {
        {1.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 1.0f}, {0.5f, 0.5f, 1.0f}, {1.0f, 0.4f, 0.5f}, {0.7f, 0.0f, 1.0f}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + std::to_string(c.bus) + " " + std::to_string(c.master));
        AudioMixer::Get().SetBusVolume(bgm, c.bus);
        AudioMixer::Get().SetBusVolume(AudioMixer::DEFAULT_BUS, c.master);
        auto* source = MakeSource(Tone(1.0, 48000, 16384));
        source->SetVolume(c.source);
        source->SetOutputBus(bgm);
        source->Play();
        // Cleared so that the vector holds exactly one step and index 0 is that step's first left
        // value; 1599 is its last right value.
        recorded.clear();
        Step();
        ASSERT_EQ(recorded.size(), 2u * 800);
        EXPECT_NEAR(recorded[0], 0.5f * c.source * c.bus * c.master, 1e-4);
        EXPECT_NEAR(recorded[1599], 0.5f * c.source * c.bus * c.master, 1e-4);
        source->SetVolume(c.source / 2);  // reaches the sound while it plays
        recorded.clear();
        Step();
        EXPECT_NEAR(recorded[0], 0.25f * c.source * c.bus * c.master, 1e-4);
        Object::DestroyImmediate(source->GetGameObject());
    }
}

TEST_F(AudioMixerTest, AClipAtAnotherRateKeepsItsLengthOnTheDevice) {
    Record();
    auto* source = MakeSource(Tone(0.5, 22050, 16384, 2));
    source->Play();
    EXPECT_EQ(FramesUntilSilent(source), 30);
    Step(2);
    // 30 steps of sound and 2 of silence, each 800 frames of two floats.
    ASSERT_EQ(recorded.size(), 2u * 32 * 800);
    std::size_t sounding = 0;
    // Looks at left values only. The threshold is half the tone's level, so the converter's short
    // ramps at the start and end count roughly half.
    for (std::size_t i = 0; i < recorded.size(); i += 2)
        sounding += std::fabs(recorded[i]) > 0.25f ? 1 : 0;
    // 0.5 s at 48 kHz, give or take the converter's edge.
    EXPECT_NEAR(static_cast<double>(sounding), 24000.0, 48.0);
}

// A release of 0.1 s spans 6 steps or 4800 frames. At frame 2400 the level has fallen from 0.5 to
// 0.25, after 5 steps a little is still left, and the sixth step ends the voice.
TEST_F(AudioMixerTest, StopWithReleaseFadesOutThenEnds) {
    Record();
    auto clip = Tone(2.0, 48000);
    AudioVoice voice = AudioMixer::Get().Play(clip, {});
    Step();
    AudioMixer::Get().Stop(voice, 0.1);
    EXPECT_TRUE(AudioMixer::Get().IsReleasing(voice));
    recorded.clear();
    Step(5);
    EXPECT_TRUE(AudioMixer::Get().IsAlive(voice));
    ASSERT_EQ(recorded.size(), 2u * 4000);
    EXPECT_NEAR(recorded[0], 0.5f, 1e-3);
    EXPECT_NEAR(recorded[2 * 2400], 0.25f, 1e-3);
    EXPECT_GT(recorded[2 * 3999], 0.0f);
    Step();
    EXPECT_FALSE(AudioMixer::Get().IsAlive(voice));
}

TEST_F(AudioMixerTest, AClipThatCannotLoadPlaysNothing) {
    TestSupport::LogCapture log;
    auto broken = std::make_shared<AudioClip>("broken", std::vector<std::uint8_t>{'O', 'g', 'g', 'S'}, "ogg");
    auto* source = MakeSource(broken);
    // The clip is decoded no later than here. Its failure is logged and the source simply stays
    // silent.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("broken"));
    AudioVoice stale = AudioMixer::Get().Play(Tone(0.1, 8000), {});
    // The tone lasts 6 steps, so its voice is gone well before the handle is used again.
    Step(10);
    EXPECT_FALSE(AudioMixer::Get().IsAlive(stale));
    AudioMixer::Get().Stop(stale);  // a handle of an ended sound is harmless
    AudioMixer::Get().SetPaused(stale, true);
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 0u);
}

TEST_F(AudioMixerTest, ASourceKeptAcrossSceneLoadsKeepsPlayingAndOthersStop) {
    auto* kept = MakeSource(Tone(2.0, 44100));
    Object::DontDestroyOnLoad(kept->GetGameObject());
    auto* local = MakeSource(Tone(2.0, 44100));
    kept->Play();
    local->Play();
    SceneManager::RegisterScene("next", [](Scene&) {});
    SceneManager::LoadScene("next");
    // The scene change happens while stepping, not inside LoadScene. Both clips last 120 steps, so
    // the missing voice was stopped by the change and did not run out.
    Step(2);
    EXPECT_TRUE(kept->IsPlaying());
    EXPECT_EQ(AudioMixer::Get().VoiceCount(), 1u);
}

TEST_F(AudioMixerTest, TheDeviceOutputTakesTheMixedFrames) {
    // SDL's dummy driver stands for a sound card: it opens and consumes what is queued.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = OpenDeviceOutput(AudioMixer::DEFAULT_RATE);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->WantsSamples());
    AudioMixer::Get().SetOutput(std::move(device));
    auto* source = MakeSource(Tone(0.2, 22050));
    source->Play();
    EXPECT_EQ(FramesUntilSilent(source), 12);
    AudioMixer::Get().Reset();  // closes the device
    unsetenv("SDL_AUDIODRIVER");
}
