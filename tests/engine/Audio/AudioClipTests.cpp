/*
 * Checks AudioClip from raw bytes to a loaded resource. In-memory WAV files and one recorded Ogg
 * file go through FromBytes, FromFile, the constructor with deferred decoding, and the Resources
 * lookup. Failures are checked as closely as successes: each must carry its error code and a
 * message that names the clip or path. The fixture at the end builds a package folder on disk, so
 * the resource test runs against real files.
 */
#include "Assets/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Core/Application.h"
#include "Core/Resources.h"
#include "HeadlessApp.h"
#include "WavBytes.h"

using namespace Engine;
using AudioTest::Wav;

namespace {

// Reads in binary mode so no byte is translated. A file that cannot be opened gives an empty
// vector, which then shows up as a decoding failure in the test that uses it.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::string OGG_FILE = std::string(AUDIO_TEST_DATA) + "/tone_half_second.ogg";

}  // namespace

// Samples() counts frames, one value per channel, while Data() holds the interleaved values. The
// stereo case therefore has 480 samples and 960 data entries.
TEST(AudioClip, DecodesWavAndOggWithTheirLayout) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int channels;
        int frequency;
        std::int64_t frames;
    } cases[] = {
        {"mono wav", Wav(AudioTest::Constant(2205, 1, 100), 1, 22050), 1, 22050, 2205},
        {"stereo wav", Wav(AudioTest::Constant(480, 2, -100), 2, 48000), 2, 48000, 480},
        {"ogg", ReadAll(OGG_FILE), 2, 44100, 22050},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromBytes(c.name, c.bytes);
        ASSERT_TRUE(clip) << clip.GetError().message;
        EXPECT_EQ(clip.Value()->Channels(), c.channels);
        EXPECT_EQ(clip.Value()->Frequency(), c.frequency);
        EXPECT_EQ(clip.Value()->Samples(), c.frames);
        EXPECT_EQ(clip.Value()->LoadState(), AudioDataLoadState::Loaded);
        EXPECT_EQ(clip.Value()->Data().size(), static_cast<std::size_t>(c.frames * c.channels));
    }
    // Both ends of the 16-bit range go through unchanged, so decoding may neither scale nor clamp.
    // The same clip is then encoded and decoded again to show that EncodeToWav loses nothing.
    auto wav = AudioClip::FromBytes("w", Wav({1, -2, 32767, -32768}, 1, 8000));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav.Value()->Data(), (std::vector<std::int16_t>{1, -2, 32767, -32768}));
    // 22050 frames at 44100 Hz make 0.5 s; the two channels do not double the length.
    EXPECT_FLOAT_EQ(AudioClip::FromBytes("o", ReadAll(OGG_FILE)).Value()->Length(), 0.5f);
    auto again = AudioClip::FromBytes("again", wav.Value()->EncodeToWav());
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value()->Data(), wav.Value()->Data());
    EXPECT_EQ(again.Value()->Frequency(), 8000);
}

// Each case is damaged in one particular way so that it reaches a different refusal. The message
// must contain both the reason and the clip's name, since that is what ends up in a log.
TEST(AudioClip, BadDataFailsWithAClearErrorAndNoCrash) {
    auto ogg = ReadAll(OGG_FILE);
    auto truncatedOgg =
        std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 3));
    auto garbledOgg = ogg;
    // Starting at byte 200 leaves the beginning intact, so the data is still recognised as Ogg and
    // the damage reaches the decoder.
    for (std::size_t i = 200; i < garbledOgg.size(); i += 7)
        garbledOgg[i] ^= 0x5a;
    auto longChunk = Wav(AudioTest::Constant(100, 1, 5), 1, 8000);
    // Bytes 40 to 43 hold the data size, low byte first. The real size is 200 bytes (100 samples
    // of 2 bytes); these two writes turn it into 65535.
    longChunk[40] = 0xff;  // data chunk size far past the end
    longChunk[41] = 0xff;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        AudioClipError code;
        const char* text;
    } cases[] = {
        {"empty", {}, AudioClipError::Empty, "no audio data"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, AudioClipError::UnknownFormat, "neither Ogg Vorbis nor WAV"},
        {"ogg header only", {'O', 'g', 'g', 'S', 0, 2, 0, 0}, AudioClipError::BadOgg, "Ogg Vorbis"},
        {"truncated ogg", truncatedOgg, AudioClipError::BadOgg, "Ogg Vorbis"},
        {"8-bit wav", Wav(AudioTest::Constant(10, 1, 0), 1, 8000, 8), AudioClipError::UnsupportedWav,
         "16-bit PCM"},
        {"float wav", Wav(AudioTest::Constant(10, 1, 0), 1, 8000, 16, 3), AudioClipError::UnsupportedWav,
         "16-bit PCM"},
        {"three channels", Wav(AudioTest::Constant(10, 3, 0), 3, 8000), AudioClipError::UnsupportedChannels,
         "3 channels"},
        {"chunk past the end", longChunk, AudioClipError::BadWav, "past the end"},
        {"wav without data", std::vector<std::uint8_t>(longChunk.begin(), longChunk.begin() + 36),
         AudioClipError::BadWav, "no data chunk"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromBytes("bad_clip", c.bytes);
        ASSERT_FALSE(clip);
        EXPECT_EQ(clip.GetError().Code<AudioClipError>(), c.code);
        EXPECT_NE(clip.GetError().message.find(c.text), std::string::npos) << clip.GetError().message;
        EXPECT_NE(clip.GetError().message.find("bad_clip"), std::string::npos);
    }
    // Damage in the middle of the stream must not crash the decoder, whatever it makes of it.
    (void)AudioClip::FromBytes("garbled", garbledOgg);
}

