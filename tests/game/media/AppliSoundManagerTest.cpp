/*
 * Drives the game's sound facade from start-up through preloading to playback, on top of a fixture
 * that steps frames and records what is requested from delivery. Initialize's flag selects
 * built-in sound when true, ready within the call, or downloaded sound when false, ready after a
 * frame. Sheets must be preloaded before their cues can play. The player's settings live in static
 * objects that outlast a test, so the fixture clears them around each one.
 */
#include "media/AppliSoundManager.h"

#include <gtest/gtest.h>

#include "Audio/AudioLibrary.h"
#include "Audio/AudioMixer.h"
#include "Core/GameObject.h"
#include "SoundFixture.h"
#include "media/QvtAudioSourceBehaviour.h"
#include "media/SoundManagerInitializer.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "model/LocalData.h"

using Zelvin::Game::AppliSoundManager;
using namespace Zelvin::Game::Sound;
using Zelvin::Game::EnumList;
using SettingType = EnumList::SettingType;
namespace fs = std::filesystem;

namespace {

class AppliSoundManagerTest : public SoundTest::SoundTestBase {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the cache is cleared while the base
        // fixture is in place.
        SoundTestBase::SetUp();
        ForgetSessionCache();
    }
    void TearDown() override {
        ForgetSessionCache();
        SoundTestBase::TearDown();
    }
    // Without this, volumes saved by one test would reach the next, and the check of the default
    // volumes would depend on the order of the tests.
    static void ForgetSessionCache() {
        LocalData::Reset();
        AppliTemporarySaveData::Reset();
    }
    // The volumes as the settings page saves them: whole percentages in the player's settings,
    // written to the session cache; the statics then forget them, as a new run would.
    static void SaveVolumes(int bgm, int se, int voice) {
        // Load has to come first, because the next line dereferences `User`.
        LocalData::Load();
        auto& settings = LocalData::User->Setting;
        // Makes a second call replace the rows instead of adding a second set.
        settings.clear();
        for (auto [type, value] :
             {std::pair{SettingType::BGM, bgm}, {SettingType::SE, se}, {SettingType::VOICE, voice}}) {
            auto row = std::make_shared<User::UserSetting>();
            row->masterId = static_cast<int>(type);
            row->value = value;
            settings.push_back(row);
        }
        ASSERT_TRUE(LocalData::Save().Ok());
        // Only the statics are dropped. AppliTemporarySaveData keeps the saved values, so a later
        // start has to read them from there.
        LocalData::Reset();
    }
    float Bus(const char* name) {
        auto& mixer = Engine::AudioMixer::Get();
        return mixer.BusVolume(mixer.Bus(name));
    }
};

}  // namespace

TEST_F(AppliSoundManagerTest, StartsOncePerModeAndAppliesTheSavedVolumes) {
    auto* facade = AppliSoundManager::Instance();
    int finished = 0;
    facade->Initialize([&] { ++finished; }, true);
    EXPECT_EQ(finished, 1);  // built in: within the call
    // Nothing saved yet: the defaults.
    EXPECT_FLOAT_EQ(Bus("BGM"), 0.4f);
    EXPECT_FLOAT_EQ(Bus("SE"), 0.4f);
    EXPECT_FLOAT_EQ(Bus("VOICE"), 0.7f);

    // Changed on the settings page since; the change of mode restarts with what was saved.
    SaveVolumes(90, 10, 0);
    // In download mode the callback does not come within the call, so the count stays at 1 until a
    // frame has run.
    facade->Initialize([&] { ++finished; }, false);
    EXPECT_EQ(finished, 1);
    Step();
    EXPECT_EQ(finished, 2);
    // A saved percentage is divided by 100 for its bus: 90 gives 0.9 and 10 gives 0.1.
    EXPECT_FLOAT_EQ(Bus("BGM"), 0.9f);
    EXPECT_FLOAT_EQ(Bus("SE"), 0.1f);
    EXPECT_FLOAT_EQ(Bus("VOICE"), 0.0f);
    ASSERT_TRUE(LocalData::User) << "the start reloaded the session cache";
    // Taken before the third call, to show that repeating the mode requests nothing from delivery.
    auto requests = delivery->requested.size();
    facade->Initialize([&] { ++finished; }, false);
    EXPECT_EQ(finished, 3);  // same mode: at once, no restart
    EXPECT_EQ(delivery->requested.size(), requests);
}

