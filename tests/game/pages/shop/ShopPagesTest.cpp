/*
 * Checks the shop top page and the item list: how a tile words its remaining time, which limits
 * apply to it, and how the list follows the clock and the player's purchases. The two rule tests
 * work on the tile's functions alone, while the others seed a player, open a page against the dev
 * server and read the tiles on screen. The player is set before the page opens, because the page
 * builds its content from it. A change of the clock is seen by the page at the following Step, so
 * tests call SetTime first and Step after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "ShopPageTest.h"
#include "UI/Text.h"
#include "pages/shop/ShopItemDetailPopup.h"
#include "pages/shop/ShopItemListIcon.h"
#include "pages/shop/ShopItemPackage.h"
#include "pages/shop/ShopItemPurchasePopup.h"
#include "pages/shop/ShopItemTopScene.h"
#include "pages/shop/ShopTopScene.h"
#include "pages/shop/ShopView.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/cards/CharacterConciergeView.h"

namespace ShopTest {
namespace {

using Page::Shop::ShopItemListIcon;
using Page::Shop::ShopItemTopScene;
using Page::Shop::ShopTopScene;

// 51 hours are 2 * 24 + 3, so both parts show; a part that is zero is left out, as in 5 minutes.
// Time already past is held at 0 seconds. Seconds show only under a minute: item 6 further down
// has 4 minutes and some seconds left and names only the minutes.
TEST(ShopItemListIconRules, TheCountdownNamesTheTwoLargestPartsLeft) {
    struct Case {
        Engine::TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {Engine::TimeSpan::FromSeconds(59), "59秒"}, {Engine::TimeSpan::FromMinutes(65), "1時間5分"},
        {Engine::TimeSpan::FromMinutes(5), "5分"},   {Engine::TimeSpan::FromHours(51), "2日3時間"},
        {Engine::TimeSpan::FromSeconds(-3), "0秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopItemListIcon::TimeLimitText(c.left), c.text);
}

// A term counts only when both its ends are given. With a start but no end, only the limit of 3
// decides the type; with an end but no start and no limit, there is no type at all.
TEST(ShopItemListIconRules, TheLimitedTypeFollowsTheTermAndTheLimit) {
    struct Case {
        const char* startAt;
        const char* endAt;
        int upperLimit;
        ShopItemListIcon::LimitedType type;
    };
    using Type = ShopItemListIcon::LimitedType;
    const Case cases[] = {
        {"", "", 0, Type::NONE},
        {"", "", 3, Type::UPPERLIMIT},
        {"2026-01-01 05:00:00", "2026-02-01 05:00:00", 0, Type::TIMELIMIT},
        {"2026-01-01 05:00:00", "2026-02-01 05:00:00", 3, Type::TIMEUPPERLIMIT},
        {"2026-01-01 05:00:00", "", 3, Type::UPPERLIMIT},
        {"", "2026-02-01 05:00:00", 0, Type::NONE},
    };
    for (const auto& c : cases) {
        // A bare tile without a game object is enough, because the three fields set here decide
        // the type.
        ShopItemListIcon tile;
        tile._item.startAt = c.startAt;
        tile._item.endAt = c.endAt;
        tile._item.upperLimit = c.upperLimit;
        EXPECT_EQ(tile.IsLimitedType(), c.type) << c.startAt << "|" << c.endAt << "|" << c.upperLimit;
    }
}

class ShopPagesTest : public ShopPageTest {
protected:
    // Only tiles that are active on screen, so tiles the list keeps but does not show are left
    // out.
    static std::vector<ShopItemListIcon*> Tiles() {
        std::vector<ShopItemListIcon*> shown;
        for (auto* tile : Engine::FindObjectsOfType<ShopItemListIcon>())
            if (tile->GetGameObject()->ActiveInHierarchy()) shown.push_back(tile);
        return shown;
    }
    // Null means that no visible tile shows the item, even if the page's data still holds it. The
    // tests look a tile up again after a change and do not keep the pointer, since the list may
    // show the item in another tile by then.
    static ShopItemListIcon* Tile(int itemId) {
        for (auto* tile : Tiles())
            if (tile->_item.id == itemId) return tile;
        return nullptr;
    }
    // Returns null when the page did not open, so callers assert on it.
    ShopItemTopScene* OpenItems() {
        auto* page = Open<ShopItemTopScene>("shop/item");
        Step(10);
        return page;
    }
};

TEST_F(ShopPagesTest, TheTopWelcomesWithTheFavouriteCharacterAndMarksTicketsToTrade) {
    SetPlayer(0, 1000, Json::array(), Json::array(), 0, Medals(5));
    auto* page = Open<ShopTopScene>("shop");
    ASSERT_NE(page, nullptr);
    Step(10);
    EXPECT_TRUE(page->isLoadingFinish());
    auto* view = page->_characterConciergeArea->GetGameObject()
                     ->GetComponentInChildren<Components::CharacterConciergeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_serifText->GetText(), "なにか欲しいものはある？");
    EXPECT_FALSE(view->_charaNameText->GetText().empty());
    EXPECT_TRUE(page->_selectTicketButton->GetGameObject()->ActiveSelf()) << "ticket 1 is in its term";
    auto* badge =
        page->_selectTicketBadgeParent->GetGameObject()->GetComponentInChildren<Components::Badge>();
    ASSERT_NE(badge, nullptr);
    Shot("shop_top");

    ASSERT_TRUE(TapLabel("アイテムショップ"));
    // The tap is checked by the bundle it requests; the item page itself is not waited for.
    EXPECT_NE(std::find(bundles.requests.begin(), bundles.requests.end(), "page/shop/item"),
              bundles.requests.end());
}

TEST_F(ShopPagesTest, NoBadgeWithoutATicketToTrade) {
    // The ticket row exists with the number 0, so the badge has to depend on the number and not on
    // the row being there.
    SetPlayer(0, 1000, Json::array(), Json::array(), 0, Medals(0));
    auto* page = Open<ShopTopScene>("shop");
    ASSERT_NE(page, nullptr);
    Step(10);
    EXPECT_EQ(page->_selectTicketBadgeParent->GetGameObject()->GetComponentInChildren<Components::Badge>(),
              nullptr);
}

TEST_F(ShopPagesTest, AnItemWhoseTermEndsLeavesAtTheNextFrame) {
    SetPlayer(0, 1000);
    auto* page = OpenItems();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isLoadingFinish());
    // Nine rows, and the event's psyllium while its event runs.
    ASSERT_EQ(page->dtoShopItem.size(), 10u);
    // A cell holds three tiles: 10 items need 4 cells, and the 9 left after the term ends need 3.
    EXPECT_EQ(page->GetNumberOfCells(*page->shopListScroller), 4);
    ASSERT_NE(Tile(6), nullptr);
    EXPECT_EQ(Tile(6)->_timeLimitText->GetText(), "4分") << "4 minutes and some seconds";
    EXPECT_TRUE(Tile(6)->_timeLimitBaloon->ActiveInHierarchy());
    EXPECT_TRUE(Tile(6)->_new->ActiveInHierarchy()) << "never bought";
    // Item 6's term ends at 12:05:00, which leaves 30 seconds. The clock runs on after SetTime, so
    // 29 is accepted as well.
    SetTime("2026-12-20 12:04:30");
    Step();
    const std::string seconds = Tile(6)->_timeLimitText->GetText();
    EXPECT_TRUE(seconds == "30秒" || seconds == "29秒") << seconds;
    Shot("shop_items");

    // One second past the end, a single step takes the item out of the page's data. The tiles on
    // screen get two more steps to follow.
    SetTime("2026-12-20 12:05:01");
    Step();
    EXPECT_EQ(page->dtoShopItem.size(), 9u);
    Step(2);
    EXPECT_EQ(Tile(6), nullptr);
    EXPECT_EQ(page->GetNumberOfCells(*page->shopListScroller), 3) << "one cell fewer";
    // Scrolls to the end so that the last cell, index 2 of three, has a view to look up.
    page->shopListScroller->SetNormalizedScrollPosition(1.0f);
    Step(2);
    auto* last = page->shopListScroller->GetCellViewAtDataIndex(2);
    ASSERT_NE(last, nullptr);
    // Counting by parent shows that the remaining tiles moved up to fill the gap: the last cell
    // holds 9 - 2 * 3 = 3.
    int inLast = 0;
    for (auto* tile : Tiles())
        inLast += tile->GetTransform()->Parent() == last->GetTransform();
    EXPECT_EQ(inLast, 3);
}

// The list is replaced by hand with one item whose end is not a date. If that counted as ended,
// the page would reload and bring the server's items back, so a size still at 1 after three steps
// proves that no reload ran.
TEST_F(ShopPagesTest, AnEndThatDoesNotReadEndsNoTerm) {
    SetPlayer(0, 1000);
    auto* page = OpenItems();
    ASSERT_NE(page, nullptr);
    DTO::DTOShopItem odd;
    odd.id = 99;
    odd.startAt = "2026-01-01 05:00:00";
    odd.endAt = "someday";
    page->dtoShopItem = {odd};
    EXPECT_FALSE(page->AnyTermEnded());
    Step(3);
    EXPECT_EQ(page->dtoShopItem.size(), 1u) << "no reload every frame";
}

TEST_F(ShopPagesTest, ATileAtItsLimitIsLockedAndIgnoresTapsWhileADailyOneIsFreeAgain) {
    // Item 2 has all 10 of its units bought today, which leaves 0. Item 1 had its 3 bought before
    // today's 05:00, so all 3 are free again.
    SetPlayer(0, 1000, Json::array(),
              Json::array({ShopRow(2, 10, "2026-12-20 10:00:00"), ShopRow(1, 3, "2026-12-19 06:00:00")}));
    auto* page = OpenItems();
    ASSERT_NE(page, nullptr);
    auto* locked = Tile(2);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->_lock->ActiveInHierarchy());
    EXPECT_EQ(locked->_upperLimitText->GetText(), "0");
    // The tap itself must succeed: the locked tile can be reached, and it is the tile that ignores
    // it.
    ASSERT_TRUE(TapObject(locked->GetGameObject()));
    Step(20);
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopItemPurchasePopup>(), nullptr);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());

    auto* daily = Tile(1);
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->_lock->ActiveInHierarchy()) << "bought before today's 05:00";
    EXPECT_EQ(daily->_upperLimitText->GetText(), "3");
    EXPECT_TRUE(daily->_resetTimeText->ActiveInHierarchy());
}

TEST_F(ShopPagesTest, ATileBuysThroughThePopupAndTheTilesFollowThePurchase) {
    SetPlayer(0, 1000);
    auto* page = OpenItems();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapObject(Tile(2)->GetGameObject()));
    Step(40);
    auto* popup = Engine::FindObjectOfType<Page::Shop::ShopItemPurchasePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_item.id, 2);
    ASSERT_TRUE(TapObject(popup->_buttonList[1]->GetGameObject()));
    // Waits for the server's answer before the tile is read; 10 units less the one bought leave 9.
    ASSERT_TRUE(Settle());
    Step(40);
    EXPECT_EQ(Count("shop/buy"), 1);
    ASSERT_NE(Tile(2), nullptr);
    EXPECT_EQ(Tile(2)->_upperLimitText->GetText(), "9");
}

TEST_F(ShopPagesTest, ABundledItemsDetailListsItsRewards) {
    SetPlayer(0, 1000);
    auto* page = OpenItems();
    ASSERT_NE(page, nullptr);
    auto* bundled = Tile(3);
    ASSERT_NE(bundled, nullptr);
    ASSERT_TRUE(bundled->_setDitailButton->GetGameObject()->ActiveInHierarchy());
    // Item 2 is the counterexample: a single item offers no detail button.
    EXPECT_FALSE(Tile(2)->_setDitailButton->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(TapObject(bundled->_setDitailButton->GetGameObject()));
    Step(40);
    EXPECT_EQ(TopTitle(), "アイテム詳細");
    auto* detail = Engine::FindObjectOfType<Page::Shop::ShopItemDetailPopup>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->_setDetail->ActiveSelf());
    // Only active rows count, so a row that exists but is hidden does not raise the number above
    // the three rewards.
    int rows = 0;
    for (auto* row : Engine::FindObjectsOfType<Page::Shop::ShopItemPackage>())
        rows += row->GetGameObject()->ActiveInHierarchy();
    EXPECT_EQ(rows, 3);
    Shot("shop_item_detail");
}

}  // namespace
}  // namespace ShopTest
