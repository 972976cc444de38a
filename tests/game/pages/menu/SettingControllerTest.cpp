/*
 * Checks the setting page at three levels: the pure rules that turn volumes and byte counts into
 * text, the page worked by taps and drags against the test's server, and the page built by hand on
 * a canvas for screenshots. In the tapped tests the data runs from stored rows in LocalData::User
 * to the controls, and from a control through a setting/update post to the server's map and back
 * into the user model. Stored rows therefore go in before the page is opened, and the tests settle
 * before they read controls or posts. The canvas fixture calls the page's methods directly and
 * looks at the popups and recorded calls that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "LoggedInTest.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "PageTest.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "pages/Features.h"
#include "pages/menu/SettingController.h"
#include "pages/menu/SettingRules.h"
#include "pages/menu/SettingTemplate.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/Popup.h"

namespace {

using Engine::GameObject;
using Page::SettingController;

// Volumes are cut to whole percents, not rounded: 0.456 gives 45 and 0.999 gives 99. The divided
// cases guard the other side: as a float 0.29 lies slightly below 29/100, so a careless cut could
// give 28.
TEST(SettingRules, VolumesShowAndStoreWholePercents) {
    struct Case {
        float value;
        const char* text;
        int stored;
    } cases[] = {{0.456f, "45%", 45},
                 {1.0f, "100%", 100},
                 {0.4f, "40%", 40},
                 {0.0f, "0%", 0},
                 {0.999f, "99%", 99},
                 // What a stored percent reads back as, for every percent.
                 {45 / 100.0f, "45%", 45},
                 {29 / 100.0f, "29%", 29},
                 {57 / 100.0f, "57%", 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Page::SettingRules::VolumeText(c.value), c.text);
        EXPECT_EQ(Page::SettingRules::VolumeValue(c.value), c.stored);
    }
    // A stored percent must survive the trip to a float and back for all 101 values, or a volume
    // would creep down each time it is loaded and saved.
    for (int percent = 0; percent <= 100; ++percent) {
        EXPECT_EQ(Page::SettingRules::VolumeValue(static_cast<float>(percent) / 100.0f), percent);
    }
}

TEST(SettingRules, BulkDownloadTextNamesTheSizeOrSaysItIsDone) {
    EXPECT_EQ(Page::SettingRules::BulkDownloadText(0), "ゲームデータのダウンロードは完了しています。");
    // 3 * 1024 * 1024 + 512 * 1024 is 3670016 bytes, shown as 3.5MB because a megabyte counts 1024
    // * 1024 here. The check below is a prefix test: rfind from position 0 returns 0 only when the
    // text starts with the string, so the words after the colour tag stay free.
    const std::string text = Page::SettingRules::BulkDownloadText(3 * 1024 * 1024 + 512 * 1024);
    EXPECT_EQ(
        text.rfind("ゲームデータ（3.5MB）を一括ダウンロードします。\nよろしいですか？\n\n<color=#FF6666FF>",
                   0),
        0u);
}

// The setting page from its template, opened as the client opens it; the player taps its tabs and
// switches and drags its sliders.
class SettingControllerTest : public PagesTest::PageTest {
protected:
    // Steps two frames only, so callers still Settle() before reading what the page loaded.
    SettingController* Open() {
        auto* page =
            PageTest::Open<SettingController>("setting", std::make_shared<SceneChangeParam::SettingParam>());
        EXPECT_NE(page, nullptr);
        Step(2);
        return page;
    }
    // A null part gives false, so the caller's ASSERT_TRUE ends the test instead of a null
    // dereference.
    static bool TapOn(const Engine::Component* part) {
        return part && TestSupport::TapWhenReachable(part->GetGameObject());
    }

    // Appends without looking for a row with the same masterId, so store each id once, and before
    // Open().
    void Store(int masterId, int value) {
        auto row = std::make_shared<::User::UserSetting>();
        row->masterId = masterId;
        row->value = value;
        LocalData::User->Setting.push_back(row);
    }

    // Keeps the recorded order and leaves out other endpoints, so counts and positions in the
    // result speak of setting updates alone.
    std::vector<std::string> Posts() {
        std::vector<std::string> posts;
        for (const auto& call : api.Calls()) {
            if (call.endpoint == "setting/update") posts.push_back(call.post);
        }
        return posts;
    }
};

TEST_F(SettingControllerTest, OpeningShowsTheStoredValuesAndSendsNothing) {
    // Row 1 drives the AP switch, row 5 the SE volume in percent and row 7 the movie choice. The
    // BP switch gets no row and is expected on, which pins the default for a missing row.
    Store(1, 0);
    Store(5, 45);
    Store(7, 1);
    auto* page = Open();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_FALSE(page->_apNoti->IsOn());
    EXPECT_FALSE(page->_apNoti->graphic->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_bpNoti->IsOn());
    EXPECT_EQ(page->_seText->GetText(), "45%");
    // The stored movie play type, not always streaming.
    EXPECT_TRUE(page->_movieDownload->IsOn());
    EXPECT_FALSE(page->_movieStreaming->IsOn());
    EXPECT_TRUE(page->_volumePage->ActiveSelf());
    EXPECT_FALSE(page->_dataPage->ActiveSelf());
    // Filling the controls from stored values changes them in code, and that must not count as a
    // change by the player.
    EXPECT_TRUE(Posts().empty());
}

TEST_F(SettingControllerTest, EachSwitchIsSentAndKeptByTheServer) {
    auto* page = Open();
    ASSERT_TRUE(Settle());
    // The switches sit on tabs, so their tab is opened before they are tapped.
    ASSERT_TRUE(TapOn(page->_notificationButton.Get()));
    ASSERT_TRUE(TapOn(page->_apNoti.Get()));
    ASSERT_TRUE(TapOn(page->_nightNoti.Get()));
    ASSERT_TRUE(TapOn(page->_dataButton.Get()));
    ASSERT_TRUE(TapOn(page->_movieDownload.Get()));
    ASSERT_TRUE(Settle());
    // Settled and counted before the drag begins, which is what makes the volume post the fourth
    // one, posts[3].
    EXPECT_EQ(Posts().size(), 3u);

    // A drag changes the volume at once but is sent only at its end.
    ASSERT_TRUE(TapOn(page->_volumeButton.Get()));
    auto* slider = page->_seSlider.Get();
    Engine::InputSimulator drag;
    ASSERT_TRUE(drag.Drag(slider->GetGameObject(), {-60.0f, 0.0f}, 10, 2));
    drag.Run();
    // The end position is read back from the slider, so the label, the post and the server are all
    // compared with the same number.
    const int volume = Page::SettingRules::VolumeValue(slider->Value());
    EXPECT_LT(volume, 50);
    EXPECT_EQ(page->_seText->GetText(), std::to_string(volume) + "%");
    ASSERT_TRUE(Settle());
    // The three switches go out together, on connections of their own: any arrival order.
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_EQ((std::set<std::string>(posts.begin(), posts.begin() + 3)),
              (std::set<std::string>{R"({"masterId":1,"value":0})", R"({"masterId":3,"value":0})",
                                     R"({"masterId":7,"value":1})"}));
    EXPECT_EQ(posts[3], R"({"masterId":5,"value":)" + std::to_string(volume) + "}");
    // The whole map is compared: the four touched settings are there and no other was written
    // along the way.
    EXPECT_EQ(api.Home(playerId).settings, (std::map<int, int>{{1, 0}, {3, 0}, {5, volume}, {7, 1}}));
    EXPECT_FALSE(LocalData::User->SettingIsActive(Zelvin::Game::EnumList::SettingType::ACTION_POINT));
    EXPECT_TRUE(Page::SettingRules::IsDownloadMovie(*LocalData::User));
}

TEST_F(SettingControllerTest, AFailedUpdateRollsTheControlBack) {
    auto* page = Open();
    ASSERT_TRUE(Settle());
    // Two updates are sent below, the BP switch and the movie choice, and both must be refused for
    // the server's settings to stay empty.
    api.InjectResult("setting/update", 10400, "refused", 2);
    ASSERT_TRUE(TapOn(page->_notificationButton.Get()));
    ASSERT_TRUE(TapOn(page->_bpNoti.Get()));
    ASSERT_TRUE(Settle());
    // The refusal is told; the switch is back before the player closes the popup.
    EXPECT_TRUE(page->_bpNoti->IsOn());
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(20);
    ASSERT_TRUE(TapOn(page->_dataButton.Get()));
    ASSERT_TRUE(TapOn(page->_movieDownload.Get()));
    ASSERT_TRUE(Settle());
    // Looked at again after the second refusal: the first rollback has to hold.
    EXPECT_TRUE(page->_bpNoti->IsOn());
    EXPECT_TRUE(page->_bpNoti->graphic->GetGameObject()->ActiveSelf());
    // The page's own flag must roll back together with the pair of movie toggles.
    EXPECT_FALSE(page->_isDownlaodMovie);
    EXPECT_TRUE(page->_movieStreaming->IsOn());
    EXPECT_TRUE(api.Home(playerId).settings.empty());
}

}  // namespace

namespace {

// The settings page from its template, as the player sees it.
class SettingPageTest : public PagesTest::LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        ASSERT_TRUE(PagesTest::AttachCanvas());
        Page::RegisterFeatures();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        page = Engine::Instantiate(Page::SETTING_TEMPLATE, canvas->GetTransform())
                   ->GetComponent<SettingController>();
        page->Create(std::make_shared<SceneChangeParam::SettingParam>(), "setting");
        // Switched on after Create, so calls made while the page is built stay out of the exact
        // list compared at the end.
        AC::RecordStandInCalls(true);
    }
    void TearDown() override {
        // The popup list is static, so popups left open by a test that stopped early would
        // otherwise show up in the next one.
        for (const auto& popup : Popup::popupList())
            if (popup) Engine::Object::Destroy(popup->GetGameObject());
        Engine::RenderSystem::Detach();
        AC::RecordStandInCalls(false);
        LoggedInTest::TearDown();
    }
    void Shot(const std::string& name) {
        Step(20);
        TestSupport::SaveScreenshot(PAGE_SCREENSHOTS, name);
    }

    // Set in SetUp; the page lives under the canvas created there.
    SettingController* page = nullptr;
};

TEST_F(SettingPageTest, TheTabsShowTheirPagesAndTheDataPageOffersDownloadAndCacheClear) {
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(page->_bgmText->GetText(), "40%");
    Shot("setting-volume");
    page->TogglePage(SettingController::PageType::NOTIFICATION);
    EXPECT_TRUE(page->_notificationPage->ActiveSelf());
    EXPECT_FALSE(page->_volumePage->ActiveSelf());
    Shot("setting-notification");
    page->TogglePage(SettingController::PageType::DATA);
    Shot("setting-data");

    // Nothing is known of the remaining data in this run: nothing to download.
    page->PartialDownload();
    Step(20);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "一括ダウンロード");
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"キャンセル", "ダウンロード"}));
    // Index 1 is the download button, the second of the two labels above; it is shown but
    // disabled.
    EXPECT_FALSE(Popup::popupList().back()->buttonList[1]->IsEnable());
    Shot("setting-bulk-download");
    ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    Step(20);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());

    page->DestroyCache();
    Step(20);
    // OpenPopups() returned a snapshot, so it is taken again after each change.
    popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "キャッシュクリア");
    EXPECT_EQ(popups[0].text.rfind("キャッシュクリアするとゲームTOPに戻されます。", 0), 0u);
    Shot("setting-cache-clear");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(20);
    popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "キャッシュクリアしました");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    // Clearing the cache takes two OKs, one to confirm and one to close the notice, and leads to
    // exactly one return to the top page.
    EXPECT_EQ(AC::StandInCalls(), std::vector<std::string>{"BackTopPage"});
}

}  // namespace
