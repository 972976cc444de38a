#include <gtest/gtest.h>

#include <filesystem>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "LoggedInTest.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "Scroller/Scroller.h"
#include "UI/EventSystem.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "masterdata/records/DTOBundleAssetDetail.h"
#include "masterdata/records/DTOPresentKind.h"
#include "masterdata/records/DTOReason.h"
#include "pages/Features.h"
#include "pages/home/PresentController.h"
#include "pages/home/PresentTemplate.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/popup/AssetPopups.h"

namespace {

using Engine::GameObject;
using Page::PresentBox::PresentController;
using Page::PresentBox::PresentItem;

// Dev content masters: bundle 1 holds 300 diamonds and 5 stamina drinks; a player holds at most
// 99 story passes.
constexpr int STARTER_BUNDLE = 1;
constexpr int STORY_PASS = 1;
constexpr int STORY_PASS_LIMIT = 99;

// The present box body over the dev server's box, with its list, texts and receive-all button.
class PresentControllerTest : public PagesTest::LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The server credits what is received against the dev content's tables.
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        master.Put<DTO::DTOPresentKind>("present/kind", {{.id = 1, .name = "履歴"},
                                                         {.id = 10, .name = "アイテム"},
                                                         {.id = 11, .name = "アイテム(期限)", .isExpired = 1},
                                                         {.id = 20, .name = "カード"},
                                                         {.id = 21, .name = "カード(期限)", .isExpired = 1}});
        master.Put<DTO::DTOReason>("reason", {{.id = 1, .message = "[:event:]の報酬"}});
        master.Put<DTO::DTOBundleAssetDetail>(
            "bundle/asset/detail", {{1, STARTER_BUNDLE, 1, 1, 300}, {2, STARTER_BUNDLE, 4, 201, 5}});

        auto* root = GameObject::CreateUI("PresentBox");
        box = root->AddComponent<PresentController>();
        box->SortText = GameObject::CreateUI("SortText", root->GetTransform())->AddComponent<Engine::Text>();
        box->OrderText =
            GameObject::CreateUI("OrderText", root->GetTransform())->AddComponent<Engine::Text>();
        box->OrderButton =
            GameObject::CreateUI("OrderButton", root->GetTransform())->AddComponent<ButtonBase>();
        box->NothingToPresentText = GameObject::CreateUI("Nothing", root->GetTransform());
        box->receiveAllButton =
            GameObject::CreateUI("ReceiveAll", root->GetTransform())->AddComponent<ButtonBase>();
        auto* list = GameObject::CreateUI("Scroller", root->GetTransform());
        list->GetTransform()->AsRect()->SetSizeDelta({800, 480});
        box->scroller = list->AddComponent<Platform::Scroller::Scroller>();
        auto* row = GameObject::CreateUI("Row", root->GetTransform());
        auto* item = row->AddComponent<PresentItem>();
        item->cellIdentifier = "present";
        item->presentName = GameObject::CreateUI("Name", row->GetTransform())->AddComponent<Engine::Text>();
        item->presentComment =
            GameObject::CreateUI("Comment", row->GetTransform())->AddComponent<Engine::Text>();
        item->presentEndDay =
            GameObject::CreateUI("EndDay", row->GetTransform())->AddComponent<Engine::Text>();
        item->ReceiveButton =
            GameObject::CreateUI("Receive", row->GetTransform())->AddComponent<ButtonBase>();
        row->SetActive(false);
        box->rowTemplate = item;
        box->showReceivePopup = [this](const std::vector<Logic::Reward>& rewards, bool all) {
            shownRewards = rewards;
            shownAll = all;
            ++popups;
        };
    }

    void Add(int id, int kind, int asset, int reference, std::string createdAt, std::string json = "{}",
             int number = 1) {
        api.EditHome(playerId, [&](Tools::DevHomeState& home) {
            home.AddPresent({{"id", id},
                             {"kindId", kind},
                             {"reasonId", 1},
                             {"assetId", asset},
                             {"referenceId", reference},
                             {"assetNumber", number},
                             {"jsonMessage", json},
                             {"expiredAt", "2031-02-01 12:34:56"},
                             {"createdAt", createdAt}});
        });
    }

    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const auto& present : box->presentList)
            ids.push_back(present.id);
        return ids;
    }

    TestSupport::MasterDataFixture master;
    PresentController* box = nullptr;
    std::vector<Logic::Reward> shownRewards;
    bool shownAll = false;
    int popups = 0;
};

