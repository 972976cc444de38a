// The card list over the dev server, as the dev content's "cards" player: taps go through the input
// path, requests to the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardPagesFixture.h"
#include "Core/GameObject.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Scroller/Scroller.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardListController.h"
#include "pages/cards/CardListTemplate.h"
#include "pages/cards/CardSortMng.h"
#include "pages/cards/DeckController.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/TabButton.h"
#include "ui/tips/DownloadProgress.h"
#include "ui/tips/TipsController.h"

namespace {

using Page::CardTop::CardItem;
using Page::CardTop::CardListController;
using CardParam = SceneChangeParam::CardParam;

// Helpers for finding and tapping cards in the scrolling list. Rows are addressed by their
// position in cardList, which changes with sorting and filtering, so tests keep card ids and look
// up the position when they need it.
class CardListTest : public CardPagesTest::CardPagesFixture {
protected:
    // Jumps to the row first, because a row out of view may have no cell to tap. True means that
    // the tap was delivered, not that the card reacted: a disabled cell also returns true, which
    // the locked-card check relies on.
    bool TapCell(CardListController& page, int index) {
        page.scroller->JumpToDataIndex(index);
        Step(5);
        auto* cell = Cell(page, index);
        if (!cell) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(cell->GetGameObject())) return false;
        sim.Run();
        Step(20);
        return true;
    }
    // Gives the position in the list as currently sorted and filtered, or -1 when the card is not
    // in it.
    static int IndexOf(const CardListController& page, int cardId) {
        for (std::size_t i = 0; i < page.cardList.size(); ++i)
            if (page.cardList[i]->id == cardId) return static_cast<int>(i);
        return -1;
    }
    // A card without an entry gets a shared default record, which reads as not chosen. It is
    // static because the function returns a reference. The reference otherwise points into
    // byeList, so call this again after each tap instead of keeping it.
    static const CardListController::ByeCard& Bye(const CardListController& page, int cardId) {
        static const CardListController::ByeCard none;
        for (const auto& bye : page.byeList)
            if (bye.cardId == cardId) return bye;
        return none;
    }
};

TEST_F(CardListTest, APlayerWithoutASavedOrderGetsRarityDescendingSavedAtOnce) {
    // The test depends on the player starting without a saved order. With one present, the record
    // checked below could be an old one.
    ASSERT_FALSE(LocalData::User->CardSort);
    auto* page = OpenList();
    ASSERT_TRUE(page && page->isLoadingFinish());
    EXPECT_TRUE(tipsShown);
    ASSERT_TRUE(LocalData::User->CardSort);
    EXPECT_EQ(LocalData::User->CardSort->order, CardOrdrType::RARITY);
    EXPECT_TRUE(LocalData::User->CardSort->sortList.empty());
    ASSERT_EQ(page->cardList.size(), 41u);
    // Rarity 3 at the front and 1 at the back shows the descending direction.
    EXPECT_EQ(page->cardList.front()->Master().rarity, 3);
    EXPECT_EQ(page->cardList.back()->Master().rarity, 1);
    EXPECT_EQ(page->sortTitle->GetText(), "レアリティ順");
    EXPECT_EQ(page->isSortText->GetText(), "OFF");
    EXPECT_EQ(page->UserCardInfo->GetText(), "41/60");
    ASSERT_EQ(page->menuButtonLList.size(), 2u);
    EXPECT_TRUE(page->menuButtonLList[0]->IsSelected());
    Shot("cardlist_list");
}

