/*
 * Draws the tutorial overlay over a loaded home page and keeps pictures of it, or compares single
 * pixels of the frame. The fixture swaps the base class's page for the real one, pins master data
 * and clock, and leaves the overlay hidden. A scene then runs through the manager: fill the focus
 * list if it needs one, create a sequence from rows, step some frames, take the picture. The focus
 * is reset before a scene that needs other objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOCharaConciergeHomeType.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/home/MypageController.h"
#include "scene/AppliSceneManager.h"

namespace TutorialTest {
namespace {

using Page::Mypage::MypageController;

// The overlay over the real home page, drawn as the client draws it: the pictures to look at.
class TutorialOverHomeTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        Engine::Object::Destroy(page);
        buttons.clear();
        auto* sound = Zelvin::Game::AppliSoundManager::Instance();
        sound->isStartInitialize = true;
        sound->isLocalMode = false;
        download = MypageController::bundleDownload().Install(
            [](const std::vector<std::string>&, std::function<void()> done) { done(); });
        // The id 3 ties the setup together: this record, the table path ending in 3 and
        // nominateCharaId below have to agree.
        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "ミナト"}});
        master.Put<DTO::DTOCharaConciergeHomeType>("chara/concierge/home/type", {{1, 1, "", "", "いつもの"}});
        master.Put<DTO::DTOCharaConciergeHome>("chara/concierge/home/3",
                                               {{1, 1, 0, 1, "normal", "おかえり。待ってたよ。", ""}});
        LocalData::User->nominateCharaId = 3;
        // The game clock and the server time are set to the same moment, so the pictures do not
        // depend on when the test runs.
        Zelvin::Game::GameDateTime::Reset(Engine::DateTime(2031, 3, 1, 9, 0, 0));
        api.SetServerTime(std::string("2031-03-01 09:00:00"));
        home = Open<MypageController>("mypage");
        // A fatal failure here makes googletest skip the test body, so the tests can use `home`
        // unchecked; TearDown still runs.
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(StepUntil([&] { return home->isLoadingFinish(); }));
        Step(3);
        manager->ResetUIList();
        manager->Hide();
    }
    void TearDown() override {
        download.Uninstall();
        Zelvin::Game::AppliSoundManager::Instance()->isStartInitialize = false;
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        TutorialFixture::TearDown();
    }
    Engine::GameObject* Quest() const { return home->_questButton->GetGameObject(); }
    Engine::GameObject* Gacha() const { return home->_gachaButton->GetGameObject(); }

    MypageController* home = nullptr;
    MypageController::BundleDownload::Token download;
};

TEST_F(TutorialOverHomeTest, TheOverlayInItsStates) {
    Step(2);
    Shot("overlay_hidden");

    manager->CreateSequence(
        Put({Row(1, ENTRY, "ようこそ！ここがホーム画面だよ。\\nいろんな場所へ行けるんだ。")}));
    Step(20);
    Shot("overlay_typing");
    // Taps on until the sequence has finished, so the next one does not start over a talk still in
    // progress.
    TestSupport::TutorialDriver().TapThrough([&] { return manager->status == TutorialStatus::FINISH; });

    manager->AddFocusObject(Quest());
    manager->AddFocusObject(Gacha());
    Talk mask = Focus(1, "mask");
    mask.charaId3 = 6;
    mask.meessage = "まずはクエストに行ってみよう。";
    mask.name = "陽斗";
    manager->CreateSequence(Put({mask}));
    Step(64);
    Shot("overlay_mask_focus");
    TestSupport::TutorialDriver().TapThrough([&] { return manager->status == TutorialStatus::FINISH; });

    // Both buttons are still in the focus list from the scene before, as ResetFocus has not been
    // called since.
    Talk lift = Focus(1, "mask2", 1);
    lift.meessage = "このボタンを押してね。";
    lift.name = "陽斗";
    manager->CreateSequence(Put({lift}));
    Step(64);
    Shot("overlay_lifted");
    manager->ResetFocus();

    manager->AddFocusObject(Gacha());
    Talk zoom = Focus(1, "zoom");
    zoom.meessage = "これがガチャのボタン。";
    zoom.name = "蒼真";
    manager->CreateSequence(Put({zoom}));
    Step(10);
    Shot("overlay_zoom");
    manager->ResetFocus();

    manager->ActiveGameCycle();
    Talk cycle = Focus(3, "mask");
    cycle.meessage = "ゲームの流れを覚えよう。";
    cycle.name = "蒼真";
    manager->CreateSequence(Put({cycle}));
    Step(64);
    Shot("overlay_gamecycle");
    manager->ResetFocus();

    // Slots 2 to 5 are filled by hand. Character 6 stands in both slot 2 and slot 4, so the
    // picture also covers a repeated id.
    Talk five = Row(1, ENTRY, "みんなでお出迎え！");
    five.charaId2 = 6;
    five.motionId2 = WALK;
    five.charaId3 = 13;
    five.motionId3 = ENTRY;
    five.charaId4 = 6;
    five.charaId5 = 1;
    manager->CreateSequence(Put({five}));
    Step(90);
    Shot("overlay_five_figures");
}

// A point a tenth in from the left edge of `object`, half-way up: off its label.
Engine::Vector3 NearLeft(const Engine::GameObject* object) {
    // With x 100, y 50, width 200 and height 40 the point is (120, 70).
    const auto rect = object->GetTransform()->AsRect()->WorldRect();
    return {rect.x + rect.width * 0.1f, rect.y + rect.height * 0.5f, 0.0f};
}

TEST_F(TutorialOverHomeTest, AZoomCopyOfAHomeButtonDrawsTheSameAndTakesNoPress) {
    const auto plain = Frame();
    // Taken before the overlay appears, this colour is the reference for both the copy and the
    // dimmed button.
    const auto original = At(plain, Screen(NearLeft(Gacha())));
    manager->AddFocusObject(Gacha());
    manager->CreateSequence(Put({Focus(1, "zoom")}));
    Step(2);
    ASSERT_EQ(manager->zoomObjectCacheList.size(), 1u);
    auto* copy = manager->zoomObjectCacheList[0].Get();
    const auto shown = Frame();
    EXPECT_EQ(At(shown, Screen(NearLeft(copy))), original);
    EXPECT_NE(At(shown, Screen(NearLeft(Gacha()))), original) << "the button itself is under the dim";

    // Cleared first, so that a page change from the tap would leave a name behind.
    AppliSceneManager::Instance()->pageName.clear();
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(copy));
    sim.Run();
    Step(10);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "") << "no page change from the copy or the button";
    manager->ResetFocus();
    manager->Disable();
    Step(2);
    EXPECT_EQ(manager->zoomObjectCacheList.size(), 0u);
    // The counter-check: the same button does change the page now, so the silence above came from
    // the overlay and not from a dead button.
    ASSERT_TRUE(TapLabel("ガチャ"));
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "gacha_top"; }, 60))
        << "the real button works once the overlay is off";
}

}  // namespace
}  // namespace TutorialTest
