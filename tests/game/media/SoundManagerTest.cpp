/*
 * Tests the sound manager on cue sheets: start-up in both modes, the main and sub music slots,
 * sounds tied to objects or scenes, and the release of sheets. Most tests start the manager
 * through a fixture helper, preload the sheets they need, then play and step the app. Built-in
 * start-up ends within the call, while a download answers on the next frame. Music goes through
 * two lasting slots, whereas PlaySound creates or reuses controllers by parent.
 */
#include "media/SoundManager.h"

#include <gtest/gtest.h>

#include "Audio/AudioLibrary.h"
#include "Audio/AudioMixer.h"
#include "Audio/CueSource.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Transform.h"
#include "SoundFixture.h"
#include "media/IAudioCtrl.h"
#include "media/SoundManagerInitializer.h"

using namespace Zelvin::Game::Sound;
using Platform::Audio::AudioLibrary;

namespace {

class SoundManagerTest : public SoundTest::SoundTestBase {
protected:
    // Needs no stepping: the end callback runs before Initialize returns.
    SoundManager* StartBuiltIn() {
        auto* manager = SoundManager::Instance();
        manager->Initialize(
            nullptr, true, [this] { ++ended; }, [this] { ++failed; }, "");
        return manager;
    }
    // Returns after success or failure alike, so the caller checks the counters. They are not
    // reset here; with one already above zero, the wait would end at once.
    SoundManager* StartDownload() {
        auto* manager = SoundManager::Instance();
        manager->Initialize(
            nullptr, false, [this] { ++ended; }, [this] { ++failed; }, "");
        RunUntil([&] { return ended + failed > 0; }, 10);
        return manager;
    }
    // Waits for the end of the preload only. No error callback is passed, so a sheet that fails to
    // load shows up later, when a cue of it is played.
    void Load(SoundManager* manager, std::vector<std::string> sheets) {
        bool done = false;
        manager->StartPreLoad(
            {}, [&] { done = true; }, nullptr, std::move(sheets));
        ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    }
    // Count the end and failure callbacks of Initialize over the whole test.
    int ended = 0;
    int failed = 0;
};

}  // namespace

TEST_F(SoundManagerTest, BuiltInStartUpEndsWithinTheCallAndSetsUpTheCategories) {
    auto* manager = StartBuiltIn();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->GetDataPath(), package.string() + "/QVT/audio");
    // The expected ids follow the order in which WriteConfig lists the categories.
    struct Case {
        SoundManager::Category cat;
        int id;
        const char* name;
    } cases[] = {{SoundManager::Category::SE, 0, "SE"},
                 {SoundManager::Category::VOICE, 1, "VOICE"},
                 {SoundManager::Category::BGM, 2, "BGM"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager->GetCategoryID(c.cat), c.id);
        EXPECT_EQ(manager->GetCategoryName(c.cat), c.name);
        EXPECT_FLOAT_EQ(manager->GetCategoryVolume(c.cat), 1.0f);
    }
    manager->SetCategoryVolume(SoundManager::Category::VOICE, 0.25f);
    auto& mixer = Engine::AudioMixer::Get();
    // The volume must arrive at the mixer bus named after the category, not just in the manager's
    // own value.
    EXPECT_FLOAT_EQ(mixer.BusVolume(mixer.Bus("VOICE")), 0.25f);
}

TEST_F(SoundManagerTest, DownloadStartUpFetchesTheConfigurationAndFailsWithoutIt) {
    // Makes the delivery refuse the configuration, without which download mode cannot start.
    delivery->failing = {"raw/audio/sound.acf"};
    auto* manager = StartDownload();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(manager->IsInitialized());
    manager->SetCategoryVolume(SoundManager::Category::SE, 0.5f);  // nothing set up: nothing stored
    EXPECT_FLOAT_EQ(manager->GetCategoryVolume(SoundManager::Category::SE), 0.0f);

    delivery->failing.clear();
    failed = 0;
    // Called directly on the manager that has just failed, to show that it can recover and to look
    // at the state before the answer arrives.
    manager->Initialize(
        nullptr, false, [this] { ++ended; }, [this] { ++failed; }, "");
    EXPECT_EQ(ended, 0);  // the download answers next frame
    EXPECT_FALSE(manager->IsInitialized());
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(delivery->requested.back(), "raw/audio/sound.acf");
    // In download mode the data path is a prefix for asset names; in built-in mode it is a full
    // folder path.
    EXPECT_EQ(manager->GetDataPath(), "raw/audio");
    EXPECT_EQ(AudioLibrary::GetCategoryIndex("BGM"), 2);
}