TEST_F(CardListTest, TheSortPopupsChoiceReordersFiltersAndIsKeptForTheRun) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("並び替え"));
    Step(30);
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_EQ(TestSupport::OpenPopups()[0].title, "表示切替");
    ASSERT_TRUE(TapLabel("レベル順"));
    // Tapping an attribute here takes it out of the list: afterwards no card with attribute 2 may
    // remain, and the filter label reads ON.
    ASSERT_TRUE(TapLabel("美"));
    Shot("cardlist_sort_popup");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    EXPECT_EQ(page->sortTitle->GetText(), "レベル順");
    EXPECT_EQ(page->isSortText->GetText(), "ON");
    for (const auto& card : page->cardList)
        EXPECT_NE(card->Master().attribute, 2) << card->id;
    // Compares each neighbouring pair, starting at 1 so that i - 1 is valid. Equal levels are
    // allowed.
    for (std::size_t i = 1; i < page->cardList.size(); ++i)
        EXPECT_GE(page->cardList[i - 1]->Level(), page->cardList[i]->Level());
    ASSERT_TRUE(LocalData::User->CardSort);
    EXPECT_EQ(LocalData::User->CardSort->order, CardOrdrType::LEVEL);
    // The direction: ascending, same order and filters, saved again.
    ASSERT_TRUE(TapLabel("▼降順"));
    Step(5);
    EXPECT_TRUE(page->isASC);
    EXPECT_LE(page->cardList.front()->Level(), page->cardList.back()->Level());
    // A page opened later in the run starts from the saved record, descending again.
    Engine::Object::DestroyImmediate(page->GetGameObject());
    // Order and filters come back because they live in LocalData::User->CardSort, which outlasts
    // the page. The direction belongs to the page, so isASC is false again although it was true
    // before.
    auto* again = OpenList();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isASC);
    EXPECT_EQ(again->sortTitle->GetText(), "レベル順");
    EXPECT_EQ(again->isSortText->GetText(), "ON");
}

TEST_F(CardListTest, FarewellNumbersFollowTheOrderOfChoosingAndLockedCardsCannotBeChosen) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("お別れ"));
    Step(5);
    EXPECT_EQ(page->viewType, CardParam::ViewType::BYE);
    EXPECT_EQ(page->TipText->GetText(), "お別れするカードを選択してください");
    ASSERT_FALSE(page->AllByeButton->IsEnable());
    // The first four shown cards: the ★3 ones, none locked.
    const int a = page->cardList[0]->id, b = page->cardList[1]->id, c = page->cardList[2]->id;
    ASSERT_TRUE(TapCell(*page, 0));
    ASSERT_TRUE(TapCell(*page, 1));
    ASSERT_TRUE(TapCell(*page, 2));
    EXPECT_EQ(Bye(*page, a).count, 1);
    EXPECT_EQ(Bye(*page, b).count, 2);
    EXPECT_EQ(Bye(*page, c).count, 3);
    // A second tap takes b back out and the numbers close up: a stays 1 and c moves from 3 to 2.
    ASSERT_TRUE(TapCell(*page, 1));
    EXPECT_EQ(Bye(*page, a).count, 1);
    EXPECT_FALSE(Bye(*page, b).isOn);
    EXPECT_EQ(Bye(*page, c).count, 2);
    // The cell holds its own copy of the number, so the visible cell must be refreshed as well as
    // the page's record.
    EXPECT_EQ(Cell(*page, 2)->byeCount, 2);
    EXPECT_EQ(page->TipText->GetText(), "お別れ選択カード枚数：2");
    EXPECT_TRUE(page->AllByeButton->IsEnable());

    // Card 8 is locked by the player: its cell is disabled and shaded.
    page->scroller->JumpToDataIndex(IndexOf(*page, 8));
    Step(5);
    auto* locked = Cell(*page, IndexOf(*page, 8));
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->Button()->IsEnable());
    EXPECT_TRUE(locked->_CardMask->ActiveSelf());
    // The tap is delivered to the disabled cell and must change nothing, so the total stays at the
    // 2 cards chosen above.
    ASSERT_TRUE(TapCell(*page, IndexOf(*page, 8)));
    EXPECT_FALSE(Bye(*page, 8).isOn);
    EXPECT_EQ(page->byeTotalCount, 2);
}