// The constructor only stores the bytes, so even bad data starts as Unloaded and fails at the
// first LoadAudioData. A later call must report the same error again instead of a new one.
TEST(AudioClip, ABundleClipDecodesOnceAndKeepsItsFailure) {
    AudioClip bad("se_tap", {'R', 'I', 'F', 'F'}, "wav");
    EXPECT_EQ(bad.LoadState(), AudioDataLoadState::Unloaded);
    auto first = bad.LoadAudioData();
    ASSERT_FALSE(first);
    EXPECT_EQ(bad.LoadState(), AudioDataLoadState::Failed);
    auto second = bad.LoadAudioData();
    ASSERT_FALSE(second);
    EXPECT_EQ(second.GetError().message, first.GetError().message);
    EXPECT_EQ(second.GetError().code, first.GetError().code);

    AudioClip good("ok", Wav(AudioTest::Constant(8, 1, 3), 1, 8000), "wav");
    ASSERT_TRUE(good.LoadAudioData());
    EXPECT_EQ(good.Samples(), 8);
    // Destroy gives up the samples for good: the count drops to 0 and loading again fails,
    // although the same clip loaded before.
    good.Destroy();
    EXPECT_EQ(good.Samples(), 0);
    EXPECT_FALSE(good.LoadAudioData());
}

TEST(AudioClip, FromFileNamesTheMissingPath) {
    auto clip = AudioClip::FromFile("/nonexistent/folder/bgm.ogg");
    ASSERT_FALSE(clip);
    EXPECT_EQ(clip.GetError().Code<AudioClipError>(), AudioClipError::ReadFailed);
    EXPECT_NE(clip.GetError().message.find("/nonexistent/folder/bgm.ogg"), std::string::npos);
    auto ogg = AudioClip::FromFile(OGG_FILE);
    ASSERT_TRUE(ogg);
    // The clip is named after the file, without its folder or extension.
    EXPECT_EQ(ogg.Value()->Name(), "tone_half_second");
}

// Lays out a package with two playable clips, a broken one and two files that are not audio, all
// in one folder, and points Application at it.
class AudioResources : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Application::SetPackagePath(package.String());
        auto dir = std::filesystem::path(package.String()) / "Resources" / "sound" / "se";
        std::filesystem::create_directories(dir);
        Write(dir / "tap.wav", Wav(AudioTest::Constant(441, 1, 9), 1, 44100));
        Write(dir / "jingle.ogg", ReadAll(OGG_FILE));
        Write(dir / "broken.ogg", {'O', 'g', 'g', 'S', 1, 2, 3});
        Write(dir / "readme.txt", {'x'});
        Write(dir / "icon.png", {'x'});
    }
    static void Write(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before a test reads the file.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    TestSupport::TempDir package;
};

// A resource path has no extension, so "tap" finds tap.wav. A broken clip yields nothing but is
// logged under its file name, and a text file is not a clip at all. LoadAll leaves out the same
// files and returns the rest in name order, not in the order they were written.
TEST_F(AudioResources, LoadsClipsByPathAndByFolder) {
    auto tap = Resources::Load<AudioClip>("sound/se/tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->Name(), "tap");
    EXPECT_EQ(tap->Samples(), 441);
    TestSupport::LogCapture log;
    EXPECT_FALSE(Resources::Load<AudioClip>("sound/se/broken"));
    EXPECT_TRUE(log.Contains("broken.ogg"));
    EXPECT_FALSE(Resources::Load<AudioClip>("sound/se/readme"));
    auto all = Resources::LoadAll<AudioClip>("sound/se");
    std::vector<std::string> names;
    for (auto& clip : all)
        names.push_back(clip->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"jingle", "tap"}));
}
