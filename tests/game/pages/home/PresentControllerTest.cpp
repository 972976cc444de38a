/*
 * Opens the present box in its popup over the dev server's data and checks listing, ordering,
 * filtering, receiving and the history. Add() puts presents on the server, OpenBox() then loads
 * them, and the tests press the buttons and wait with Settle() for the answers before they look at
 * the list. Presents therefore have to be added before the box opens. The checks compare both
 * sides: the controller's own list and texts, and the history the server keeps. PresentPopupTest
 * reuses the same fixture for the tests that take pictures and go through the result, history and
 * filter popups.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "LoggedInTest.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "PageTest.h"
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
// A referenceId used with assetId 4, the same pairing as the stamina drinks in the bundle table.
constexpr int STORY_PASS = 1;
constexpr int STORY_PASS_LIMIT = 99;

// The present box from its template in its popup, opened as home opens it, over the dev server's
// box; the player taps its buttons.
class PresentControllerTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The server credits what is received against the dev content's tables.
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        // Kinds come in pairs, 10 with 11 and 20 with 21, where the second of each pair is the one
        // with expiry. The filter tests depend on this numbering. Kind 1 is the history and
        // belongs to no pair.
        master.Put<DTO::DTOPresentKind>("present/kind", {{.id = 1, .name = "履歴"},
                                                         {.id = 10, .name = "アイテム"},
                                                         {.id = 11, .name = "アイテム(期限)", .isExpired = 1},
                                                         {.id = 20, .name = "カード"},
                                                         {.id = 21, .name = "カード(期限)", .isExpired = 1}});
        // The [:event:] mark is replaced by the "event" value of a present's jsonMessage.
        master.Put<DTO::DTOReason>("reason", {{.id = 1, .message = "[:event:]の報酬"}});
        master.Put<DTO::DTOBundleAssetDetail>(
            "bundle/asset/detail", {{1, STARTER_BUNDLE, 1, 1, 300}, {2, STARTER_BUNDLE, 4, 201, 5}});
    }

    // Opens the box on what the server holds now and waits for its list.
    void OpenBox() {
        // The checks in here are fatal ones, which gtest allows only in functions returning void,
        // so the opened box reaches the test through the member and not as a return value.
        auto* body = Engine::Instantiate(Page::PresentBox::PRESENT_TEMPLATE);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(PresentController::OpenInPopup(body), nullptr);
        // The component belongs to the opened body; the fixture only points at it.
        box = body->GetComponent<PresentController>();
        ASSERT_TRUE(Settle());
        Step(20);
    }

    // Each present gets the same expiredAt, with or without expiry, so whether a row shows a date
    // depends on its kind alone. createdAt decides the order in the list.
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

    // The ids in the order the controller holds them, which is the order on screen. It reads the
    // client's list, so it changes only once an answer has been applied.
    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const auto& present : box->presentList)
            ids.push_back(present.id);
        return ids;
    }

    // Taps `button` through the input path and waits for what it asked of the server.
    bool TapAndSettle(const ButtonBase* button) {
        // False means that the button is missing, could not be reached by a tap, or that the
        // server's answer did not settle in time. The steps afterwards give popups and rows time
        // to follow the answer.
        if (!button || !TestSupport::TapWhenReachable(button->GetGameObject())) return false;
        if (!Settle()) return false;
        Step(20);
        return true;
    }
    // Index 0 is the top row of the current order. The result is null when the scroller has no
    // such cell or the cell is of another type, so tests check it before use.
    PresentItem* Row(int dataIndex) const {
        return dynamic_cast<PresentItem*>(box->scroller->GetCellViewAtDataIndex(dataIndex));
    }
    // The rewards popup a receive opened last, if it is the one on top.
    static Components::ReceiveAssetPopup* Received() {
        // The title is checked first because the box is itself a popup: with no rewards popup
        // open, the last entry is the box.
        const auto popups = TestSupport::OpenPopups();
        if (popups.empty() || popups.back().title != "プレゼント受け取り") return nullptr;
        auto* body = Popup::popupList().back()->bodyInstanceObject.Get();
        return body ? body->GetComponent<Components::ReceiveAssetPopup>() : nullptr;
    }
    static bool SaysSomeStayed(const Components::ReceiveAssetPopup& popup) {
        using Alert = Components::ReceiveAssetPopup::AlertTextType;
        // Compares with the controller's own message for the possession limit, so a change of its
        // wording does not break the tests.
        return popup._alertText && popup._alertText->GetText() == Components::ReceiveAssetPopup::AlertText(
                                                                      Alert::EXIST_POSSESSION_LIMIT_ITEM);
    }

    TestSupport::MasterDataFixture master;
    PresentController* box = nullptr;
};

TEST_F(PresentControllerTest, ListsNewestFirstAndTheOrderButtonFlipsIt) {
    // Ids and creation times run in different orders on purpose. By time the newest is 2, then 3,
    // then 1, so a list sorted by id would fail.
    Add(1, 10, 4, 1, "2031-01-01 00:00:00", R"({"event":"<b>夏</b>"})");
    Add(2, 21, 4, 2, "2031-01-01 00:00:02");
    Add(3, 20, 4, 3, "2031-01-01 00:00:01");
    OpenBox();
    EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(box->SortText->GetText(), "すべて");
    EXPECT_EQ(box->OrderText->GetText(), "新しい順");
    EXPECT_FALSE(box->NothingToPresentText->ActiveSelf());

    auto* last = Row(2);
    ASSERT_NE(last, nullptr);
    // The opening bracket of the event text comes out in its full-width form, so the tag is shown
    // as plain text instead of being read as markup by the label.
    EXPECT_EQ(last->presentComment->GetText(), "＜b>夏＜/b>の報酬で獲得しました");
    // Kind 10 has no expiry, so the row says "none" although the present carries a date. Row 0 is
    // kind 21 and shows that date down to the minute, without the 56 seconds.
    EXPECT_EQ(last->presentEndDay->GetText(), "なし");
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->presentEndDay->GetText(), "2031-02-01 12:34");

    ASSERT_TRUE(TapAndSettle(box->OrderButton.Get()));
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(box->OrderText->GetText(), "古い順");
    ASSERT_TRUE(TapAndSettle(box->OrderButton.Get()));
    EXPECT_EQ(box->OrderText->GetText(), "新しい順");
    EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 1}));
}

TEST_F(PresentControllerTest, ReceivingOneOrAllEmptiesTheBoxOnTheServer) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    // Asset 16 with a bundle id as its reference stands for the bundle, not for a single item.
    Add(2, 10, 16, STARTER_BUNDLE, "2031-01-01 00:00:01");
    Add(3, 11, 4, 11, "2031-01-01 00:00:02");
    OpenBox();
    // Row 0 is present 3, the newest, so presents 2 and 1 remain after it is received.
    ASSERT_NE(Row(0), nullptr);
    ASSERT_TRUE(TapAndSettle(Row(0)->ReceiveButton.Get()));
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
    auto* one = Received();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->_rewardList.size(), 1u);
    EXPECT_FALSE(SaysSomeStayed(*one));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(20);

    // The bundle arrives as its two contents: still all received.
    ASSERT_TRUE(TestSupport::PressButton("全てを受け取る"));
    ASSERT_TRUE(Settle());
    Step(20);
    EXPECT_TRUE(Listed().empty());
    auto* all = Received();
    ASSERT_NE(all, nullptr);
    // Two presents were left but three rewards are shown: present 1 gives one and the bundle gives
    // its two contents. The popup must not take this difference for presents left behind.
    EXPECT_EQ(all->_rewardList.size(), 3u);
    EXPECT_FALSE(SaysSomeStayed(*all));
    EXPECT_TRUE(box->NothingToPresentText->ActiveSelf());
    // The history counts presents, not contents: one received alone and two together make 3.
    EXPECT_EQ(api.Home(playerId).history.size(), 3u);
    // Starts at a value no box can have, so a callback that never ran cannot pass for an empty
    // box.
    int count = -1;
    box->GetPresentBoxCount([&](int n) { count = n; });
    EXPECT_EQ(count, 0);
}

TEST_F(PresentControllerTest, ItemsAtTheirLimitStayAndThePopupSaysSo) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    // A single present of 99 + 1 = 100 passes, which goes over the limit even for a player who
    // holds none, so it cannot be received whatever the player already has.
    Add(2, 10, 4, STORY_PASS, "2031-01-01 00:00:01", "{}", STORY_PASS_LIMIT + 1);
    OpenBox();
    ASSERT_TRUE(TestSupport::PressButton("全てを受け取る"));
    ASSERT_TRUE(Settle());
    Step(20);
    auto* received = Received();
    ASSERT_NE(received, nullptr);
    // Only present 1 was credited; the passes appear neither in the rewards nor in the history,
    // and stay in the box.
    EXPECT_EQ(received->_rewardList.size(), 1u);
    EXPECT_TRUE(SaysSomeStayed(*received));
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
}

TEST_F(PresentControllerTest, FiltersAskForPairedKindsAndReceiveAllFollowsTheList) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 21, 4, 2, "2031-01-01 00:00:01");
    OpenBox();
    ASSERT_TRUE(box->receiveAllButton);
    EXPECT_TRUE(box->receiveAllButton->isEnable);

    // The first argument picks the kind pair (0 all, 1 items, 2 cards) and the second the expiry
    // (0 either, 1 with, 2 without). Here that gives the second kind of both pairs, 11 and 21.
    box->SendSortInfo(0, 1);  // with expiry, all kinds
    ASSERT_TRUE(Settle());
    EXPECT_EQ(box->presentSortInfo.kindIds, (std::vector<int>{11, 21}));
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
    EXPECT_EQ(box->SortText->GetText(), "期限あり.すべて");

    // Only kind 20 is asked for, while the one card in the box is kind 21, so the list is empty
    // although the box still holds two presents.
    box->SendSortInfo(2, 2);  // cards without expiry: nothing
    ASSERT_TRUE(Settle());
    EXPECT_EQ(box->presentSortInfo.kindIds, (std::vector<int>{20}));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(box->SortText->GetText(), "期限なし.カード");
    EXPECT_FALSE(box->receiveAllButton->isEnable);
    EXPECT_TRUE(box->NothingToPresentText->ActiveSelf());
    // A disabled receive-all asks nothing of the server.
    EXPECT_TRUE(TestSupport::PressButton("全てを受け取る"));
    // The press above succeeds even on a disabled button, so the proof is the server's history,
    // which must still be empty after everything has settled.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(api.Home(playerId).history.size(), 0u);

    box->SendSortInfo(0, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(box->receiveAllButton->isEnable);
}

TEST_F(PresentControllerTest, AnAnswerForAnOlderFilterDoesNotReplaceTheLatestList) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 21, 4, 2, "2031-01-01 00:00:01");
    OpenBox();
    // Opening the box has already applied fetches, so the test counts from here.
    const auto applied = box->FetchesApplied();
    // Added after the box has opened, so that its own first fetch is not the one held back.
    server.InjectFault(Tools::DevFault::Stall("*/present/find", 0.4));
    box->SendSortInfo(1, 0);  // items: slow
    box->SendSortInfo(2, 0);  // cards: answered first
    ASSERT_TRUE(Settle());
    // The late answer for items would list present 1. The list stays on present 2, the card, which
    // belongs to the filter sent last.
    EXPECT_EQ(Listed(), (std::vector<int>{2}));
    // Two requests were sent but only one was applied: the older answer is dropped, not applied
    // and then replaced.
    EXPECT_EQ(box->FetchesApplied(), applied + 1);
}

}  // namespace