TEST_F(CardListTest, AFarewellWithARarity3CardAsksTwiceSendsInListOrderAndShowsTheResult) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("お別れ"));
    Step(5);
    // Cards 6 and 7 (two ★3 copies of master 2005), then card 11 (★2 at talent 4, rose 122 at 95/100).
    for (int id : {7, 11, 6}) {
        page->scroller->JumpToDataIndex(IndexOf(*page, id));
        Step(5);
        ASSERT_TRUE(TapCell(*page, IndexOf(*page, id))) << id;
    }
    ASSERT_EQ(page->byeTotalCount, 3);
    EXPECT_EQ(page->TipText->GetText(), "お別れ選択カード枚数：3");
    // Drops the calls made so far, so the list read after the farewell starts with this flow.
    api.ClearCalls();
    ASSERT_TRUE(TapLabel("お別れ"));  // the tab is selected: the label now taps the farewell button
    Step(30);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "お別れ");
    auto* view = Engine::FindObjectOfType<Page::CardTop::CardGoodByeController>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isRarity);
    EXPECT_TRUE(view->TextArea->ActiveSelf());
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    popups = TestSupport::OpenPopups();
    // The second question opens on top of the first, which stays open beneath it, hence two
    // popups.
    ASSERT_EQ(popups.size(), 2u);
    auto* rarity = Engine::FindObjectOfType<Page::CardTop::CardByeRarityConfirmPopup>();
    ASSERT_TRUE(rarity);
    // Cards 6 and 7 share a master and are folded into one line ending in ×2. Card 11 has rarity 2
    // and is not listed, so a single line is expected from three chosen cards.
    ASSERT_EQ(rarity->viewList.size(), 1u);
    // A plain pointer into cardList, which does not keep the card alive. It is read before the
    // second OK, after which card 6 leaves the list.
    auto* copy = page->cardList[IndexOf(*page, 6)].get();
    EXPECT_EQ(rarity->viewList[0], "[" + copy->NickName() + "]" + copy->Name() + "  ×2");
    Shot("cardlist_bye_confirm_rarity3");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(Settle());
    Step(30);
    EXPECT_EQ(page->FarewellsDone(), 1);
    const auto calls = api.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().endpoint, "card/sell");
    // The cards were tapped as 7, 11, 6 but are sent as 6, 7, 11, the order of the list and not
    // the order of choosing.
    EXPECT_EQ(nlohmann::json::parse(calls.back().post)["userCardIdList"], (nlohmann::json{6, 7, 11}));
    // 41 cards less the 3 sent leave 38, and the player's data, the page's list and the counter
    // text must agree on it.
    EXPECT_EQ(LocalData::User->Card.size(), 38u);
    EXPECT_EQ(page->cardList.size(), 38u);
    EXPECT_EQ(page->UserCardInfo->GetText(), "38/60");
    EXPECT_EQ(page->TipText->GetText(), "お別れのカードを選択してください");
    popups = TestSupport::OpenPopups();
    ASSERT_FALSE(popups.empty());
    // The result is shown by the same controller type as the confirmation, so isCompleted is what
    // tells the two apart.
    auto* result = Engine::FindObjectOfType<Page::CardTop::CardGoodByeController>();
    ASSERT_TRUE(result && result->isCompleted);
    EXPECT_EQ(result->TitleText->GetText(), "お別れしました");
    Shot("cardlist_bye_result");
}

