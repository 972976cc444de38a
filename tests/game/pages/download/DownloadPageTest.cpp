#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "FakePaymentSdk.h"
#include "HeadlessApp.h"
#include "Input/KeyCode.h"
#include "LoginRoad.h"
#include "Net/WebRequestManager.h"
#include "OpenPopups.h"
#include "Payment/PaymentSdk.h"
#include "Render/RenderSystem.h"
#include "SocialLogin/SocialLoginKit.h"
#include "UI/InputSimulator.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/IAssetDelivery.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "model/LocalData.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "net/platform/AppContainer.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"
#include "pages/download/DownloadController.h"
#include "pages/download/RegisterDownload.h"
#include "pages/title/TopController.h"
#include "scene/AppliSceneManager.h"
#include "scene/BootScene.h"
#include "scene/SceneManager.h"
#include "startup/AppliInitializer.h"
#include "startup/LoginRouting.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"
#include "ui/gallan/DownloadGallanProfileController.h"

namespace {

using Page::Download::DownloadController;

TEST(DownloadControllerProgress, TextsFollowTheFrontsCounters) {
    struct Case {
        int downloaded, total;
        float gauge;
        const char* percent;
        const char* count;
    };
    // The texts count the catalogue step as one done step ahead of the bundles; the gauge counts
    // against the bundles alone.
    const Case cases[] = {
        {3, 5, 0.6f, "50%", "(3/6)"},      {0, 0, 0.0f, "0%", "(0/1)"},  // before any list is counted
        {1, 0, 0.0f, "0%", "(0/1)"},  // the catalogue step alone is not the whole
        {1, 4, 0.25f, "20%", "(1/5)"},     {1, 2, 0.5f, "33%", "(1/3)"},
        {14, 14, 1.0f, "93%", "(14/15)"},  // the gauge is full while the last bundle comes
        {15, 14, 1.0f, "100%", "(15/15)"}, {7, 4, 1.0f, "100%", "(5/5)"},  // never past the whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.downloaded) + "/" + std::to_string(c.total));
        const auto progress = DownloadController::ProgressOf(c.downloaded, c.total);
        EXPECT_FLOAT_EQ(progress.gauge, c.gauge);
        EXPECT_EQ(progress.percent, c.percent);
        EXPECT_EQ(progress.count, c.count);
    }
}

TEST(DownloadGallanProfileControllerNames, VoiceCuesAndPicturesUseTwoDigitIdsWhereTheyShould) {
    EXPECT_EQ(Components::DownloadGallanProfileController::VoiceCue(4), "904067");
    EXPECT_EQ(Components::DownloadGallanProfileController::VoiceCue(12), "912067");
    const auto paths = Components::DownloadGallanProfileController::PicturePaths(4);
    const std::string root = "components/gallan_profile/Textures/";
    EXPECT_EQ(paths,
              (std::vector<std::string>{root + "member/4", root + "name/4", root + "comment/4",
                                        root + "detail_download/4", root + "sd/04_1", root + "sd/04_2"}));
}

// A returning player on a fresh device: the title, the download question, then the download
// page against the dev server's bundles, frame by frame.
class DownloadPageTest : public PagesTest::LoginRoad {
protected:
    void RegisterPages() override { Page::RegisterDownload(); }
    // A registered player with the tutorial finished, known to the SDK.
    void RegisterFinishedPlayer() {
        const std::string id = RegisterPlayer();
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(api.SetTutorialAt(id, "2031-01-01 00:00:00"));
    }
    // From the boot scene to the download question, with the catalogues read.
    void BootToDownloadQuestion() {
        RegisterFinishedPlayer();
        auto* top = BootToTitle();
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(PagesTest::TapStart());
        ASSERT_TRUE(StepUntil([&] { return !TestSupport::OpenPopups().empty(); })) << Diagnose();
        ASSERT_EQ(TestSupport::OpenPopups().back().title, "データダウンロード");
        auto info = Zelvin::Game::DownloadAssetManager::initial()->CreateNeededDownloadAssetInfo();
        ASSERT_TRUE(info && !info->files.empty());
        bundles = info->files;
    }
    // Answers the question with OK and waits for the page to be built.
    DownloadController* OpenDownloadPage() {
        EXPECT_TRUE(TestSupport::PressButton("OK"));
        DownloadController* page = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            page = Engine::FindObjectOfType<DownloadController>();
            return page != nullptr;
        }));
        return page;
    }
    std::string Hash(const std::string& bundle) const {
        auto row = Zelvin::Game::DownloadAssetManager::Instance().FindDownloadAssetInfo(bundle);
        return row ? row->hash : std::string();
    }
    static bool PageIsGone() { return Engine::FindObjectOfType<DownloadController>() == nullptr; }
    static void Back() {
        Engine::InputSimulator sim;
        sim.KeyPress(Engine::KeyCode::Escape);
        sim.Run();
    }
    std::vector<std::string> bundles;
};

