#include <gtest/gtest.h>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "LoggedInTest.h"
#include "MasterDataFixture.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "masterdata/records/DTOBundleAssetDetail.h"
#include "masterdata/records/DTOPresentKind.h"
#include "masterdata/records/DTOReason.h"
#include "pages/home/PresentController.h"
#include "ui/ButtonBase.h"

namespace {

using Engine::GameObject;
using Page::PresentBox::PresentController;
using Page::PresentBox::PresentItem;

// The present box body over the dev server's box, with its list, texts and receive-all button.
class PresentControllerTest : public PagesTest::LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        master.Put<DTO::DTOPresentKind>("present/kind", {{.id = 1, .name = "履歴"},
                                                         {.id = 10, .name = "アイテム"},
                                                         {.id = 11, .name = "アイテム(期限)", .isExpired = 1},
                                                         {.id = 20, .name = "カード"},
                                                         {.id = 21, .name = "カード(期限)", .isExpired = 1}});
        master.Put<DTO::DTOReason>("reason", {{.id = 1, .message = "[:event:]の報酬"}});
        master.Put<DTO::DTOBundleAssetDetail>("bundle/asset/detail",
                                              {{1, 500, 4, 1, 2}, {2, 500, 5, 3, 1}, {3, 500, 3, 305, 100}});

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

    void Add(int id, int kind, int asset, int reference, std::string createdAt, std::string json = "{}") {
        api.EditHome(playerId, [&](Tools::DevHomeState& home) {
            home.AddPresent({{"id", id},
                             {"kindId", kind},
                             {"reasonId", 1},
                             {"assetId", asset},
                             {"referenceId", reference},
                             {"assetNumber", 1},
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
    Add(2, 10, 16, 500, "2031-01-01 00:00:01");
    Add(3, 11, 4, 3, "2031-01-01 00:00:02");
    api.EditHome(playerId, [](Tools::DevHomeState& home) {
        home.bundles[500] = {{{"assetId", 4}, {"referenceId", 1}, {"assetNumber", 2}},
                             {{"assetId", 5}, {"referenceId", 3}, {"assetNumber", 1}},
                             {{"assetId", 3}, {"referenceId", 305}, {"assetNumber", 100}}};
    });
    box->Create();
    ASSERT_TRUE(Settle());
    auto* row = dynamic_cast<PresentItem*>(box->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    row->ReceiveButton->onClick.Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(shownAll);

    // The bundle arrives as its three contents: still all received.
    box->ReceivePresentOnce();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(shownRewards.size(), 4u);
    EXPECT_TRUE(shownAll);
    EXPECT_TRUE(box->NothingToPresentText->ActiveSelf());
    EXPECT_EQ(api.Home(playerId).history.size(), 3u);
    int count = -1;
    box->GetPresentBoxCount([&](int n) { count = n; });
    EXPECT_EQ(count, 0);
}

TEST_F(PresentControllerTest, ItemsAtTheirLimitStayAndThePopupSaysSo) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 10, 4, 2, "2031-01-01 00:00:01");
    api.EditHome(playerId, [](Tools::DevHomeState& home) { home.atLimit.insert({4, 2}); });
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
