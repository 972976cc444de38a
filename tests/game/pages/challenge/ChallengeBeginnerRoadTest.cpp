/*
 * Walks one returning player from the title through login and home to the beginner challenge page,
 * then counts how often the figure's voice line is started. The fixture loads the built content,
 * and its fake audio keeps a text log that the counts are read from. Each tap in the test needs
 * the page before it to be settled, so waits and taps alternate in a fixed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Audio/AudioLibrary.h"
#include "LoginRoad.h"
#include "OpenPopups.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "media/IAudioCtrl.h"
#include "pages/Features.h"
#include "pages/challenge/ChallengeBeginnerScene.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "ui/WidgetTemplates.h"

namespace {

using Page::Challenge::ChallengeBeginnerScene;

// A returning player with beginner challenges left, from the title through home to the beginner
// page, on the built content's sheets (recorded by the fake sound library).
class ChallengeBeginnerRoadTest : public PagesTest::LoginRoad {
protected:
    // The base set-up comes first because the loads act on what it prepares. A failed ASSERT here
    // also keeps the test body from running.
    void SetUp() override {
        LoginRoad::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        ASSERT_TRUE(api.SetNewPlayerState("tutorialDone").Ok());
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
    }
    void TearDown() override {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        LoginRoad::TearDown();
    }
    static bool Settled(const std::string& page) {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        // The page name alone is not enough: a scene change still in progress counts as not
        // settled, and so does a missing scene manager.
        return AppliSceneManager::Instance()->pageName == page && scenes && !scenes->isProgressing();
    }
    static bool TapLabel(const std::string& label) {
        // The text must match exactly and be active in the hierarchy, so a hidden page with the
        // same label is passed over. The first match decides the result, even if its tap fails.
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
            if (text->GetText() == label && text->GetGameObject()->ActiveInHierarchy()) {
                Engine::InputSimulator sim;
                if (!sim.Tap(text->GetGameObject())) return false;
                sim.Run();
                return true;
            }
        return false;
    }
    long Starts(const std::string& sheet, const std::string& cue) const {
        // Compares whole log entries, so only starts of exactly this sheet and cue are counted.
        return std::count(audio.calls.begin(), audio.calls.end(), "start " + sheet + "/" + cue);
    }

    Platform::Audio::FakeAudio audio;
};

// A tap on the figure while its line plays does not start the line over; once it is over, a tap
// speaks it again.
TEST_F(ChallengeBeginnerRoadTest, TheFiguresLineIsNotRestartedWhileItPlays) {
    RegisterPlayer();
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([] { return Settled("mypage"); }, 6000)) << Diagnose();
    Step(30);
    ASSERT_TRUE(TapLabel("チャレンジ"));
    ChallengeBeginnerScene* page = nullptr;
    // The predicate stores the page it finds on each poll, so the pointer is ready for the steps
    // below once the wait succeeds.
    ASSERT_TRUE(StepUntil([&] {
        page = Engine::FindObjectOfType<ChallengeBeginnerScene>();
        return page && page->isLoadingFinish() && Settled("challenge/beginner");
    })) << Diagnose();
    // The first visit explains the page in a popup.
    if (!TestSupport::OpenPopups().empty()) {
        ASSERT_TRUE(TestSupport::PressButton("閉じる"));
    }
    ASSERT_TRUE(StepUntil([&] { return page->_voiceAudioCtrl != nullptr; }, 600)) << Diagnose();
    const std::string sheet = page->_charaVoiceQueSheetName;
    const std::string cue = page->_charaVoiceQueName;
    // The page has spoken once by itself; this is the baseline for the counts below, which stay at
    // 1 after the first tap and reach 2 after the second.
    ASSERT_EQ(Starts(sheet, cue), 1) << Diagnose();

    auto* area = page->_sdCharaArea.Get();
    ASSERT_TRUE(area);
    Step(10);
    ASSERT_TRUE(TestSupport::TapWhenReachable(area->GetGameObject()));
    Step(2);
    EXPECT_EQ(Starts(sheet, cue), 1);
    EXPECT_TRUE(page->_voiceAudioCtrl->IsPlaying());

    // Ends the line by hand, and at least one playing instance must have been there to end.
    ASSERT_GE(audio.Finish(sheet, cue), 1);
    Step(2);
    EXPECT_TRUE(page->_voiceAudioCtrl->IsPlayEnd());
    Step(15);  // past the button's touch limit
    ASSERT_TRUE(TestSupport::TapWhenReachable(area->GetGameObject()));
    Step(2);
    EXPECT_EQ(Starts(sheet, cue), 2);
}

}  // namespace