TEST_F(CardListTest, PickingForATeamSlotBlocksSameMastersAndHandsTheChoiceBack) {
    // The team's slot 2 holds card 2; cards 1 and 3 sit in other slots.
    std::shared_ptr<Deck> team;
    // Finds the team by its masterId and not by position, and skips empty entries.
    for (const auto& deck : LocalData::User->Deck)
        if (deck && deck->masterId == 1) team = deck;
    ASSERT_TRUE(team);
    std::shared_ptr<Card> slotCard;
    for (const auto& card : LocalData::User->Card)
        if (card->id == 2) slotCard = card;
    auto param = std::make_shared<CardParam>();
    param->PageType = CardParam::ViewType::DECK_LIST;
    param->Deck = team;
    // Names the slot being filled and the card now in it. The page needs both to mark that card
    // and to tell which slot the choice is for.
    param->SelectCard = {2, slotCard};
    auto* page = OpenList(param);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->menuButtonLList.empty());
    EXPECT_EQ(page->TipText->GetText(), "カードを長くタップすると詳細を確認できます");
    // check is the mark that blocks a cell, and selected marks the slot's present card.
    struct Case {
        const char* why;
        int cardId;
        bool check, selected;
    };
    // The slot's own card is blocked because it is already there. Card 1 stays open although
    // another slot holds it, since picking it swaps the two. Card 41 is blocked: it is a different
    // copy of a master the team has in another slot, and choosing it would put that master in
    // twice.
    const Case cases[] = {
        {"the slot's own card", 2, true, true},
        {"a card in another slot", 1, false, false},
        {"a copy of another slot's card", 41, true, false},
        {"a card of no team member's master", 12, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        page->scroller->JumpToDataIndex(IndexOf(*page, c.cardId));
        Step(5);
        auto* cell = Cell(*page, IndexOf(*page, c.cardId));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->IsCheck, c.check);
        EXPECT_EQ(cell->IsSelected, c.selected);
        EXPECT_EQ(cell->Button()->IsEnable(), !c.check);
    }
    page->scroller->JumpToDataIndex(IndexOf(*page, 2));
    Step(5);
    auto* own = Cell(*page, IndexOf(*page, 2));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->_isCheck->GetComponentInChildren<Engine::Text>()->GetText(), "選択中の\nカードです");

    // Card 1 sits in slot 1: tapping it swaps (EXC) and is kept for the editor.
    page->scroller->JumpToDataIndex(IndexOf(*page, 1));
    Step(5);
    ASSERT_TRUE(TapCell(*page, IndexOf(*page, 1)));
    ASSERT_TRUE(page->_param);
    EXPECT_EQ(page->_param->PageType, CardParam::ViewType::DECK);
    EXPECT_EQ(page->_param->ExchageMode, CardParam::ExchageType::EXC);
    EXPECT_EQ(page->_param->TargetCard.card->id, 1);
    // The target is now card 1, while SelectCard still names slot 2, so the editor learns both
    // what was picked and where it goes.
    EXPECT_EQ(page->_param->SelectCard.slot, 2);
    // Leaving hands it to the editor being entered.
    auto* editorRoot = Engine::GameObject::CreateUI("deck", canvas->GetTransform());
    auto* editor = editorRoot->AddComponent<Page::CardTop::DeckController>();
    // Calls the leave hook directly with the page being entered, which stands for a real page
    // change and needs no animation to run.
    page->OnOutAnimationBegin({"deck", editor});
    ASSERT_TRUE(editor->HandedBack());
    EXPECT_EQ(editor->HandedBack()->TargetCard.card->id, 1);
}

TEST_F(CardListTest, LeavingAPickWithoutATapHandsBackAnEmptyChoice) {
    auto param = std::make_shared<CardParam>();
    param->PageType = CardParam::ViewType::DECK_LIST;
    param->Deck = LocalData::User->Deck.front();
    auto* page = OpenList(param);
    ASSERT_TRUE(page);
    auto* editor = Engine::GameObject::CreateUI("deck", canvas->GetTransform())
                       ->AddComponent<Page::CardTop::DeckController>();
    page->OnOutAnimationBegin({"deck", editor});
    // The editor is called once even without a pick, so it can tell a return with no choice from
    // no return at all. The record then has no target card and type TOP, where a real pick gives
    // DECK.
    ASSERT_EQ(editor->HandBacks(), 1);
    ASSERT_TRUE(editor->HandedBack());
    EXPECT_FALSE(editor->HandedBack()->TargetCard.card);
    EXPECT_EQ(editor->HandedBack()->PageType, CardParam::ViewType::TOP);
}

TEST_F(CardListTest, TheCapacityButtonAtThePurchaseLimitSaysNoMoreCanBeBought) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("枠拡張"));
    Step(30);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "これ以上、購入できません。");
    // At the limit the notice offers nothing but closing, and it does not close by itself.
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"閉じる"}));
    EXPECT_FALSE(popups[0].allowAutoClose);
}

TEST_F(CardListTest, TheViewSwitchWrapsAfterTheThirdVariant) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    // The page starts at variant 0, so three taps give 1, 2 and then 0 again.
    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(TapLabel("表示切替"));
        Step(20);
        EXPECT_EQ(page->cardViewType, expected);
        // Looked up again after each switch, so the check does not depend on the list keeping the
        // same cell object.
        auto* cell = Cell(*page, 0);
        ASSERT_TRUE(cell);
        // Exactly one of the three views may be active. Testing all of them also catches an old
        // view left on beneath the new one.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell->_viewList[i]->ActiveSelf(), i == expected);
    }
}

}  // namespace
