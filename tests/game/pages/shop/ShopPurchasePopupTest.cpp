/*
 * Follows an item purchase from the confirmation popup to the completion popup, and through what
 * can stop it: too few diamonds, a holding cap, a refusal by the server or a purchase already on
 * its way. The body shows the count, the slider and the diamonds left, while cancel and OK belong
 * to the host popup around it, so tests mostly press the host's buttons and read the body. A
 * finished purchase leaves three traces that they compare: the post the server recorded, the
 * player in LocalData::User, and the `purchased` counter raised by the popup's callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "ShopPageTest.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "pages/shop/ShopCompletePopup.h"
#include "pages/shop/ShopItemPurchasePopup.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"

namespace ShopTest {
namespace {

using Page::Shop::ShopItemPurchasePopup;

class ShopPurchasePopupTest : public ShopPageTest {
protected:
    // The purchase popup of item `id`, opened as every caller opens it.
    ShopItemPurchasePopup* Open(int id) {
        // This Open hides the base's page-opening template of the same name; no page has to be
        // open for the popup. It returns null if the popup did not appear.
        AC::ShopConfirmPopup(id, [this] { ++purchased; }, {});
        Step(40);
        return Engine::FindObjectOfType<ShopItemPurchasePopup>();
    }
    // Destroys the popups without pressing a button, because the buttons differ by case and OK
    // could start a purchase. The steps after it let the old popup go before the next Open looks
    // for one.
    void CloseAll() {
        for (const auto& popup : Popup::popupList())
            if (popup) Engine::Object::Destroy(popup->GetGameObject());
        Step(2);
    }
    // The host popup's button at `index` (0 cancel, 1 OK) as the player sees it.
    static ButtonBase* HostButton(std::size_t index) {
        const auto& list = Popup::popupList();
        // Null when there is no host or it has no button at that index, which Label turns into an
        // empty text.
        if (list.empty() || !list.back() || index >= list.back()->buttonList.size()) return nullptr;
        return list.back()->buttonList[index].Get();
    }
    static std::string Label(const ButtonBase* button) {
        const auto* text = button ? button->GetGameObject()->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    // The steps run even when the tap fails, and the caller gets the tap's result.
    bool TapStep(const Engine::ObjectRef<ButtonBase>& button) {
        const bool tapped = button && TapObject(button->GetGameObject());
        // Past the button's double-tap lock.
        Step(15);
        return tapped;
    }
    // Repeats the popup's rich text exactly: only the count is sized and coloured, and the maximum
    // follows the slash in plain text.
    static std::string CountText(int count, int max) {
        return "<size=24><color=#7dc7cb>" + std::to_string(count) + "</color></size>/" + std::to_string(max);
    }

    // Raised only through the callback that Open passes in. Each test starts at 0.
    int purchased = 0;
};

TEST_F(ShopPurchasePopupTest, TheMaximumFollowsDiamondsHoldingLimitsAndTheDailyReset) {
    struct Case {
        const char* name;
        int item;
        int paid, free;
        Json items, shop;
        int training;
        const char* at;
        int max;  // 0: not purchasable
        bool shortage, holdingLimit;
        const char* attention;
    };
    // Bought at 06:00 on the 19th, after that day's reset. At 04:59 on the 20th the 2 units still
    // count, so 3 - 2 = 1 is left; one minute later they no longer do, and 3 are.
    const Json bought2Yesterday = Json::array({ShopRow(1, 2, "2026-12-19 06:00:00")});
    // Item 2 at 300 gives 1000 / 300 = 3. Item 6 brings 3 units each time: with 9994 held there is
    // room for 5, which fits one purchase, and with 9997 there is room for 2, which fits none.
    // Item 3 takes paid diamonds only, so 5000 free ones still end in a shortage.
    const Case cases[] = {
        {"1000 diamonds at 300", 2, 0, 1000, Json::array(), Json::array(), 0, NOW, 3, false, false,
         "ダイヤは無償分から消費されます"},
        {"paid only, 0 paid and 5000 free", 3, 0, 5000, Json::array(), Json::array(), 0, NOW, 0, true, false,
         "ダイヤが足りません"},
        {"a point that would pass its cap", 5, 0, 1000, Json::array(), Json::array(), 60000, NOW, 0, false,
         true, "※所持上限を超えるアイテムがあります\n購入できません"},
        {"3 units a purchase, room for 5", 6, 0, 1000, Json::array({ItemRow(21, 9994)}), Json::array(), 0,
         NOW, 1, false, false, "ダイヤは無償分から消費されます"},
        {"3 units a purchase, room for 2", 6, 0, 1000, Json::array({ItemRow(21, 9997)}), Json::array(), 0,
         NOW, 0, false, true, "※所持上限を超えるアイテムがあります\n購入できません"},
        {"daily, 2 of 3 bought after yesterday's 05:00, at 04:59", 1, 0, 1000, Json::array(),
         bought2Yesterday, 0, "2026-12-20 04:59:00", 1, false, false, "ダイヤは無償分から消費されます"},
        {"the same at 05:00", 1, 0, 1000, Json::array(), bought2Yesterday, 0, "2026-12-20 05:00:00", 3, false,
         false, "ダイヤは無償分から消費されます"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock and the player are set before the popup opens, because the maximum depends on
        // both.
        SetTime(c.at);
        SetPlayer(c.paid, c.free, c.items, c.shop, c.training);
        auto* popup = Open(c.item);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_isDialack, c.shortage);
        EXPECT_EQ(popup->_isHaveMax, c.holdingLimit);
        EXPECT_EQ(popup->_attentionText->GetText(), c.attention);
        // With nothing to buy, the slider is hidden and the diamond area moves from 67 to -50.
        EXPECT_EQ(popup->_sliderArea->GetGameObject()->ActiveSelf(), c.max > 0);
        EXPECT_EQ(popup->_diacountArea->AnchoredPosition().y, c.max > 0 ? 67.0f : -50.0f);
        // A shortage turns OK into the way to buy diamonds and keeps cancel. At a holding limit
        // there is nothing to decide, so cancel is hidden and OK is left alone.
        EXPECT_EQ(Label(HostButton(1)), c.shortage ? "ダイヤ購入" : "OK");
        EXPECT_EQ(HostButton(0)->GetGameObject()->ActiveSelf(), !c.holdingLimit);
        // The count is only checked when something can be bought; it starts at 1.
        if (c.max > 0) {
            EXPECT_EQ(popup->_maxPurchaseCount, c.max);
            EXPECT_EQ(popup->countText->GetText(), CountText(1, c.max));
        }
        CloseAll();
    }
}

TEST_F(ShopPurchasePopupTest, TheStepButtonsMoveOneEachAfterUpdatesAndThePurchaseSendsTheCount) {
    SetPlayer(0, 1000);
    auto* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    // 1000 - 300 = 700 for the starting count of 1, which is also the lowest, so the button for
    // fewer is off. At 3 the cost is 900, 100 are left, and the button for more goes off.
    EXPECT_EQ(popup->_afterDiamond->GetText(), "700  (-300)");
    EXPECT_FALSE(popup->PrevButton->IsEnable());
    ASSERT_TRUE(TapStep(popup->NextButton));
    ASSERT_TRUE(TapStep(popup->NextButton));
    EXPECT_EQ(popup->PurchaseNum(), 3);
    EXPECT_EQ(popup->countText->GetText(), CountText(3, 3));
    EXPECT_EQ(popup->_afterDiamond->GetText(), "100  (-900)");
    EXPECT_FALSE(popup->NextButton->IsEnable());
    ASSERT_TRUE(TapStep(popup->PrevButton));
    EXPECT_EQ(popup->PurchaseNum(), 2);

    // Every user update redraws the popup; the step buttons still move by exactly one.
    for (int update = 0; update < 3; ++update) {
        LocalData::User->ForceUpdate();
        Step();
    }
    // The redraw put the count back from 2 to 1. If each update hooked up the step buttons once
    // more, the next tap would move by several.
    EXPECT_EQ(popup->PurchaseNum(), 1);
    ASSERT_TRUE(TapStep(popup->NextButton));
    EXPECT_EQ(popup->PurchaseNum(), 2);
    ASSERT_TRUE(TapStep(popup->NextButton));
    EXPECT_EQ(popup->PurchaseNum(), 3);
    EXPECT_EQ(popup->CountSlider->Value(), 3.0f);
    Shot("shop_purchase_slider");

    ASSERT_TRUE(TapObject(HostButton(1)->GetGameObject()));
    ASSERT_TRUE(Settle());
    Step(40);
    EXPECT_EQ(Count("shop/buy"), 1);
    const Json post = LastPost("shop/buy");
    // The item goes out as `referenceId`, and `shopId` names the shop it belongs to, the same 3
    // that ShopRow uses.
    EXPECT_EQ(post.value("shopId", 0), 3);
    EXPECT_EQ(post.value("referenceId", 0), 2);
    EXPECT_EQ(post.value("number", 0), 3);
    EXPECT_EQ(Engine::FindObjectOfType<ShopItemPurchasePopup>(), nullptr) << "the host closed";
    ASSERT_NE(Engine::FindObjectOfType<Page::Shop::ShopCompletePopup>(), nullptr);
    // The completion popup has the same title as the purchase popup, so the title alone could not
    // tell them apart; the two object checks before it do.
    EXPECT_EQ(TopTitle(), "アイテム購入確認");
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopCompletePopup>()->_completeText->GetText(),
              "ダイヤを<color=#dc5d8b>900</color>個消費して<color=#7dc7cb>3</color>個購入しました");
    EXPECT_EQ(LocalData::User->TotalDiamond(), 100) << "the answer is merged";
    EXPECT_EQ(purchased, 1);
}

TEST_F(ShopPurchasePopupTest, AShortageOffersDiamondsAndTurnsPurchasableWhenTheyArrive) {
    // 100 diamonds do not reach the price of 300, so the host's second button leads to the diamond
    // purchase and sends no shop/buy.
    SetPlayer(0, 100);
    auto* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Label(HostButton(1)), "ダイヤ購入");
    Shot("shop_purchase_short");
    ASSERT_TRUE(TapObject(HostButton(1)->GetGameObject()));
    Step(10);
    EXPECT_EQ(SdkCalls("VerifyAge"), 1) << "the diamond purchase asks the age first";
    EXPECT_EQ(Count("shop/buy"), 0);
    ASSERT_EQ(Engine::FindObjectOfType<ShopItemPurchasePopup>(), popup) << "the popup stays open";

    // Only the client's player changes here. The open popup follows the update by itself: 1000 /
    // 300 allows 3, and the button is OK again.
    LocalData::User->UpdateDiamond(0, 1000);
    Step();
    EXPECT_FALSE(popup->_isDialack);
    EXPECT_TRUE(popup->_sliderArea->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->_maxPurchaseCount, 3);
    EXPECT_EQ(Label(HostButton(1)), "OK");
}

TEST_F(ShopPurchasePopupTest, TheCardBoxShowsItsCountBeforeAndAfter) {
    SetPlayer(0, 1000);
    // Taken before the purchase, because the merged answer changes `card` itself: 200 becomes 205.
    const int before = LocalData::User->card;
    auto* popup = Open(4);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapObject(HostButton(1)->GetGameObject()));
    ASSERT_TRUE(Settle());
    Step(40);
    auto* complete = Engine::FindObjectOfType<Page::Shop::ShopCompletePopup>();
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->_itemBeforeAfter->ActiveSelf());
    EXPECT_EQ(complete->_itemBeforeAfterTitle->GetText(), "カード枠");
    EXPECT_EQ(complete->_beforeNum->GetText(), std::to_string(before));
    EXPECT_EQ(complete->_afterNum->GetText(), std::to_string(before + 5) + "  (+5)");
    EXPECT_EQ(LocalData::User->card, before + 5);
    Shot("shop_complete_capacity");
}

TEST_F(ShopPurchasePopupTest, ARefusedPurchaseKeepsThePopupAndMergesNothing) {
    SetPlayer(0, 1000);
    // The server holds fewer diamonds than this device shows.
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        // Has to come after SetPlayer, which writes the same field. 100 is below the price of 300,
        // so the server refuses what the popup, still counting 1000, allows.
        state.user["Currency"] = Json::array({{{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", 100}}});
    });
    auto* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapObject(HostButton(1)->GetGameObject()));
    ASSERT_TRUE(Settle());
    Step(20);
    EXPECT_EQ(Count("shop/buy"), 1);
    EXPECT_EQ(Engine::FindObjectOfType<ShopItemPurchasePopup>(), popup) << "the popup stays open";
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopCompletePopup>(), nullptr);
    EXPECT_EQ(LocalData::User->TotalDiamond(), 1000);
    EXPECT_EQ(purchased, 0);
    EXPECT_GE(TestSupport::OpenPopups().size(), 2u) << "the app-wide error popup is over it";
    // The sending state has to end with a refusal too, or the popup would hold back every later
    // attempt.
    EXPECT_FALSE(popup->IsSending());
}

TEST_F(ShopPurchasePopupTest, ASecondPurchaseWhileTheFirstIsOnItsWaySendsNothing) {
    SetPlayer(0, 1000);
    auto* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    // The host's purchase action, twice within one frame.
    popup->Purchase([&] { ++closed; });
    // No step runs between the two calls, so the first is still waiting for its answer. The second
    // neither sends nor calls its callback later, which leaves all three counters at 1.
    popup->Purchase([&] { ++closed; });
    ASSERT_TRUE(Settle());
    Step(20);
    EXPECT_EQ(Count("shop/buy"), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(purchased, 1);
}

TEST_F(ShopPurchasePopupTest, WithoutItsCompletionBundleThePurchaseIsStillMerged) {
    // Removed after SetUp registered it, so only the completion popup is lacking. Merging the
    // answer and raising the callback must not depend on that popup: 1000 - 300 = 700.
    bundles.bundles.erase(COMPLETE_BUNDLE);
    SetPlayer(0, 1000);
    auto* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapObject(HostButton(1)->GetGameObject()));
    ASSERT_TRUE(Settle());
    Step(40);
    EXPECT_EQ(Count("shop/buy"), 1);
    EXPECT_EQ(LocalData::User->TotalDiamond(), 700) << "the diamonds the server took show";
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(Engine::FindObjectOfType<Page::Shop::ShopCompletePopup>(), nullptr);
    // The purchase popup has closed, and no error popup took its place.
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST_F(ShopPurchasePopupTest, TheApNoticeOpensThePurchasePopupOfTheApItem) {
    SetPlayer(0, 1000);
    // Reaches the popup through the notice and not through Open, so `purchased` is not connected
    // here. The item id tells that the notice chose item 9 by itself.
    AC::ApNotEnoughAlertPopup();
    Step(30);
    ASSERT_TRUE(TestSupport::PressButton("AP購入へ"));
    Step(40);
    auto* popup = Engine::FindObjectOfType<ShopItemPurchasePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_item.id, 9);
    EXPECT_EQ(TopTitle(), "アイテム購入確認");
}

}  // namespace
}  // namespace ShopTest