TEST_F(DownloadPageTest, TheFirstStartDownloadCountsEveryBundleThenLogsInAgain) {
    BootToDownloadQuestion();
    // The last bundle waits, so the page can be seen part way.
    server.InjectFault(Tools::DevFault::Stall("*" + Hash(bundles.back()), 0.5));
    api.ClearCalls();
    auto* page = OpenDownloadPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->_isInitial);
    EXPECT_FALSE(page->_loadingMask.Get()->ActiveSelf());
    // The slideshow shows the first character of the built-in table, over the background.
    auto* profile = page->_profileCtrl.Get();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->_currentChara.id, 1);
    EXPECT_FALSE(page->_background.Get()->ActiveSelf());

    const int total = static_cast<int>(bundles.size());
    auto& front = AppliDownloadAssetManager::Instance();
    std::vector<std::string> counts;
    std::vector<float> gauges;
    std::vector<int> percents;
    const auto watch = [&] {
        const std::string count = page->_downloadSize.Get()->GetText();
        if (counts.empty() || counts.back() != count) counts.push_back(count);
        gauges.push_back(page->_progressGuage.Get()->Value());
        percents.push_back(std::stoi(page->_progressText.Get()->GetText()));
    };
    // The catalogue step and every bundle but the stalled one.
    ASSERT_TRUE(StepUntil([&] {
        watch();
        return front.downloadAsset() == total;
    })) << Diagnose();
    Step(20);
    Screenshot("download-page-progress");
    const auto expected = DownloadController::ProgressOf(total, total);
    EXPECT_EQ(page->_downloadSize.Get()->GetText(), expected.count);
    EXPECT_EQ(page->_progressText.Get()->GetText(), expected.percent);
    EXPECT_FLOAT_EQ(page->_progressGuage.Get()->Value(), expected.gauge);
    EXPECT_NE(expected.percent, "100%");
    EXPECT_EQ(front.totalAsset(), total);
    EXPECT_EQ(counts.back(), expected.count);

    // The stalled bundle ends the download: the page reads the whole, and never went back on the way.
    ASSERT_TRUE(StepUntil([&] {
        watch();
        return front.downloadAsset() == total + 1;
    })) << Diagnose();
    EXPECT_EQ(page->_progressText.Get()->GetText(), "100%");
    EXPECT_FLOAT_EQ(page->_progressGuage.Get()->Value(), 1.0f);
    const std::string whole = "(" + std::to_string(total + 1) + "/" + std::to_string(total + 1) + ")";
    EXPECT_EQ(page->_downloadSize.Get()->GetText(), whole);
    EXPECT_TRUE(std::is_sorted(gauges.begin(), gauges.end()));
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), 100);

    // At the end the login step runs again and leads to the home page.
    ASSERT_TRUE(StepUntil([&] { return AppliSceneManager::Instance()->pageName == "mypage"; }, 6000))
        << Diagnose();
    // Master data now comes from the delivered bundle (the dev content has an event); whether login
    // challenges are sent depends on the time of day against its daily challenges.
    auto endpoints = Endpoints();
    std::erase(endpoints, std::string("challenge/achieve"));
    EXPECT_EQ(endpoints, (std::vector<std::string>{"user/login", "resource/get", "quest/main/progress",
                                                   "quest/daily/progress", "battle/main/progress",
                                                   "battle/eventstory/progress", "challenge/progress"}));
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    auto left = Zelvin::Game::DownloadAssetManager::initial()->CreateNeededDownloadAssetInfo();
    EXPECT_TRUE(!left || left->files.empty());
}

TEST_F(DownloadPageTest, AWrongHashOpensTheRetryPopupAndOkFinishesTheDownload) {
    BootToDownloadQuestion();
    server.InjectFault(Tools::DevFault::FlipBytes("*" + Hash(bundles.front()), 1));
    auto* page = OpenDownloadPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return !TestSupport::OpenPopups().empty(); })) << Diagnose();
    Step(30);
    Screenshot("download-page-error");
    // The bulk handler and the error dialog report the same failure, each under its own flag.
    const auto popups = TestSupport::OpenPopups();
    ASSERT_GE(popups.size(), 1u);
    ASSERT_LE(popups.size(), 2u);
    for (const auto& popup : popups) {
        EXPECT_EQ(popup.title, "エラー");
        EXPECT_EQ(popup.text, "ダウンロードエラーが発生しました\nリトライしますか？");
        EXPECT_EQ(popup.buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    }
    EXPECT_TRUE(AppliDownloadAssetManager::Instance().errorDialogFlg());
    // A second failure while they are open opens nothing more.
    AppliDownloadAssetManager::Instance().DownloadBundle();
    Step();
    EXPECT_EQ(TestSupport::OpenPopups().size(), popups.size());

    while (!TestSupport::OpenPopups().empty()) {
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        Step(30);
    }
    EXPECT_FALSE(AppliDownloadAssetManager::Instance().errorDialogFlg());
    ASSERT_TRUE(StepUntil([&] { return AppliSceneManager::Instance()->pageName == "mypage"; }, 6000))
        << Diagnose();
    // The completion ran: the gauge gave way to the loading mask while the login ran.
    if (auto* live = Engine::FindObjectOfType<DownloadController>()) {
        EXPECT_FALSE(live->_downloadView.Get()->ActiveSelf());
        EXPECT_TRUE(live->_loadingMask.Get()->ActiveSelf());
    }
}