TEST_F(SoundManagerTest, PlaysBeforeTheStartUpAreDroppedWithoutACallback) {
    auto* manager = SoundManager::Instance();
    int calls = 0;
    manager->PlayBGM("outgame", "mypage", [&](auto) { ++calls; });
    // Stopping the sub slot must also do nothing while the slots do not exist yet.
    manager->StopSubBGM();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(manager->BGMCtrl(SoundManager::BGMType::Main));
}

// A caller waiting for a voice's end must hear that none started, by sheet and cue or by cue.
TEST_F(SoundManagerTest, AVoiceBeforeTheStartUpAnswersWithNoControl) {
    auto* manager = SoundManager::Instance();
    int calls = 0;
    bool anyControl = false;
    auto heard = [&](std::shared_ptr<IAudioCtrl> ctrl) {
        ++calls;
        // Stays true once a control has been handed over, so one check at the end covers both
        // calls.
        anyControl = anyControl || ctrl != nullptr;
    };
    manager->PlaySound("game_se", "common_tap", nullptr, false, heard);
    manager->PlaySound("common_tap", nullptr, false, heard);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(anyControl);
}

TEST_F(SoundManagerTest, MainBgmIsReplacedAndTheSubSlotPausesIt) {
    auto* manager = StartDownload();
    Load(manager, {"outgame", "ingame"});
    std::shared_ptr<IAudioCtrl> first;
    manager->PlayBGM("outgame", "mypage", [&](auto ctrl) { first = ctrl; });
    ASSERT_TRUE(first);
    Step();
    auto main = manager->BGMCtrl(SoundManager::BGMType::Main);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(manager->GetGlobalSrc()->GetTransform()->Parent(), manager->GetTransform());

    // The same pair again: nothing restarts and no control is handed on.
    bool called = false;
    // Starts out non-null, so a null afterwards shows that the callback was given no control.
    std::shared_ptr<IAudioCtrl> again = first;
    manager->PlayBGM("outgame", "mypage", [&](auto ctrl) {
        called = true;
        again = ctrl;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(again);
    // A restart would have left a second voice in the mixer.
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 1u);

    // The sub slot pauses the main sound; stopping it resumes the main one.
    manager->PlaySubBGM("ingame", "practice", nullptr);
    Step();
    auto sub = manager->BGMCtrl(SoundManager::BGMType::Sub);
    EXPECT_TRUE(sub->IsPlaying());
    EXPECT_TRUE(main->IsPaused());
    EXPECT_FALSE(main->IsPlaying());
    manager->StopSubBGM();
    Step();
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_TRUE(sub->IsPlaying());  // fading out over the category's release time
    // The fade lasts 0.1 s, or 6 frames, and one step has already passed.
    Step(6);
    EXPECT_FALSE(sub->IsPlaying());

    // A new pair in the main slot fades the old one out on the same source and loops the new one.
    std::shared_ptr<IAudioCtrl> second;
    manager->PlayBGM("ingame", "practice", [&](auto ctrl) { second = ctrl; });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetAtomSrc(), first->GetAtomSrc());
    // 90 frames are 1.5 s, longer than the one-second cue, so a sound that still plays must have
    // looped.
    Step(90);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FALSE(first->IsPlaying());
    // The slot's control stays the same object when the music changes and now names the new cue,
    // while the control from the first play stays with the old sound.
    EXPECT_EQ(dynamic_cast<IBGMSoundController*>(main.get())->cueName(), "practice");
}

TEST_F(SoundManagerTest, PlayBgmStopsAPlayingSubSoundButNotAPausedOne) {
    auto* manager = StartDownload();
    Load(manager, {"outgame", "ingame"});
    manager->PlaySubBGM("ingame", "practice", nullptr);
    Step();
    manager->PlayBGM("outgame", "mypage", nullptr);
    // Ten frames outlast the 0.1 s release, so the sub sound has faded out completely.
    Step(10);
    EXPECT_FALSE(manager->BGMCtrl(SoundManager::BGMType::Sub)->IsPlaying());

    manager->PlaySubBGM("ingame", "rehearsalLose", nullptr);
    Step();
    auto sub = manager->BGMCtrl(SoundManager::BGMType::Sub);
    sub->Pause();
    manager->PlayBGM("ingame", "practice", nullptr);
    Step();
    // Only a playing sub sound is stopped by new main music; a paused one keeps its place and
    // could be resumed.
    EXPECT_TRUE(sub->IsPaused());
}

