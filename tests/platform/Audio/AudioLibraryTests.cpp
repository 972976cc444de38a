/*
 * Plays cues from small sheets written to a temporary folder and checks what the library, the
 * sources, the playbacks and the mixer report. A test registers what it needs, creates a source,
 * calls Play and then steps frames, since loading and starting both complete in a later step. A
 * source and the playback handles it returned are checked separately, because their states differ
 * once a cue ends. The library and the mixer are reached through static calls, so a sheet has to
 * be removed before its name is loaded afresh within a test.
 */
#include "Audio/AudioLibrary.h"

#include <gtest/gtest.h>

#include "Audio/AudioMixer.h"
#include "Audio/CueSource.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "SheetFixture.h"

using namespace Platform::Audio;
namespace fs = std::filesystem;

namespace {

class AudioLibraryTest : public TestSupport::HeadlessApp {
protected:
    // Only writes files and keeps the sheet's bytes; nothing is registered with the library here,
    // so a test can also look at the state before a config or sheet is known.
    void SetUp() override {
        HeadlessApp::SetUp();
        root = fs::path(folder.String());
        AudioTest::WriteFile(root / "sound.acf", AudioTest::StandardConfig(0.1f));
        CueSheetWriter writer("outgame");
        writer.AddCue("mypage", 0, "BGM", true, 1.0f, AudioTest::ToneWav(1.0));
        writer.AddCue("common_tap", 1, "SE", false, 0.25f, AudioTest::ToneWav(0.25));
        // The last argument marks the cue as streamed: its wave goes to the .awb companion, and
        // without that file the cue has no data to play.
        writer.AddCue("long_voice", 2, "VOICE", false, 0.5f, AudioTest::ToneWav(0.5), true);
        sheetBytes = writer.SheetBytes();
        AudioTest::WriteFile(root / "outgame.acb", sheetBytes);
        AudioTest::WriteFile(root / "outgame.awb", writer.WavesBytes());
    }

    // Makes a new game object for each call, which owns the returned component. The names are not
    // checked here; a wrong one shows up as an error after Play.
    CueSource* Source(const std::string& sheet, const std::string& cue) {
        auto* s = Engine::GameObject::Create(sheet + "/" + cue)->AddComponent<CueSource>();
        s->cueSheet = sheet;
        s->cueName = cue;
        return s;
    }

    // Steps one frame so that the sheet has finished loading on return. A test that wants to see
    // the loading state has to call the library itself. Without a companion the path is passed as
    // an empty string.
    std::shared_ptr<RegisteredCueSheet> AddOutgame(bool withCompanion = true, bool onMemory = false) {
        auto sheet =
            AudioLibrary::AddCueSheetAsync("outgame", (root / "outgame.acb").string(),
                                           withCompanion ? (root / "outgame.awb").string() : "", onMemory);
        Step();
        return sheet;
    }

    TestSupport::TempDir folder;
    fs::path root;
    std::vector<std::uint8_t> sheetBytes;
};

}  // namespace

TEST_F(AudioLibraryTest, ConfigurationRegistersCategoriesBySelectorsAndName) {
    EXPECT_EQ(AudioLibrary::GetNumSelectors(), -1);
    AudioTest::WriteFile(root / "broken.acf", std::string("{"));
    EXPECT_FALSE(AudioLibrary::RegisterConfigFile((root / "missing.acf").string()));
    EXPECT_FALSE(AudioLibrary::RegisterConfigFile((root / "broken.acf").string()));
    // Neither failed attempt has left a partial config behind: the count is still -1, as before
    // any config.
    EXPECT_EQ(AudioLibrary::GetNumSelectors(), -1);

    ASSERT_TRUE(AudioLibrary::RegisterConfigFile((root / "sound.acf").string()));
    EXPECT_EQ(AudioLibrary::GetNumSelectors(), 2);
    // The index is the place in the config's category list, and names match by exact case, so "SE"
    // gives 0 and "se" gives -1.
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"SE", 0}, {"VOICE", 1}, {"BGM", 2}, {"se", -1}, {"MOVIE", -1}, {"", -1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AudioLibrary::GetCategoryIndex(c.name), c.index);
    }
    AudioLibrary::SetCategoryVolume(2, 0.4f);
    AudioLibrary::SetCategoryVolume(7, 0.9f);  // no such category: ignored
    // Index 2 is BGM, so the volume has to arrive at the mixer bus of that name.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::Get().BusVolume(Engine::AudioMixer::Get().Bus("BGM")), 0.4f);
    EXPECT_FLOAT_EQ(AudioLibrary::GetCategoryVolume(2), 0.4f);
}