TEST_F(DownloadPageTest, CancelOnTheRetryPopupsReturnsToTheTitle) {
    BootToDownloadQuestion();
    server.InjectFault(Tools::DevFault::FlipBytes("*" + Hash(bundles.front()), 1));
    ASSERT_NE(OpenDownloadPage(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !TestSupport::OpenPopups().empty(); })) << Diagnose();
    Step(30);
    while (!TestSupport::OpenPopups().empty()) {
        ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
        Step(30);
    }
    ASSERT_TRUE(StepUntil([&] {
        auto* top = Engine::FindObjectOfType<Page::Top::TopController>();
        return top && top->IsInteractive() && PageIsGone();
    })) << Diagnose();
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST_F(DownloadPageTest, TheBackKeyAsksBeforeCancellingAndOkReturnsToTheTitle) {
    BootToDownloadQuestion();
    // Held on the first bundle so the download is still running when the key comes.
    server.InjectFault(Tools::DevFault::Stall("*" + Hash(bundles.front()), 5.0));
    auto* page = OpenDownloadPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return !Zelvin::Game::SceneManager::Instance()->isProgressing(); }));

    Back();
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "ダウンロードを中断しますか？");
    EXPECT_FALSE(popups[0].allowAutoClose);
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    Step(30);
    Screenshot("download-page-cancel");

    // With the popup open the key goes to the popup, which closes: no second cancel popup.
    Back();
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    EXPECT_TRUE(Engine::FindObjectOfType<DownloadController>() == page);

    // "キャンセル" changes nothing; the key asks again.
    Back();
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    Back();
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] {
        auto* top = Engine::FindObjectOfType<Page::Top::TopController>();
        return top && top->IsInteractive() && PageIsGone();
    })) << Diagnose();
    // The transfers were dropped: nothing more arrives.
    const int downloaded = AppliDownloadAssetManager::Instance().downloadAsset();
    Step(120);
    EXPECT_EQ(AppliDownloadAssetManager::Instance().downloadAsset(), downloaded);
    EXPECT_FALSE(Zelvin::Game::DownloadManager::Instance().isDownloading());
    EXPECT_EQ(Zelvin::Game::DownloadManager::Instance().requestQuantity(), 0u);
}

TEST_F(DownloadPageTest, ThePartialDownloadOverAPageReportsTheEndAndGoesBack) {
    BootToDownloadQuestion();
    // The initial bundles arrive without the page; the title stays.
    for (const auto& ref : Popup::popupList())
        if (auto* popup = ref.Get()) popup->Close();
    Step(30);
    bool downloaded = false;
    AppliDownloadAssetManager::Instance().ExecuteAll([&] { downloaded = true; });
    ASSERT_TRUE(StepUntil([&] { return downloaded; }, 6000));
    ASSERT_TRUE(StepUntil([] { return !Zelvin::Game::SceneManager::Instance()->isProgressing(); }));
    auto partial = Zelvin::Game::DownloadAssetManager::partial()->CreateNeededDownloadAssetInfo();
    ASSERT_TRUE(partial && !partial->files.empty());

    // The settings page's bulk download: the page over the current one, not first-start mode.
    auto param = std::make_shared<SceneChangeParam::DownloadParam>();
    param->isInitial = false;
    AppliSceneManager::Instance()->AddPrefabScene(
        Engine::Resources::Load<Engine::TemplateAsset>(DownloadController::PREFAB_PATH),
        DownloadController::PREFAB_PATH, param);
    DownloadController* page = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        page = Engine::FindObjectOfType<DownloadController>();
        return page != nullptr;
    }));
    EXPECT_FALSE(page->_isInitial);
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 6000)) << Diagnose();
    Step(30);
    Screenshot("download-page-partial-done");
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "一括ダウンロード");
    EXPECT_EQ(popups[0].text, "ダウンロードが完了しました");
    EXPECT_EQ(popups[0].buttons, std::vector<std::string>{"OK"});
    // The front is not made anew for this mode: its counters go on from the first download.
    auto& front = AppliDownloadAssetManager::Instance();
    EXPECT_EQ(front.totalAsset(), static_cast<int>(bundles.size() + partial->files.size()));
    // The catalogue step counted ahead of the bundles: the page ends on the whole.
    EXPECT_EQ(front.downloadAsset(), front.totalAsset() + 1);
    EXPECT_EQ(page->_progressText.Get()->GetText(), "100%");
    EXPECT_FLOAT_EQ(page->_progressGuage.Get()->Value(), 1.0f);
    auto left = Zelvin::Game::DownloadAssetManager::partial()->CreateNeededDownloadAssetInfo();
    EXPECT_TRUE(!left || left->files.empty());

    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PageIsGone(); })) << Diagnose();
    EXPECT_TRUE(Engine::FindObjectOfType<Page::Top::TopController>());
}

}  // namespace