namespace {

// The box with the game's own result, history and filter popups, on screen.
class PresentPopupTest : public PresentControllerTest {
protected:
    // Lets opening and closing popups come to rest before the picture is taken. It hides the
    // inherited Shot, so the call inside names the base class; without that it would call itself
    // forever.
    void Shot(const std::string& name) {
        Step(20);
        PresentControllerTest::Shot(name);
    }
};

TEST_F(PresentPopupTest, ReceivingShowsTheRewardsThenTheHistoryListsWhatWasReceived) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 10, 4, 1, "2031-01-01 00:00:01");
    OpenBox();
    ASSERT_EQ(box->presentList.size(), 2u);
    Shot("present-box");
    ASSERT_TRUE(TestSupport::PressButton("全てを受け取る"));
    ASSERT_TRUE(Settle());
    Step(20);
    auto popups = TestSupport::OpenPopups();
    // The box's own popup and the rewards popup on top of it.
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
    EXPECT_TRUE(box->NothingToPresentText->ActiveSelf());

    ASSERT_TRUE(TapAndSettle(box->HistoryButton.Get()));
    popups = TestSupport::OpenPopups();
    EXPECT_EQ(popups.back().title, "受け取り履歴");
    auto* history =
        Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::PresentBox::PresentHistory>();
    ASSERT_TRUE(history);
    // The rewards merge the two equal items into one row of 2, but the history keeps one entry for
    // each present.
    EXPECT_EQ(history->histroyData.size(), 2u);
    EXPECT_FALSE(history->nothingView->ActiveSelf());
    auto* row = dynamic_cast<PresentItem*>(history->scroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->presentRecieveDayLabel->GetText(), "受け取り日時");
    // The history uses the same row class as the box, with the receive button switched off and the
    // day label changed to the time of receipt.
    EXPECT_FALSE(row->ReceiveButton->GetGameObject()->ActiveSelf());
    Shot("present-history");
}

}  // namespace