TEST_F(AudioLibraryTest, SheetsLoadFromAPathOrFromBytesByTheNextFrame) {
    struct Case {
        const char* name;
        bool fromMemory;
    } cases[] = {{"path", false}, {"memory", true}};
    // Each turn removes its sheet at the end, which lets the next one load under the same name.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = c.fromMemory ? AudioLibrary::AddCueSheetFromMemoryAsync("outgame", sheetBytes, "", false)
                                  : AudioLibrary::AddCueSheetAsync("outgame", (root / "outgame.acb").string(),
                                                                   "", false);
        // Found while it loads; the cue list comes with completion.
        EXPECT_EQ(AudioLibrary::GetCueSheet("outgame"), sheet);
        EXPECT_TRUE(sheet->IsLoading());
        EXPECT_TRUE(sheet->GetCueInfoList().empty());
        Step();
        EXPECT_EQ(sheet->loaderStatus(), LoaderStatus::Complete);
        std::vector<std::string> names;
        for (auto& info : sheet->GetCueInfoList())
            names.push_back(info.name);
        EXPECT_EQ(names, (std::vector<std::string>{"mypage", "common_tap", "long_voice"}));

        auto* tap = Source("outgame", "common_tap");
        tap->Play();
        Step();
        EXPECT_EQ(tap->status(), SourceStatus::Playing);
        AudioLibrary::RemoveCueSheet("outgame");
        EXPECT_FALSE(AudioLibrary::GetCueSheet("outgame"));
        // Removing the sheet ends its cues at once, without a step; the source itself stays valid
        // and can still be asked.
        EXPECT_NE(tap->status(), SourceStatus::Playing);
    }
}

TEST_F(AudioLibraryTest, StatusGoesFromPreparingToPlayingToPlayEnd) {
    AddOutgame();
    auto* tap = Source("outgame", "common_tap");
    EXPECT_EQ(tap->status(), SourceStatus::Stop);
    CuePlayback pb = tap->Play();
    EXPECT_EQ(tap->status(), SourceStatus::Prep);
    EXPECT_EQ(pb.status(), PlaybackStatus::Prep);
    Step();
    EXPECT_EQ(tap->status(), SourceStatus::Playing);
    EXPECT_EQ(pb.status(), PlaybackStatus::Playing);
    // At 60 frames a second 0.25 s is 15 frames. The step above was the first, so these 14
    // complete the 15 and the cue still counts as playing; the 16th step ends it.
    Step(14);  // 0.25 s is 15 frames
    EXPECT_EQ(tap->status(), SourceStatus::Playing);
    Step();
    EXPECT_EQ(tap->status(), SourceStatus::PlayEnd);
    // The source remembers that its cue ran out, while the handle of the finished playback only
    // says that it is gone.
    EXPECT_EQ(pb.status(), PlaybackStatus::Removed);
}

TEST_F(AudioLibraryTest, StartingAgainKeepsEarlierPlaybacksSounding) {
    AddOutgame();
    auto* tap = Source("outgame", "common_tap");
    CuePlayback first = tap->Play();
    Step(5);
    CuePlayback second = tap->Play();
    Step();
    EXPECT_EQ(first.status(), PlaybackStatus::Playing);
    EXPECT_EQ(second.status(), PlaybackStatus::Playing);
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 2u);
    // Pausing acts on one playback and not on the source. The first has had 6 steps by now and the
    // second 1.
    first.Pause();
    EXPECT_TRUE(first.IsPaused());
    EXPECT_FALSE(second.IsPaused());
    Step(20);  // the second has ended, the paused first has not
    EXPECT_EQ(second.status(), PlaybackStatus::Removed);
    // A paused playback still reports Playing; IsPaused is what tells the two apart.
    EXPECT_EQ(first.status(), PlaybackStatus::Playing);
    first.Resume();
    // 6 steps before the pause and 10 after it make 16, the step at which a 15-frame cue is
    // removed. The 20 paused frames do not count.
    Step(10);
    EXPECT_EQ(first.status(), PlaybackStatus::Removed);
}

TEST_F(AudioLibraryTest, StopUsesTheCategoryReleaseTimeUnlessIgnored) {
    // The release time comes from the config, so this has to be registered for the fade to last
    // 0.1 s.
    ASSERT_TRUE(AudioLibrary::RegisterConfigFile((root / "sound.acf").string()));
    AddOutgame();
    auto* bgm = Source("outgame", "mypage");
    CuePlayback fading = bgm->Play();
    CuePlayback cut = bgm->Play();
    Step();
    fading.Stop(false);
    cut.Stop(true);
    // With true the playback is gone before any step; with false it goes on through its release.
    EXPECT_EQ(cut.status(), PlaybackStatus::Removed);
    Step(5);  // 0.1 s of release is 6 frames
    EXPECT_EQ(fading.status(), PlaybackStatus::Playing);
    Step();
    EXPECT_EQ(fading.status(), PlaybackStatus::Removed);
    // A source whose playbacks were stopped ends in Stop, unlike one whose cue ran out, which ends
    // in PlayEnd.
    EXPECT_EQ(bgm->status(), SourceStatus::Stop);
}