TEST_F(PresentControllerTest, ListsNewestFirstAndTheOrderButtonFlipsIt) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00", R"({"event":"<b>夏</b>"})");
    Add(2, 21, 4, 2, "2031-01-01 00:00:02");
    Add(3, 20, 4, 3, "2031-01-01 00:00:01");
    box->Create();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(box->SortText->GetText(), "すべて");
    EXPECT_EQ(box->OrderText->GetText(), "新しい順");
    EXPECT_FALSE(box->NothingToPresentText->ActiveSelf());

    auto* last = dynamic_cast<PresentItem*>(box->scroller->GetCellViewAtDataIndex(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->presentComment->GetText(), "＜b>夏＜/b>の報酬で獲得しました");
    EXPECT_EQ(last->presentEndDay->GetText(), "なし");
    auto* first = dynamic_cast<PresentItem*>(box->scroller->GetCellViewAtDataIndex(0));
    EXPECT_EQ(first->presentEndDay->GetText(), "2031-02-01 12:34");

    box->OrderButton->onClick.Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(box->OrderText->GetText(), "古い順");
    box->ShowOrderBy();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(box->OrderText->GetText(), "新しい順");
}

TEST_F(PresentControllerTest, ReceivingOneOrAllEmptiesTheBoxOnTheServer) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 10, 16, STARTER_BUNDLE, "2031-01-01 00:00:01");
    Add(3, 11, 4, 11, "2031-01-01 00:00:02");
    box->Create();
    ASSERT_TRUE(Settle());
    auto* row = dynamic_cast<PresentItem*>(box->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    row->ReceiveButton->onClick.Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(shownAll);

    // The bundle arrives as its two contents: still all received.
    box->ReceivePresentOnce();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(shownRewards.size(), 3u);
    EXPECT_TRUE(shownAll);
    EXPECT_TRUE(box->NothingToPresentText->ActiveSelf());
    EXPECT_EQ(api.Home(playerId).history.size(), 3u);
    int count = -1;
    box->GetPresentBoxCount([&](int n) { count = n; });
    EXPECT_EQ(count, 0);
}

TEST_F(PresentControllerTest, ItemsAtTheirLimitStayAndThePopupSaysSo) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 10, 4, STORY_PASS, "2031-01-01 00:00:01", "{}", STORY_PASS_LIMIT + 1);
    box->Create();
    ASSERT_TRUE(Settle());
    box->ReceivePresentOnce();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shownAll);
    EXPECT_EQ(shownRewards.size(), 1u);
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
}

TEST_F(PresentControllerTest, FiltersAskForPairedKindsAndReceiveAllFollowsTheList) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 21, 4, 2, "2031-01-01 00:00:01");
    box->Create();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(box->receiveAllButton->isEnable);

    box->SendSortInfo(0, 1);  // with expiry, all kinds
    ASSERT_TRUE(Settle());
    EXPECT_EQ(box->presentSortInfo.kindIds, (std::vector<int>{11, 21}));
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
    EXPECT_EQ(box->SortText->GetText(), "期限あり.すべて");

    box->SendSortInfo(2, 2);  // cards without expiry: nothing
    ASSERT_TRUE(Settle());
    EXPECT_EQ(box->presentSortInfo.kindIds, (std::vector<int>{20}));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(box->SortText->GetText(), "期限なし.カード");
    EXPECT_FALSE(box->receiveAllButton->isEnable);
    EXPECT_TRUE(box->NothingToPresentText->ActiveSelf());

    box->SendSortInfo(0, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(box->receiveAllButton->isEnable);
}

TEST_F(PresentControllerTest, AnAnswerForAnOlderFilterDoesNotReplaceTheLatestList) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 21, 4, 2, "2031-01-01 00:00:01");
    box->Create();
    ASSERT_TRUE(Settle());
    const auto applied = box->FetchesApplied();
    server.InjectFault(Tools::DevFault::Stall("*/present/find", 0.4));
    box->SendSortInfo(1, 0);  // items: slow
    box->SendSortInfo(2, 0);  // cards: answered first
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
    EXPECT_EQ(box->FetchesApplied(), applied + 1);
}

}  // namespace

