/*
 * Drives the medal exchange from the ticket list through the reward page to a finished or refused
 * trade. Each test starts from the same held medals, opens a page, taps its rows, tiles and popup
 * buttons, and then compares the labels, the posted request and the locally held count. Tapping
 * and posting take effect over several frames, so the tests step or settle before they look. The
 * limit line is checked apart from the pages, on a label built by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "ShopPageTest.h"
#include "UI/Text.h"
#include "pages/shop/ShopTicketExchange.h"
#include "pages/shop/ShopTicketExchangeConfirmPopup.h"
#include "pages/shop/ShopTicketExchangeDetailItem.h"
#include "pages/shop/ShopTicketExchangeDetailItemView.h"
#include "pages/shop/ShopTicketExchangeDetailScene.h"
#include "pages/shop/ShopTicketExchangeItem.h"
#include "pages/shop/ShopTicketExchangeListScene.h"
#include "pages/shop/ShopTicketExchangeResultPopup.h"
#include "scene/params/TicketExchangeParam.h"
#include "ui/ButtonBase.h"

namespace ShopTest {
namespace {

using Page::Shop::ShopTicketExchangeDetailItem;
using Page::Shop::ShopTicketExchangeDetailScene;
using Page::Shop::ShopTicketExchangeListScene;

// Medals 1 (50 held), 2 (30 held, its reward 1 traded up to its limit of 3), 3 (5 held, past its
// term) and 4 (none held).
Json HeldMedals() {
    // Ticket rows are the medals held, and a Detail row counts the trades made for one reward of
    // one medal: its masterId is the reward, its ticketId the medal. Tests rely on the order too,
    // since medal 2 is at index 1.
    return {{"Ticket", Json::array({{{"id", 1}, {"masterId", 1}, {"number", 50}},
                                    {{"id", 2}, {"masterId", 2}, {"number", 30}},
                                    {{"id", 3}, {"masterId", 3}, {"number", 5}},
                                    {{"id", 4}, {"masterId", 4}, {"number", 0}}})},
            {"Detail", Json::array({{{"id", 1}, {"ticketId", 2}, {"masterId", 1}, {"quantity", 3}}})}};
}

// Puts the held medals in place before a test opens a page, and gives the tests helpers to open a
// medal's reward page and to find a reward's tile on it.
class ShopExchangeTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        // The tips of the medal exchange were seen before.
        LocalData::showTipsPageTypes = std::make_shared<std::vector<int>>(std::vector<int>{3});
        SetPlayer(0, 1000, Json::array(), Json::array(), 0, HeldMedals());
    }
    void TearDown() override {
        // The list of seen tips is shared static state, so it is cleared here to keep it from
        // reaching later tests.
        LocalData::showTipsPageTypes.reset();
        ShopPageTest::TearDown();
    }
    // Steps ten frames after opening so that the tiles are there to be found. The page may be
    // null, which the callers assert.
    ShopTicketExchangeDetailScene* OpenDetail(int ticketId) {
        auto param = std::make_shared<SceneChangeParam::TicketExchangeParam>();
        param->ticketId = ticketId;
        auto* page = Open<ShopTicketExchangeDetailScene>("ticket_exchange/detail", param);
        Step(10);
        return page;
    }
    // Finds the tile by the reward it shows, not by its position. Tiles that are switched off,
    // such as the spare ones in a part-filled row, are passed over. Returns null when no active
    // tile shows the reward.
    static ShopTicketExchangeDetailItem* Reward(int detailId) {
        for (auto* tile : Engine::FindObjectsOfType<ShopTicketExchangeDetailItem>())
            if (tile->GetGameObject()->ActiveInHierarchy() && tile->dTOExchangeDetail.id == detailId)
                return tile;
        return nullptr;
    }
};

TEST_F(ShopExchangeTest, TheLimitLineIsRedAtNoneLeftGreenOtherwiseAndHiddenWithoutALimit) {
    // The label needs a parent of its own because SetLimitLine shows or hides the parent, not the
    // label.
    auto* parent = Engine::GameObject::CreateUI("Line");
    auto* text = Engine::GameObject::CreateUI("Text");
    text->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* label = text->AddComponent<Engine::Text>();
    struct Case {
        int detailId, upperLimit;
        const char* line;
    };
    // The number left is the limit minus the trades already made with medal 2. Reward 1 was traded
    // 3 times, so a limit of 3 leaves 0 in red and a limit of 5 leaves 2 in green. Reward 2 has no
    // trades, so its limit of 1 is whole.
    const Case cases[] = {
        {1, 3, "<size=11>あと</size> <color=red>0</color> 個"},
        {1, 5, "<size=11>あと</size> <color=green>2</color> 個"},
        {2, 1, "<size=11>あと</size> <color=green>1</color> 個"},
    };
    for (const auto& c : cases) {
        DTO::DTOExchangeDetail detail;
        detail.id = c.detailId;
        detail.upperLimit = c.upperLimit;
        Page::Shop::ShopTicketExchange::SetLimitLine(label, 2, detail);
        EXPECT_EQ(label->GetText(), c.line);
        EXPECT_TRUE(parent->ActiveSelf());
    }
    // upperLimit keeps its default here, which counts as no limit and hides the whole line.
    DTO::DTOExchangeDetail unlimited;
    unlimited.id = 4;
    Page::Shop::ShopTicketExchange::SetLimitLine(label, 2, unlimited);
    EXPECT_FALSE(parent->ActiveSelf());
}

TEST_F(ShopExchangeTest, TheListShowsHeldTicketsWhateverTheirTerm) {
    auto* page = Open<ShopTicketExchangeListScene>("ticket_exchange");
    ASSERT_NE(page, nullptr);
    Step(10);
    EXPECT_TRUE(page->isLoadingFinish());
    // Medal 4 is left out because none is held, which leaves medals 1, 2 and 3. The size is
    // asserted because the next lines index the list.
    ASSERT_EQ(page->dtoExchangeTicketList.size(), 3u);
    EXPECT_EQ(page->dtoExchangeTicketList[0].id, 1);
    EXPECT_EQ(page->dtoExchangeTicketList[2].id, 3) << "past its term, still held";
    EXPECT_FALSE(page->_noTicketMessage->ActiveSelf());
    auto* row = dynamic_cast<Page::Shop::ShopTicketExchangeItem*>(
        page->_exchangeListScroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->GetText(), "ゴールドメダル交換所");
    EXPECT_EQ(row->ticketNumber->GetText(), "30");
    EXPECT_EQ(row->limitTo->GetText(), "交換期限 2030/12/31 23:59まで");
    Shot("exchange_list");
    ASSERT_TRUE(TapObject(row->GetGameObject()));
    // The tap is judged by the detail page's bundle being requested, without waiting for that page
    // to open.
    EXPECT_NE(std::find(bundles.requests.begin(), bundles.requests.end(), "page/ticket_exchange/detail"),
              bundles.requests.end());
}

TEST_F(ShopExchangeTest, ElevenRewardsMakeThreeRowsAndATradeRefreshesCountsAndMarks) {
    auto* page = OpenDetail(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->dtoExchangeDetailList.size(), 11u);
    // Rows hold five tiles, so 11 rewards fill two rows and put one in a third.
    EXPECT_EQ(page->GetNumberOfCells(*page->_exchangeListScroller), 3);
    EXPECT_EQ(page->_ticketNumber->GetText(), "30");

    // Reward 1 has used all 3 of its trades, so its tile shows the mark for the maximum and an
    // empty limit text.
    auto* max = Reward(1);
    ASSERT_NE(max, nullptr);
    EXPECT_TRUE(max->maxExchangeObject->ActiveSelf());
    EXPECT_EQ(max->exchangeLimit->GetText(), "");
    ASSERT_TRUE(TapObject(max->GetGameObject()));
    Step(10);
    EXPECT_TRUE(TestSupport::OpenPopups().empty()) << "a reward at its limit opens nothing";

    ASSERT_TRUE(TapObject(Reward(4)->GetGameObject()));
    Step(30);
    EXPECT_EQ(TopTitle(), "メダル交換");
    auto* confirm = Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->confirmText->GetText(), "「メンタルジュエル（小）」と交換しますか？");
    // Reward 4 costs 3 medals, so 30 held become 27.
    EXPECT_EQ(confirm->ticketNumberAfter->GetText(), "27 (-3)");
    EXPECT_FALSE(confirm->ticketShortMessage->ActiveSelf());
    Shot("exchange_detail");
    ASSERT_TRUE(TestSupport::PressButton("交換する"));
    ASSERT_TRUE(Settle());
    Step(40);
    // The fallback of 0 matches none of the expected numbers, so a field absent from the post
    // fails its check instead of passing unnoticed.
    const Json post = LastPost("exchange/trade");
    EXPECT_EQ(post.value("ticketId", 0), 2);
    EXPECT_EQ(post.value("detailId", 0), 4);
    EXPECT_EQ(post.value("number", 0), 1);
    // The result popup has the same title as the confirmation, so the title alone cannot tell them
    // apart; the lookups by type below do.
    EXPECT_EQ(TopTitle(), "メダル交換");
    ASSERT_NE(Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeResultPopup>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeResultPopup>()->resultText->GetText(),
              "「メンタルジュエル（小）」と交換しました");
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeConfirmPopup>(), nullptr)
        << "the confirmation closed";
    // The page's label and the local count must both follow the trade, without the page being
    // opened again.
    EXPECT_EQ(page->_ticketNumber->GetText(), "27");
    EXPECT_EQ(Page::Shop::ShopTicketExchange::HeldCount(2), 27);

    // Scrolls to the end so that the third row is in view before its cell is asked for.
    page->_exchangeListScroller->SetNormalizedScrollPosition(1.0f);
    Step(2);
    auto* last = dynamic_cast<Page::Shop::ShopTicketExchangeDetailItemView*>(
        page->_exchangeListScroller->GetCellViewAtDataIndex(2));
    ASSERT_NE(last, nullptr);
    int shown = 0, hidden = 0;
    for (const auto& tile : last->ticketExchangeDetailItemList)
        (tile->GetGameObject()->ActiveSelf() ? shown : hidden)++;
    // The eleventh reward takes one tile of the last row; the other four stay in the row's list
    // but are switched off.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 4);
}

TEST_F(ShopExchangeTest, ShortOfMedalsTheConfirmationOffersOnlyCancel) {
    auto* page = OpenDetail(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapObject(Reward(2)->GetGameObject()));
    Step(30);
    auto* confirm = Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // Reward 2 costs more than the 30 medals held. The confirmation still opens, but shows a dash
    // in place of a negative remainder and has no button to trade.
    EXPECT_EQ(confirm->ticketNumberBefore->GetText(), "30");
    EXPECT_EQ(confirm->ticketNumberAfter->GetText(), "-");
    EXPECT_TRUE(confirm->ticketShortMessage->ActiveSelf());
    const auto popups = TestSupport::OpenPopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().buttons, (std::vector<std::string>{"キャンセル"}));
    Shot("exchange_confirm_short");
}

TEST_F(ShopExchangeTest, ARefusedTradeKeepsTheConfirmationAndChangesNothing) {
    // The server holds fewer medals than this device shows.
    api.EditGameState(playerId,
                      [](Tools::DevGameState& state) { state.user["Exchange"]["Ticket"][1]["number"] = 1; });
    // The page is opened after the server's count for medal 2 was cut to 1, while the local count
    // stays at 30. With a cost of 3 the device therefore offers the trade and the refusal comes
    // from the server.
    auto* page = OpenDetail(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapObject(Reward(4)->GetGameObject()));
    Step(30);
    ASSERT_TRUE(TestSupport::PressButton("交換する"));
    ASSERT_TRUE(Settle());
    Step(30);
    // One request shows that the trade really was sent and not stopped on the device, and that the
    // refusal did not make it go out again.
    EXPECT_EQ(Count("exchange/trade"), 1);
    EXPECT_NE(Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeConfirmPopup>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopTicketExchangeResultPopup>(), nullptr);
    // The local count changes only with an accepted trade, so after the refusal it still matches
    // the label.
    EXPECT_EQ(Page::Shop::ShopTicketExchange::HeldCount(2), 30);
    EXPECT_EQ(page->_ticketNumber->GetText(), "30");
}

}  // namespace
}  // namespace ShopTest