TEST_F(AudioLibraryTest, ACueThatCannotPlayReportsErrorWithinOneFrame) {
    AddOutgame(false);
    AudioTest::WriteFile(root / "broken.acb", std::string("CUESHEET garbage"));
    // Not stepped here: the Step in the loop's first turn lets this load fail, before the third
    // turn plays from the sheet.
    AudioLibrary::AddCueSheetAsync("broken", (root / "broken.acb").string(), "", false);
    struct Case {
        const char* sheet;
        const char* cue;
        const char* text;
    } cases[] = {
        {"outgame", "no_such_cue", "has no cue \"no_such_cue\""},
        {"never_added", "mypage", "\"never_added\" is not loaded"},
        {"broken", "mypage", "\"broken\" is not loaded"},
        {"outgame", "long_voice", "streamed and has no data"},  // its companion was not given
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + "/" + c.cue);
        std::string reported;
        AudioLibrary::SetErrorCallback([&](const std::string& t) { reported = t; });
        auto* source = Source(c.sheet, c.cue);
        CuePlayback pb = source->Play();
        Step();
        EXPECT_EQ(source->status(), SourceStatus::Error);
        EXPECT_EQ(pb.status(), PlaybackStatus::Removed);
        EXPECT_NE(reported.find(c.text), std::string::npos) << reported;
        // The callback holds a reference to `reported`, which dies with this turn, so it has to be
        // taken out first.
        AudioLibrary::SetErrorCallback(nullptr);
    }
    // A sheet that failed to load stays registered, and its status can still be read.
    EXPECT_EQ(AudioLibrary::GetCueSheet("broken")->loaderStatus(), LoaderStatus::Error);
}

TEST_F(AudioLibraryTest, StreamedCuesPlayFromTheCompanionAndAMissingCompanionFailsTheSheet) {
    struct Case {
        const char* name;
        bool onMemory;
    } cases[] = {{"streamed from file", false}, {"held in memory", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddOutgame(true, c.onMemory);
        auto* voice = Source("outgame", "long_voice");
        voice->Play();
        Step();
        EXPECT_EQ(voice->status(), SourceStatus::Playing);
        AudioLibrary::RemoveCueSheet("outgame");
    }
    // A companion that is named but absent fails the whole sheet, whereas an empty path lets it
    // load and fails only the streamed cues.
    auto sheet = AudioLibrary::AddCueSheetAsync("outgame", (root / "outgame.acb").string(),
                                                (root / "gone.awb").string(), false);
    Step();
    EXPECT_EQ(sheet->loaderStatus(), LoaderStatus::Error);
    EXPECT_NE(sheet->errorText().find("gone.awb"), std::string::npos);
}

TEST_F(AudioLibraryTest, DestroyingASourceEndsItsPlaybacks) {
    AddOutgame();
    auto* bgm = Source("outgame", "mypage");
    CuePlayback pb = bgm->Play();
    Step();
    Engine::Object::Destroy(bgm->GetGameObject());
    // The handle outlives the source and may still be asked after this step; `bgm` may not be used
    // any more.
    Step();
    EXPECT_EQ(pb.status(), PlaybackStatus::Removed);
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 0u);
}

TEST_F(AudioLibraryTest, TheFakeRecordsCallsAndFinishesCuesOnRequest) {
    // Created before the config is registered, so that this call is the first one it records.
    FakeAudio fake;
    ASSERT_TRUE(AudioLibrary::RegisterConfigFile((root / "sound.acf").string()));
    AddOutgame();
    auto* bgm = Source("outgame", "mypage");
    CuePlayback pb = bgm->Play();
    Step(200);
    EXPECT_EQ(bgm->status(), SourceStatus::Playing);
    // Under the fake a cue counts as playing without a voice in the mixer, and here it is Finish
    // that ends it.
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 0u);
    pb.Pause();
    pb.Resume();
    EXPECT_EQ(fake.PlayingCount("outgame", "mypage"), 1);
    EXPECT_EQ(fake.Finish("outgame", "mypage"), 1);
    EXPECT_EQ(bgm->status(), SourceStatus::PlayEnd);
    AudioLibrary::SetCategoryVolume(0, 0.5f);
    // The list holds config, start, pause, resume and volume calls in order; adding the sheet and
    // calling Finish leave no entry. Category 0 is recorded by its name, with the volume to two
    // decimals.
    EXPECT_EQ(fake.calls,
              (std::vector<std::string>{"config " + (root / "sound.acf").string(), "start outgame/mypage",
                                        "pause outgame/mypage", "resume outgame/mypage", "volume SE 0.50"}));
}

TEST_F(AudioLibraryTest, AnErrorCallbackMayStartAndStopCues) {
    AddOutgame();
    CueSource* fallback = Source("outgame", "common_tap");
    int errors = 0;
    // Calls back into the library while an error is being reported, and then replaces itself. The
    // running callable has to stay alive until it returns, and the list of cues may change under
    // the caller.
    AudioLibrary::SetErrorCallback([&](const std::string&) {
        ++errors;
        fallback->Play();
        fallback->Stop(true);
        fallback->Play();
        AudioLibrary::SetErrorCallback(nullptr);
    });
    auto* broken = Source("outgame", "no_such_cue");
    broken->Play();
    // A second failure in the same frame finds no callback any more, so the count stays at 1.
    broken->Play();
    Step();
    EXPECT_EQ(errors, 1);
    Step();
    EXPECT_EQ(fallback->status(), SourceStatus::Playing);
    EXPECT_EQ(broken->status(), SourceStatus::Error);
}
