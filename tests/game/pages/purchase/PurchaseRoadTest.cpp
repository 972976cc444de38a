/*
 * Walks a player from the title screen to the home page and on through the age check to the
 * purchase page, with the pages loaded from the built dev content. The first fixture answers one
 * bundle name itself, with a birth-date body that always gives the same date, and passes other
 * names to the asset layer. The second fixture takes that exception away, so the same road runs
 * with the body from the content. SDK answers are set once home is reached and before the purchase
 * entry is used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Assets/TemplateAsset.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "LoginRoad.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/purchase/AgeVerificationPopup.h"
#include "pages/purchase/PurchaseController.h"
#include "scene/SceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/WidgetTemplates.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderItem.h"
#include "ui/shop/AgeVerificationPopup.h"

namespace {

using Page::Mypage::MypageController;
using Page::Purchase::PurchaseController;

// The one bundle name the first fixture answers from memory instead of loading it.
constexpr const char* AGE_BUNDLE = "initial/components/popup/ageverification";
// Name under which the stand-alone body is registered as a template; the in-memory asset refers to
// it.
constexpr const char* AGE_BODY = "test/ageverification";

// The birth-date body belongs to the shop screens; this one always holds 2001-02-03.
class BirthDate : public Engine::Copyable<BirthDate, AgeVerificationPopup> {
public:
    // Shared by all instances, because the popup code creates the body and the test never holds
    // it. SetUp puts it back to zero, as it would otherwise carry over between tests.
    static int& made() {
        static int count = 0;
        return count;
    }
    // Counts how often a body is set up, which tells how often the player was asked for the date.
    void Initialize(ButtonBase*) override { ++made(); }
    int Year() const override { return 2001; }
    int Month() const override { return 2; }
    int Day() const override { return 3; }
};

// A player at home presses the header's diamond button; the page "purchase" comes from its
// bundle in the built dev content and is added over the home page.
class PurchaseRoadTest : public PagesTest::LoginRoad {
protected:
    void SetUp() override {
        // The base fixture comes first; the overlays, templates and features below are put on top
        // of what it prepares.
        LoginRoad::SetUp();
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
        BirthDate::made() = 0;
        Engine::Templates::Register(AGE_BODY, [](Engine::GameObject& root) {
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<BirthDate>();
        });
        // Every other bundle comes from the dev content through the asset layer.
        loader = FacadeBundles::InstalledLoader().Install([](const std::string& name,
                                                             FacadeBundles::Finish onFinish,
                                                             FacadeBundles::Error onError) {
            // Finishes at once with a bundle that holds a single template asset. The return keeps
            // the same request from also reaching the asset layer and being answered twice.
            if (name == AGE_BUNDLE) {
                FacadeBundles::Data data(
                    std::make_shared<UiTest::FakeBundleLoader>(std::vector<std::shared_ptr<Engine::Asset>>{
                        std::make_shared<Engine::TemplateAsset>("ageverification", AGE_BODY)}));
                onFinish(data);
                return;
            }
            Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
                name, std::move(onFinish), Zelvin::Game::DownloadAssetManager::TextError(std::move(onError)));
        });
    }
    void TearDown() override {
        // The loader goes before the base fixture is taken down, so no bundle request is routed
        // through it during the rest of the teardown.
        loader.Uninstall();
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        LoginRoad::TearDown();
    }

    // Null until the home page has finished loading and no scene change is running. Finding the
    // page object alone would be too early for a tap.
    static MypageController* InteractiveHome() {
        auto* page = Engine::FindObjectOfType<MypageController>();
        if (!page || !page->isLoadingFinish()) return nullptr;
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        if (scenes && scenes->isProgressing()) return nullptr;
        return page;
    }
    // Each step depends on the one before, so the first failure ends the road with false. The
    // header is waited for separately, since the tests enter the purchase page through it.
    bool ReachHome() {
        const std::string playerId = RegisterPlayer();
        if (!api.SetTutorialAt(playerId, "2031-01-01 00:00:00")) return false;
        auto* top = BootToTitle();
        if (!top || !TakeFirstDownload(*top)) return false;
        AC::Instance()->UserLogin();
        return StepUntil([&] { return InteractiveHome() != nullptr; }, 6000) &&
               StepUntil([] { return Components::Header::Instance() != nullptr; });
    }
    static std::string TopPage() {
        auto roots = Zelvin::Game::SceneManager::Instance()->prefabSceneController()->sceneRoots();
        // The last scene root is the page on top, so a page added over home is reported here while
        // home still exists.
        return roots.empty() ? std::string() : roots.back().rootName;
    }
    static std::string TopTitle() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().title;
    }
    static std::string TopText() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().text;
    }
    // The button at `index` of the popup opened last, left to right.
    static bool Press(std::size_t index) {
        const auto& list = Popup::popupList();
        // Covers no popup, a popup object that is already gone and an index past the last button;
        // each of them is a failed press and not a crash.
        if (list.empty() || !list.back().Get() || index >= list.back()->buttonList.size()) return false;
        auto* button = list.back()->buttonList[index].Get();
        if (!button || !TestSupport::TapWhenReachable(button->GetGameObject())) return false;
        Step(30);
        return true;
    }
    int Calls(const std::string& operation) const {
        const auto operations = sdk->Operations();
        return static_cast<int>(std::count(operations.begin(), operations.end(), operation));
    }
    // Holds the installed loader. The derived fixture uninstalls it and stores its own here, so
    // the one TearDown serves both.
    FacadeBundles::Loader::Token loader;
};

TEST_F(PurchaseRoadTest, TheAgeIsAskedOnceThenThePurchasePageOpensOverHome) {
    ASSERT_TRUE(ReachHome()) << Diagnose();
    // The first check answers 0, which brings up the age question. Later checks answer 2, as for a
    // registered player, so the page can open. This is why two VerifyAge calls and one RegisterAge
    // call are expected below.
    sdk->Script("VerifyAge", TestSupport::ScriptedAnswer::Value(Platform::Payment::AgeRecord{0}));
    sdk->SetDefault("VerifyAge", TestSupport::ScriptedAnswer::Value(Platform::Payment::AgeRecord{2}));
    sdk->SetDefault("Balance",
                    TestSupport::ScriptedAnswer::Value(Platform::Payment::BalanceRecord{130, 100, 30}));
    sdk->SetDefault("IsTransactionUnfinished", TestSupport::ScriptedAnswer::Value(false));

    // The header's diamond count is the player's way in.
    auto* gem = Engine::FindObjectOfType<Components::HeaderDiamond>();
    ASSERT_TRUE(gem);
    ASSERT_TRUE(TestSupport::TapWhenReachable(gem->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "年齢確認"; })) << Diagnose();
    EXPECT_EQ(BirthDate::made(), 1);
    // Index 1 is the right-hand button. The first press leads to a confirmation that repeats the
    // date, the second accepts it.
    ASSERT_TRUE(Press(1));
    ASSERT_NE(TopText().find("2001年2月3日"), std::string::npos) << TopText();
    ASSERT_TRUE(Press(1));

    PurchaseController* page = nullptr;
    // The lambda stores what it finds, so page is already set when the wait ends.
    ASSERT_TRUE(StepUntil([&] { return (page = Engine::FindObjectOfType<PurchaseController>()) != nullptr; }))
        << Diagnose();
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "ダイヤ購入"; })) << Diagnose();
    Step(30);
    EXPECT_EQ(BirthDate::made(), 1) << "a registered age is not asked again";
    EXPECT_EQ(Calls("VerifyAge"), 2);
    EXPECT_EQ(Calls("RegisterAge"), 1);
    EXPECT_EQ(TopPage(), "purchase");
    // Home must survive underneath, as closing the purchase page returns to it without the player
    // logging in again.
    EXPECT_TRUE(Engine::FindObjectOfType<MypageController>()) << "the page is added over home";
    EXPECT_EQ(page->_totalDia->GetText(), "130");
    EXPECT_EQ(page->_chargeDia->GetText(), "100");
    EXPECT_EQ(page->_freeDia->GetText(), "30");
    Screenshot("purchase-over-home");

    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, std::vector<std::string>{"OK"});
    ASSERT_TRUE(Press(0));
    ASSERT_TRUE(StepUntil([] { return Engine::FindObjectOfType<PurchaseController>() == nullptr; }));
    // The page object can be gone while the scene change is still running, so the top page is read
    // only after that has ended too.
    ASSERT_TRUE(StepUntil([] { return !Zelvin::Game::SceneManager::Instance()->isProgressing(); }));
    EXPECT_EQ(TopPage(), "mypage");
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

}  // namespace

namespace {

// The same road with the birth-date body the dev content's bundle names.
class PurchaseRealBodyRoadTest : public PurchaseRoadTest {
protected:
    void SetUp() override {
        PurchaseRoadTest::SetUp();
        // The loader from the base SetUp has to go first. The new one makes no exception for the
        // age bundle, so every name goes to the asset layer.
        loader.Uninstall();
        loader = FacadeBundles::InstalledLoader().Install(
            [](const std::string& name, FacadeBundles::Finish onFinish, FacadeBundles::Error onError) {
                Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
                    name, std::move(onFinish),
                    Zelvin::Game::DownloadAssetManager::TextError(std::move(onError)));
            });
    }
};

TEST_F(PurchaseRealBodyRoadTest, TheRealBodyRegistersTheDefaultDateAndAnAdultOverTheThresholdIsWarned) {
    ASSERT_TRUE(ReachHome()) << Diagnose();
    sdk->Script("VerifyAge", TestSupport::ScriptedAnswer::Value(Platform::Payment::AgeRecord{0}));
    // Age 3 is the value that leads to the PurchaseAlert call, and the true answer set below makes
    // the warning appear. The SDK's answer decides this here, not a sum over the price.
    sdk->SetDefault("VerifyAge", TestSupport::ScriptedAnswer::Value(Platform::Payment::AgeRecord{3}));
    sdk->SetDefault("Balance",
                    TestSupport::ScriptedAnswer::Value(Platform::Payment::BalanceRecord{130, 100, 30}));
    sdk->SetDefault("IsTransactionUnfinished", TestSupport::ScriptedAnswer::Value(false));
    sdk->SetDefault("ProductList",
                    TestSupport::ScriptedAnswer::Value(std::vector<Platform::Payment::Product>{
                        {"jp.dev.diamond.5600", "ダイヤ 5600個", 9800, 5600, 5000, 600, true, 0, "", 4}}));
    sdk->SetDefault("PurchaseAlert",
                    TestSupport::ScriptedAnswer::Value(Platform::Payment::PurchaseAlertRecord{true}));

    // Calls the header's handler directly; the tap on the diamond button is covered by the other
    // road test.
    Components::Header::Instance()->OnPurchase();
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "年齢確認"; })) << Diagnose();
    Step(30);
    // Shows that the body came from the content's bundle and that the fixed 2001-02-03 one was not
    // used.
    ASSERT_TRUE(Engine::FindObjectOfType<Components::AgeVerificationPopup>()) << "the real body";
    ASSERT_TRUE(Press(1));
    // Nothing is entered, so the body's starting date is what gets confirmed. The same date must
    // then reach RegisterAge as 1990-01-01.
    ASSERT_NE(TopText().find("1990年1月1日"), std::string::npos) << TopText();
    ASSERT_TRUE(Press(1));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "ダイヤ購入"; })) << Diagnose();
    // The operation and the date are looked for in the same call, so a date in some other call
    // would not pass.
    EXPECT_NE(
        sdk->Calls().end(), std::find_if(sdk->Calls().begin(), sdk->Calls().end(), [](const auto& call) {
            return call.operation == "RegisterAge" && call.arguments.find("1990-01-01") != std::string::npos;
        }));
    PurchaseController* page = Engine::FindObjectOfType<PurchaseController>();
    ASSERT_NE(page, nullptr);
    // The product list above has a single entry, so one child means the rows are built and child 0
    // is the row to tap.
    ASSERT_TRUE(StepUntil([&] { return page->_content->GetTransform()->ChildCount() == 1; })) << Diagnose();
    Step(30);
    ASSERT_TRUE(TestSupport::TapWhenReachable(page->_content->GetTransform()->GetChild(0)->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "ご注意"; })) << TopTitle();
    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, (std::vector<std::string>{"キャンセル", "OK"}));
}

}  // namespace