TEST_F(SoundManagerTest, SoundsByParentReuseTheirControllerAndLocalOnesGoWithTheScene) {
    auto* manager = StartDownload();
    Load(manager, {"game_se", "02_mypage01"});
    auto* parent = Engine::GameObject::Create("card");
    std::shared_ptr<IAudioCtrl> a, b;
    manager->PlaySound("02_mypage01", "901001", parent, false, [&](auto c) { a = c; });
    manager->PlaySound("02_mypage01", "901001", parent, false, [&](auto c) { b = c; });
    ASSERT_TRUE(a && b);
    // Each play hands out its own control, even though both share a controller and a source.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetAtomSrc(), b->GetAtomSrc());  // one source, two playbacks
    EXPECT_EQ(a->attatchedObj()->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(a->attatchedObj()->Name(), "02_mypage01/901001");
    // Parent and cue are the same for both plays, so the second one finds the first one's
    // controller.
    EXPECT_EQ(manager->attachedControllerCount(), 1u);
    Step();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());

    std::shared_ptr<IAudioCtrl> global, local;
    // The flag decides the lifetime: with true the sound survives a scene change, with false it is
    // destroyed along with the scene.
    manager->PlaySound("game_se", "common_tap", nullptr, true, [&](auto c) { global = c; });
    manager->PlaySound("game_se", "common_tap", nullptr, false, [&](auto c) { local = c; });
    Engine::SceneManager::RegisterScene("next", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("next");
    // The scene change does not take effect inside LoadScene, so frames have to run first.
    Step(2);
    EXPECT_TRUE(global->IsPlayable());
    EXPECT_FALSE(local->IsPlayable());  // its root went with the scene
    EXPECT_FALSE(local->IsPlaying());
    // A later scene-local sound gets a fresh root.
    std::shared_ptr<IAudioCtrl> later;
    manager->PlaySound("game_se", "common_tap", nullptr, false, [&](auto c) { later = c; });
    Step();
    EXPECT_TRUE(later->IsPlaying());
}

TEST_F(SoundManagerTest, ReleaseKeepsTheSheetsOfTheBgmSlotsUnlessAskedToo) {
    auto* manager = StartDownload();
    Load(manager, {"outgame", "game_se", "ingame"});
    manager->PlayBGM("outgame", "mypage", nullptr);
    manager->PlaySound("game_se", "common_tap", nullptr, false, nullptr);
    Step();
    // With false, a sheet that a music slot uses is kept so the music plays on; other sheets go,
    // even one whose sound was just started.
    manager->ReleaseALLResources(false);
    EXPECT_TRUE(AudioLibrary::GetCueSheet("outgame"));
    EXPECT_FALSE(AudioLibrary::GetCueSheet("game_se"));
    EXPECT_TRUE(manager->BGMCtrl(SoundManager::BGMType::Main)->IsPlaying());

    // Naming a sheet outright gives it no such protection: it is unloaded although the main slot
    // is playing from it.
    manager->ReleaseCueSheets({"outgame"});
    EXPECT_FALSE(AudioLibrary::GetCueSheet("outgame"));
    Step();
    EXPECT_FALSE(manager->BGMCtrl(SoundManager::BGMType::Main)->IsPlaying());
    // The cue cache is kept: the cue still names its released sheet.
    EXPECT_EQ(manager->cueSheetController()->CueSheetName("mypage"), std::optional<std::string>("outgame"));
}

TEST_F(SoundManagerTest, AgainInTheOtherModeStopsTheMusicAndUnloadsEverySheet) {
    auto* manager = StartDownload();
    Load(manager, {"outgame"});
    manager->PlayBGM("outgame", "mypage", nullptr);
    Step();
    ASSERT_EQ(Engine::AudioMixer::Get().VoiceCount(), 1u);
    // Starting again in the other mode resets the running manager: the music stops and the
    // downloaded sheets are unloaded, so no sheet from the old folder is used in the new mode.
    StartBuiltIn();
    Step();
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 0u);
    EXPECT_FALSE(AudioLibrary::GetCueSheet("outgame"));
    EXPECT_TRUE(manager->isLocalMode());
    EXPECT_EQ(manager->cueSheetController()->pathRoot(), package.string() + "/QVT/audio");
}

TEST_F(SoundManagerTest, ABgmSlotRefusesAttach) {
    StartBuiltIn();
    auto main = SoundManager::Instance()->BGMCtrl(SoundManager::BGMType::Main);
    auto* slot = dynamic_cast<IBGMSoundController*>(main.get());
    ASSERT_TRUE(slot);
    // A slot gets its sound through PlayBGM or PlaySubBGM, so attaching one directly is refused
    // with an exception.
    EXPECT_THROW(slot->Attach("outgame", "mypage"), std::logic_error);
    // Commands on a slot that has not played do nothing.
    slot->Stop(false);
    slot->Pause();
    EXPECT_FALSE(slot->IsPlaying());
    EXPECT_EQ(slot->cueSheet(), "");
}
