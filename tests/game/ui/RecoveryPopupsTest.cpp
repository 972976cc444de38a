/*
 * Plays the AP recovery flow from the tabbed popup to the confirmation, with small master tables
 * and a fake request layer in place of the network. One tab spends diamonds, the other lists owned
 * items and opens a count popup. Pressing OK records a request, and the test then calls the stored
 * callback with a user record to play the server's reply. The numbers in the texts follow from the
 * tables in SetUp, so a change there changes most expectations below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Templates.h"
#include "FakeWidgetFacade.h"
#include "MasterDataFixture.h"
#include "UiFixture.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOPoint.h"
#include "masterdata/records/DTOShopDirect.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/recovery/ApBpDiaRecoveryPopup.h"
#include "ui/recovery/ApBpItemRecoveryPopup.h"
#include "ui/recovery/ApBpRecoveryConfirmPopup.h"
#include "ui/recovery/IRecoveryRequests.h"
#include "ui/recovery/RecoveryItemUsePopup.h"
#include "ui/recovery/RecoveryPopup.h"

using namespace Engine;
using namespace Components;

namespace {

// Records the two recovery requests and keeps their success callbacks for the test to answer.
class FakeRecoveryRequests : public IRecoveryRequests {
public:
    // Installs itself for its own lifetime. As a fixture member it is in place before SetUp runs
    // and is removed when the fixture is destroyed.
    FakeRecoveryRequests() { Install(this); }
    ~FakeRecoveryRequests() override { Install(nullptr); }
    void ShopBuy(int shopId, int referenceId, int number, OnSuccess onSuccess) override {
        // The arguments are joined in their order, so one string comparison checks the request and
        // its values.
        sent.push_back("shop/buy " + std::to_string(shopId) + " " + std::to_string(referenceId) + " " +
                       std::to_string(number));
        // Held back and not called, so a test can look at the state between the request and its
        // answer.
        answer = std::move(onSuccess);
    }
    void ConsumeItem(int itemId, int number, int isEvent, OnSuccess onSuccess) override {
        sent.push_back("item/consume " + std::to_string(itemId) + " " + std::to_string(number) + " " +
                       std::to_string(isEvent));
        answer = std::move(onSuccess);
    }
    std::vector<std::string> sent;
    OnSuccess answer;
};

// AP at max 20 plus stock (no pending recovery), cap 40; diamonds buy 10 AP for 50; AP items of
// rarity 1 give 5.
class RecoveryPopups : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        master = std::make_unique<TestSupport::MasterDataFixture>();
        // A single level with 20 AP keeps the natural maximum fixed whatever the experience.
        master->Put<DTO::DTOLevel>("level",
                                   {{.id = 1, .totalExperience = 0, .maxAction = 20, .maxBattle = 5}});
        master->Put<DTO::DTOPoint>("point", {{.id = 301, .upperLimit = 40, .recoveryMinutes = 3},
                                             {.id = 302, .upperLimit = 10, .recoveryMinutes = 10}});
        // Row 1 is the AP offer: 50 diamonds for 10 AP. Row 2 differs in price and amount, so a
        // mix-up of rows would show in the texts.
        master->Put<DTO::DTOShopDirect>("shop/direct", {{.id = 1, .price = 50, .assetNumber1 = 10},
                                                        {.id = 2, .price = 30, .assetNumber1 = 5}});
        // Items 11 and 12 share a rarity but differ in effect, which shows the effect used for AP
        // to be looked up by rarity. Item 13 has a rarity outside that lookup, and item 21 belongs
        // to BP.
        master->Put<DTO::DTOItem>(
            "item", {{.id = 11, .type = "Action", .name = "AP回復薬", .rarity = 1, .effect = 5},
                     {.id = 12, .type = "Action", .name = "AP回復薬2", .rarity = 1, .effect = 9},
                     {.id = 13, .type = "Action", .name = "謎の薬", .rarity = 7, .effect = 0},
                     {.id = 21, .type = "Battle", .name = "BP回復薬", .rarity = 1, .effect = 1}});
        PopupTemplates::Register();
        RegisterRecoveryPopupTemplates();
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        LocalData::User = std::make_shared<User>();
        SetDiamonds(100);
    }
    void TearDown() override {
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        LocalData::User.reset();
        master.reset();
        UiTest::Fixture::TearDown();
    }
    // AP is the level's 20 plus the stock, so 35 is stored as 15 and 10 as -10.
    static void SetAp(int ap) { LocalData::User->actionStock = ap - 20; }
    // The paid part is set to zero so that the total equals n.
    static void SetDiamonds(int n) {
        LocalData::User->SetPaidDiamond(0);
        LocalData::User->SetFreeDiamond(n);
    }
    // Appends a record without looking for an existing one of the same id. It sets no expiry,
    // which the count popup shows as "なし".
    static void Own(int masterId, int number) {
        auto item = std::make_shared<User::UserItem>();
        item->masterId = masterId;
        item->number = number;
        LocalData::User->Item.push_back(item);
    }
    PopupTab* Open() {
        auto* tab = OpenRecoveryPopup(RecoveryKind::AP, canvas->GetTransform());
        Step();
        return tab;
    }
    // Body 0 is the diamond tab and body 1 the item tab, in the order of the tabs.
    static ApBpDiaRecoveryPopup* Dia(PopupTab* tab) {
        return tab->bodyInstanceObjectList[0]->GetComponent<ApBpDiaRecoveryPopup>();
    }
    static ApBpItemRecoveryPopup* Items(PopupTab* tab) {
        return tab->bodyInstanceObjectList[1]->GetComponent<ApBpItemRecoveryPopup>();
    }
    static ButtonBase* Ok(PopupTab* tab) { return tab->buttonList[1].Get(); }
    // A reply that carries a player id and the new stock. The stock is not the AP itself: 20 here
    // means 40 AP.
    static std::shared_ptr<User> Answer(int actionStock) {
        auto user = std::make_shared<User>();
        user->playerId = "p1";
        user->actionStock = actionStock;
        return user;
    }
    // The body of the last plain popup opened.
    template <class Body>
    static Body* TopBody() {
        // Gives null when no popup is open, when the last one has no body and when the body is of
        // another kind, so callers check the result before using it.
        if (Popup::popupList().empty()) return nullptr;
        auto* top = Popup::popupList().back().Get();
        return top && top->bodyInstanceObject ? top->bodyInstanceObject->GetComponent<Body>() : nullptr;
    }

    std::unique_ptr<TestSupport::MasterDataFixture> master;
    UiTest::FakeWidgetFacade facade;
    FakeRecoveryRequests requests;
};

TEST_F(RecoveryPopups, DiamondTabRefusesToPassTheCap) {
    SetAp(35);
    auto* tab = Open();
    auto* dia = Dia(tab);
    EXPECT_EQ(dia->PopupText->GetText(), "AP回復");
    EXPECT_EQ(dia->TitleText->GetText(), "50個のダイヤを消費してAPを回復します。");
    // 35 + 10 = 45 would pass the cap of 40, so the warning replaces the OK button. The diamond
    // line still shows 100 - 50 = 50.
    EXPECT_EQ(dia->ItemCalcText->GetText(), "45  (+10)");
    EXPECT_EQ(dia->DiaCalcText->GetText(), "50  (-50)");
    EXPECT_TRUE(dia->WarningText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dia->WarningText->GetText(), "※APが40以上に回復してしまうため、回復できません");
    EXPECT_FALSE(Ok(tab)->GetGameObject()->ActiveSelf());
    // Over to the item tab and back: OK stays hidden.
    tab->OnClickTabButton(1);
    tab->OnClickTabButton(0);
    EXPECT_FALSE(Ok(tab)->GetGameObject()->ActiveSelf());
}

TEST_F(RecoveryPopups, DiamondPurchaseReachingTheCapIsSentAndConfirmed) {
    // 30 + 10 lands exactly on the cap of 40, which is still allowed.
    SetAp(30);
    auto* tab = Open();
    ASSERT_TRUE(Ok(tab)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Dia(tab)->WarningText->GetGameObject()->ActiveSelf());
    Ok(tab)->InvokeEvent();
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"shop/buy 2 1 1"}));
    // The tabbed popup is gone as soon as the request is sent, so OK cannot be pressed again while
    // the answer is pending.
    EXPECT_TRUE(PopupTab::popupTabList().empty());
    Step();
    ASSERT_TRUE(requests.answer);
    // The reply is merged into LocalData::User first, and the confirmation then shows the new AP
    // and the 30 held before.
    requests.answer(Answer(20));
    EXPECT_EQ(LocalData::User->actionStock, 20);
    auto* confirm = TopBody<ApBpRecoveryConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->TitleText->GetText(), "APを回復しました");
    EXPECT_EQ(confirm->ItemCalcText->GetText(), "40  (+10)");
    EXPECT_EQ(confirm->UserItemCountText->GetText(), "30");
}

TEST_F(RecoveryPopups, TooFewDiamondsLeadToThePurchase) {
    SetAp(20);
    // One diamond short of the price of 50. OK then sends no request but opens the purchase and
    // closes the recovery popup.
    SetDiamonds(49);
    auto* tab = Open();
    Ok(tab)->InvokeEvent();
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_EQ(facade.calls, (std::vector<std::string>{"purchase"}));
    EXPECT_TRUE(PopupTab::popupTabList().empty());
}

TEST_F(RecoveryPopups, ItemCountStopsAtTheCap) {
    SetAp(30);
    // Room for 10 AP at 5 an item means that 2 of the 4 fit.
    Own(11, 4);
    Own(21, 2);  // a BP item is not listed for AP
    auto* tab = Open();
    auto* items = Items(tab);
    ASSERT_EQ(items->itemList.size(), 1u);
    tab->OnClickTabButton(1);
    // The item tab has no OK of its own, since the choice goes on through a separate popup for the
    // selected item.
    EXPECT_FALSE(Ok(tab)->GetGameObject()->ActiveSelf());
    items->ShowSelectItem(items->itemList[0]);
    auto* count = items->CountBody();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->SelectNum(), 1);
    EXPECT_EQ(count->ItemCalcText->GetText(), "35  (+5)");
    EXPECT_EQ(count->Date->GetText(), "なし");
    EXPECT_TRUE(count->NextButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(count->PrevButton->GetGameObject()->ActiveSelf());
    // The second item brings the AP to exactly 40, so the arrow for more disappears and the one
    // for fewer appears.
    count->TapArrow(true);
    EXPECT_EQ(count->SelectNum(), 2);
    EXPECT_EQ(count->ItemCalcText->GetText(), "40  (+10)");
    EXPECT_EQ(count->UserCount->GetText(), "2/4");
    EXPECT_FALSE(count->NextButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(count->PrevButton->GetGameObject()->ActiveSelf());
    // A single slider move never passes the cap: its range ends at the last count that fits.
    count->CountSlider->SetValue(4.0f);
    EXPECT_EQ(count->SelectNum(), 2);

    // The count popup is the last plain popup opened, so its OK button is reached through the end
    // of the list.
    Popup::popupList().back()->OnClickButton(1);
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"item/consume 11 2 0"}));
    ASSERT_TRUE(requests.answer);
    // A stock of 30 would mean 50 AP, yet the confirmation reads 40 (+10): it shows the figures
    // worked out for the chosen count, not a sum from the reply.
    requests.answer(Answer(30));
    Step();
    EXPECT_EQ(LocalData::User->actionStock, 30);
    EXPECT_TRUE(PopupTab::popupTabList().empty());
    auto* confirm = TopBody<ApBpRecoveryConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // The count popup has closed, and the confirmation is the one plain popup left.
    EXPECT_EQ(Popup::popupList().size(), 1u);
    EXPECT_EQ(confirm->ItemCalcText->GetText(), "40  (+10)");
}

TEST_F(RecoveryPopups, NoItemFitsFreezesTheCount) {
    // 38 + 5 = 43 passes the cap, so not even one item fits. The count is frozen, with both arrows
    // and OK hidden.
    SetAp(38);
    Own(11, 4);
    auto* items = Items(Open());
    items->ShowSelectItem(items->itemList[0]);
    auto* count = items->CountBody();
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->IsFreeze);
    EXPECT_EQ(count->ItemCalcText->GetText(), RecoveryItemUsePopup::MAX_TEXT);
    EXPECT_FALSE(count->NextButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(count->PrevButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Popup::popupList().back()->buttonList[1]->GetGameObject()->ActiveSelf());
}

TEST_F(RecoveryPopups, RarityMapTakesTheFirstRowAndAMissingRarityGivesNothing) {
    // Leaves room for 30 AP, so the freeze at the end comes from an item worth nothing and not
    // from the cap.
    SetAp(10);
    Own(12, 3);
    Own(13, 1);
    auto* items = Items(Open());
    ASSERT_EQ(items->itemList.size(), 2u);
    // The list keeps the order in which the items were added: first item 12, then item 13. Item 12
    // has an effect of 9 in its own row but counts as 5.
    items->ShowSelectItem(items->itemList[0]);
    // Two ordinary items of rarity 1: the first row's effect (5) counts.
    EXPECT_EQ(items->CountBody()->ItemPoint(), 5);
    items->ShowSelectItem(items->itemList[1]);
    auto* unknown = items->CountBody();
    EXPECT_EQ(unknown->ItemPoint(), 0);
    EXPECT_TRUE(unknown->IsFreeze);
}

TEST_F(RecoveryPopups, NoItemsSaySo) {
    // Nothing is owned, so the list is empty and the title line carries the message instead.
    auto* items = Items(Open());
    EXPECT_TRUE(items->itemList.empty());
    EXPECT_EQ(items->TitleText->GetText(), ApBpItemRecoveryPopup::NO_ITEM_TEXT);
}

}  // namespace