TEST_F(AppliSoundManagerTest, PreLoadByTypesStartsBuiltInModeAndSkipsNone) {
    auto* facade = AppliSoundManager::Instance();
    fs::path builtIn = package / "QVT" / "audio";
    // Built-in mode reads from the package directory, so the sheet is written there and not among
    // the downloads.
    SoundTest::WriteSheet(builtIn, "bgm", {{"title", "BGM", true, 0.5}});
    int finished = 0;
    std::vector<std::string> errors;
    // There is no Initialize before this: PreLoad has to start the manager itself, in local mode.
    // The `none` entry must neither load a sheet nor report an error.
    facade->PreLoad([&] { ++finished; }, [&](const std::string& e) { errors.push_back(e); },
                    std::vector<AppliSoundManager::CuesheetType>{AppliSoundManager::CuesheetType::none,
                                                                 AppliSoundManager::CuesheetType::bgm});
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 20));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(facade->isStartInitialize);
    EXPECT_TRUE(facade->isLocalMode);
    auto loaded = SoundManager::Instance()->cueSheetController()->loadedCueSheets();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].first, "bgm");
}

TEST_F(AppliSoundManagerTest, APreLoadAfterAFailedStartUpDoesNotWaitForever) {
    // Makes the start-up itself fail. PreLoad is called before any frame runs, so it begins while
    // that start is still pending and must finish all the same; the text of an error is not
    // checked here.
    delivery->failing = {"raw/audio/sound.acf"};
    auto* facade = AppliSoundManager::Instance();
    facade->Initialize(nullptr, false);
    int finished = 0;
    facade->PreLoad([&] { ++finished; }, nullptr,
                    std::vector<AppliSoundManager::CuesheetType>{AppliSoundManager::CuesheetType::bgm});
    EXPECT_TRUE(RunUntil([&] { return finished > 0; }, 20));
}

TEST_F(AppliSoundManagerTest, MusicEffectsAndVoicesThroughTheFacade) {
    auto* facade = AppliSoundManager::Instance();
    facade->Initialize(nullptr, false);
    Step();
    int finished = 0;
    facade->PreLoad(
        CueSheetLoadParam{}, [&] { ++finished; }, nullptr,
        std::vector<std::string>{"outgame", "game_se", "02_mypage01"});
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 30));

    facade->PlayBGM("outgame", "mypage");
    auto tap = facade->PlaySe("common_tap");
    // A home line: sheet "02_mypage{chara:D2}", cue "9{chara:00}{line:000}".
    std::shared_ptr<IAudioCtrl> voice;
    facade->PlaySound("02_mypage01", "901002", nullptr, false, [&](auto c) { voice = c; });
    ASSERT_TRUE(tap);
    ASSERT_TRUE(voice);
    Step();
    auto main = SoundManager::Instance()->BGMCtrl(SoundManager::BGMType::Main);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_TRUE(tap->IsPlaying());
    EXPECT_TRUE(voice->IsPlaying());  // streamed from the downloaded companion

    facade->PauseBgm();
    facade->StopBgm(false);  // paused: does not count as playing, nothing happens
    EXPECT_TRUE(main->IsPaused());
    facade->ResumeBgm();
    EXPECT_TRUE(main->IsPlaying());
    // The same call did nothing while the music was paused; now that it plays, it takes effect
    // once the release time has passed.
    facade->StopBgm(false);
    Step(7);  // the BGM category's release time is 0.1 s
    EXPECT_FALSE(main->IsPlaying());

    facade->SetSeVolume(0.3f);
    // The new volume reaches the bus at once, with no frame in between.
    EXPECT_FLOAT_EQ(Bus("SE"), 0.3f);
    // An unknown cue gives an empty pointer, so callers have to test the result before using it.
    EXPECT_FALSE(facade->PlaySe("no_such_cue"));
}

TEST_F(AppliSoundManagerTest, APlacedSourceWaitsPausedUntilPlayed) {
    auto* facade = AppliSoundManager::Instance();
    facade->Initialize(nullptr, true);
    int finished = 0;
    facade->PreLoad(
        CueSheetLoadParam{}, [&] { ++finished; }, nullptr, std::vector<std::string>{"game_se"});
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 30));
    auto* placed = Engine::GameObject::Create("button")->AddComponent<QvtAudioSourceBehaviour>();
    // Both names are set before the first Step, so the component already has them when its frames
    // run.
    placed->cueSheet = "game_se";
    placed->cueName = "top";
    Step(3);
    EXPECT_TRUE(placed->IsPlayable());
    // Paused and playing exclude each other: the source is ready but silent, and Play lifts the
    // pause without waiting for a frame.
    EXPECT_TRUE(placed->IsPaused());
    EXPECT_FALSE(placed->IsPlaying());
    EXPECT_EQ(placed->attatchedObj(), placed->GetGameObject());
    placed->Play(false);
    EXPECT_TRUE(placed->IsPlaying());
}
