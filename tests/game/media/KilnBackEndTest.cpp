/*
 * Runs the sound manager on the engine's own audio sources instead of cue sheets, and checks the
 * static Sound helpers as well. The fixture turns the useQvt flag off, writes wave files as clips
 * and points the manager at their folder. Here a sheet is a folder and a cue is a clip inside it,
 * so plays need no sheet files. Sounds start within the call, and steps are needed only to let
 * time pass.
 */
#include <gtest/gtest.h>

#include "Audio/AudioMixer.h"
#include "Core/GameObject.h"
#include "SoundFixture.h"
#include "media/IAudioCtrl.h"
#include "media/Sound.h"
#include "media/SoundManager.h"
#include "media/SoundManagerInitializer.h"

using namespace Zelvin::Game::Sound;
namespace fs = std::filesystem;

namespace {

class KilnBackEndTest : public SoundTest::SoundTestBase {
protected:
    void SetUp() override {
        SoundTestBase::SetUp();
        // Must follow the base set-up, which turns the flag on; the base tear-down turns it on
        // again for later tests.
        SoundManager::useQvt = false;
        // Engine clips live in the built-in resources: <data path>/<sheet>/<cue>.
        fs::path clips = package / "Resources" / "clips";
        SoundTest::Write(clips / "outgame_BGM" / "mypage.wav", SoundTest::ToneWav(0.5));
        SoundTest::Write(clips / "game_SE" / "common_tap.wav", SoundTest::ToneWav(0.1));
        auto* manager = SoundManager::Instance();
        auto* go = Engine::GameObject::Create("template");
        auto* init = go->AddComponent<SoundManagerInitializer>();
        init->builtInAudioRootPath = "QVT/audio";
        manager->Initialize(init, true, nullptr, nullptr, "");
        // The sheet controller and the initializer each hold a folder, so both are pointed at the
        // clips.
        manager->cueSheetController()->SetPathRoot("clips");
        manager->initializer()->usedDataPath = "clips";
    }
};

}  // namespace

TEST_F(KilnBackEndTest, ClipsPlayByPathAndCategoriesMatchByName) {
    auto* manager = SoundManager::Instance();
    ASSERT_TRUE(manager->IsInitialized());
    // These ids differ from those of the cue sheet back end, where the test configuration gives
    // BGM 2 and SE 0.
    EXPECT_EQ(manager->GetCategoryID(SoundManager::Category::BGM), 1);
    EXPECT_EQ(manager->GetCategoryID(SoundManager::Category::SE), 3);
    bool done = false;
    manager->StartPreLoad({}, [&] { done = true; }, nullptr, {"game_SE"});
    Step();
    EXPECT_TRUE(done);
    // Preloading a sheet records which sheet a cue belongs to, which lets PlaySound below find
    // "common_tap" by its cue name alone.
    EXPECT_EQ(manager->cueSheetController()->CueSheetName("common_tap"),
              std::optional<std::string>("game_SE"));

    std::shared_ptr<IAudioCtrl> bgm;
    manager->PlayBGM("outgame_BGM", "mypage", [&](auto c) { bgm = c; });
    ASSERT_TRUE(bgm);
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_EQ(bgm->attatchedObj()->Name(), "clips/outgame_BGM/mypage");
    // Starts out non-null, so a null afterwards proves that the callback ran and handed over no
    // control.
    std::shared_ptr<IAudioCtrl> missing = bgm;
    manager->PlayBGM("outgame_BGM", "absent", [&](auto c) { missing = c; });
    EXPECT_FALSE(missing);
    EXPECT_TRUE(bgm->IsPlaying());  // the slot kept its sound

    manager->SetCategoryVolume(SoundManager::Category::BGM, 0.5f);
    // The category volume has to reach a source that is already playing.
    EXPECT_FLOAT_EQ(bgm->GetKilnAudioSrc()->Volume(), 0.5f);
    std::shared_ptr<IAudioCtrl> tap;
    manager->PlaySound("common_tap", nullptr, false, [&](auto c) { tap = c; });
    ASSERT_TRUE(tap);
    manager->SetCategoryVolume(SoundManager::Category::SE, 0.2f);
    EXPECT_FLOAT_EQ(tap->GetKilnAudioSrc()->Volume(), 0.2f);
    tap->Pause();
    EXPECT_TRUE(tap->IsPlaying());  // a paused engine sound counts as playing
    tap->Resume();
    // The clip lasts 0.1 s, which is 6 frames, so 7 steps take it past its end.
    Step(7);
    EXPECT_TRUE(tap->IsPlayEnd());
}

// Uses no fixture, so the name lookup has to work with nothing initialised.
TEST(Sound, PreinstallNamesCompareWholeAndCaseSensitive) {
    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"bgm_main", true},
                 {"se_button_start", true},
                 {"bgm_main.ogg", false},
                 {"BGM_MAIN", false},
                 {"", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Zelvin::Game::Sound::Sound::IsPreinstallFile(c.name), c.found);
    }
}

TEST_F(KilnBackEndTest, TheStaticSourcesAreMadeOnceAndShotsOverlap) {
    auto clip = Engine::AudioClip::FromBytes("se", SoundTest::ToneWav(0.2)).Value();
    Sound::PlaySe(clip);  // before Initialize: no source to act on, nothing happens
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 0u);
    Sound::Initialize();
    auto* voice = Sound::GetVoiceAudioSource();
    Sound::CreateSoundManagerObject();
    // Creating the object again must keep the existing sources, so pointers handed out earlier
    // stay valid.
    EXPECT_EQ(Sound::GetVoiceAudioSource(), voice);
    EXPECT_TRUE(Sound::audioSourceBgm->Loop());
    Sound::PlaySe(clip);
    // No step lies between the two plays, so both voices are alive: the second shot does not cut
    // off the first.
    Sound::PlaySe(clip);
    EXPECT_EQ(Engine::AudioMixer::Get().VoiceCount(), 2u);
}