namespace {

// The box from its template inside its popup, with the game's own result and history popups.
class PresentPopupTest : public PresentControllerTest {
protected:
    void SetUp() override {
        PresentControllerTest::SetUp();
        ASSERT_TRUE(PagesTest::AttachCanvas());
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Page::RegisterFeatures();
        auto* body = Engine::Instantiate(Page::PresentBox::PRESENT_TEMPLATE);
        templated = body->GetComponent<PresentController>();
        auto* popup = AC::Popup("プレセントボックス", body, false);
        PopupOptions popupOptions;
        popupOptions.size = PopupTypes::Size::L;
        popupOptions.cancelButtonTitle = "キャンセル";
        popupOptions.okButtonTitle = "全てを受け取る";
        popup->SetOptions(std::move(popupOptions));
        popup->Open();
    }
    void TearDown() override {
        for (const auto& popup : Popup::popupList())
            if (popup) Engine::Object::Destroy(popup->GetGameObject());
        Engine::RenderSystem::Detach();
        PresentControllerTest::TearDown();
    }
    void Shot(const std::string& name) {
        Step(20);
        TestSupport::SaveScreenshot(PAGE_SCREENSHOTS, name);
    }
    PresentController* templated = nullptr;
};

TEST_F(PresentPopupTest, ReceivingShowsTheRewardsThenTheHistoryListsWhatWasReceived) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 10, 4, 1, "2031-01-01 00:00:01");
    templated->Create();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(templated->presentList.size(), 2u);
    Shot("present-box");
    templated->ReceivePresentOnce();
    ASSERT_TRUE(Settle());
    Step(20);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups.back().title, "プレゼント受け取り");
    // The two equal items are one row with both counted.
    auto* result =
        Popup::popupList().back()->bodyInstanceObject->GetComponent<Components::ReceiveAssetPopup>();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->_rewardList.size(), 1u);
    EXPECT_EQ(result->_rewardList[0].assetNumber, 2);
    Shot("present-received");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(20);
    EXPECT_TRUE(templated->NothingToPresentText->ActiveSelf());

    templated->ShowHistory();
    ASSERT_TRUE(Settle());
    Step(20);
    popups = TestSupport::OpenPopups();
    EXPECT_EQ(popups.back().title, "受け取り履歴");
    auto* history =
        Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::PresentBox::PresentHistory>();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->histroyData.size(), 2u);
    EXPECT_FALSE(history->nothingView->ActiveSelf());
    auto* row = dynamic_cast<PresentItem*>(history->scroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->presentRecieveDayLabel->GetText(), "受け取り日時");
    EXPECT_FALSE(row->ReceiveButton->GetGameObject()->ActiveSelf());
    Shot("present-history");
}

}  // namespace

namespace {

TEST_F(PresentPopupTest, TheFilterPopupNarrowsTheListByExpiryAndKindPair) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 11, 4, 1, "2031-01-01 00:00:01");
    Add(3, 21, 4, 1, "2031-01-01 00:00:02");
    templated->Create();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(templated->presentList.size(), 3u);
    templated->SortButton->onClick.Invoke();
    Step(20);
    ASSERT_EQ(TestSupport::OpenPopups().back().title, "フィルター");
    auto* sort = Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::PresentBox::PresentSort>();
    ASSERT_TRUE(sort);
    // "All" and one toggle per kind pair, named by the pair's kind without expiry.
    ASSERT_EQ(sort->attribList.size(), 3u);
    EXPECT_EQ(sort->attribLabelList[0]->GetText(), "アイテム");
    EXPECT_EQ(sort->attribLabelList[1]->GetText(), "カード");
    sort->expireList[1]->SetIsOn(true);
    Shot("present-filter");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    // With expiry, any kind: the X1 kinds of every pair.
    EXPECT_EQ(templated->presentSortInfo.kindIds, (std::vector<int>{11, 21}));
    EXPECT_EQ(templated->SortText->GetText(), "期限あり.すべて");
    EXPECT_EQ(templated->presentList.size(), 2u);

    templated->SortButton->onClick.Invoke();
    Step(20);
    sort = Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::PresentBox::PresentSort>();
    // The popup opens on the current choice; now items only, either expiry.
    EXPECT_TRUE(sort->expireList[1]->IsOn());
    sort->expireList[0]->SetIsOn(true);
    sort->attribList[1]->SetIsOn(true);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(templated->presentSortInfo.kindIds, (std::vector<int>{10, 11}));
    EXPECT_EQ(templated->presentList.size(), 2u);
}

}  // namespace