namespace {

TEST_F(PresentPopupTest, TheFilterPopupNarrowsTheListByExpiryAndKindPair) {
    Add(1, 10, 4, 1, "2031-01-01 00:00:00");
    Add(2, 11, 4, 1, "2031-01-01 00:00:01");
    Add(3, 21, 4, 1, "2031-01-01 00:00:02");
    OpenBox();
    ASSERT_EQ(box->presentList.size(), 3u);
    ASSERT_TRUE(TapAndSettle(box->SortButton.Get()));
    ASSERT_EQ(TestSupport::OpenPopups().back().title, "フィルター");
    auto* sort = Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::PresentBox::PresentSort>();
    ASSERT_TRUE(sort);
    // "All" and one toggle per kind pair, named by the pair's kind without expiry.
    ASSERT_EQ(sort->attribList.size(), 3u);
    EXPECT_EQ(sort->attribLabelList[0]->GetText(), "アイテム");
    EXPECT_EQ(sort->attribLabelList[1]->GetText(), "カード");
    // The expiry toggles follow the numbering of SendSortInfo: 0 either, 1 with expiry.
    ASSERT_TRUE(TestSupport::TapWhenReachable(sort->expireList[1]->GetGameObject()));
    Shot("present-filter");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    // With expiry, any kind: the X1 kinds of every pair.
    EXPECT_EQ(box->presentSortInfo.kindIds, (std::vector<int>{11, 21}));
    EXPECT_EQ(box->SortText->GetText(), "期限あり.すべて");
    // Presents 2 and 3, of kinds 11 and 21, are left; present 1 of kind 10 is filtered out.
    EXPECT_EQ(box->presentList.size(), 2u);

    ASSERT_TRUE(TapAndSettle(box->SortButton.Get()));
    // The filter was opened anew, so its component is looked up again; the earlier pointer belongs
    // to the popup that OK closed.
    sort = Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::PresentBox::PresentSort>();
    // The popup opens on the current choice; now items only, either expiry.
    EXPECT_TRUE(sort->expireList[1]->IsOn());
    ASSERT_TRUE(TestSupport::TapWhenReachable(sort->expireList[0]->GetGameObject()));
    // Toggle 1 is the first pair, items. With either expiry it asks for both of its kinds, 10 and
    // 11, which are presents 1 and 2.
    ASSERT_TRUE(TestSupport::TapWhenReachable(sort->attribList[1]->GetGameObject()));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(box->presentSortInfo.kindIds, (std::vector<int>{10, 11}));
    EXPECT_EQ(box->presentList.size(), 2u);
}

}  // namespace
