/*
 * Runs the card list page in its three modes. Create takes the mode and the team from the scene
 * parameter, fills the lists from the held cards and applies the saved order. SortList rebuilds
 * cardList, which the scroller reads through GetCellView. A tap on a cell goes to SelectAction or,
 * in the farewell mode, to CellViewSelected, which keeps byeList and byeTotalCount in step. A
 * farewell passes through ShowAllByePopup, CheckAllBye, AllBye and ByeByeApi in that order; the
 * answer updates LocalData before the page drops the parted cards.
 */
#include "pages/cards/CardListController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/Shop.h"
#include "model/User.h"
#include "net/api/messages/CardByeRequest.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/CardSortMng.h"
#include "pages/cards/CardSortRules.h"
#include "pages/cards/DeckController.h"
#include "scene/AppliSceneManager.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"
#include "ui/TabButton.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

using Components::HeaderType;
using Zelvin::Game::EnumList;

// Create picks one of these two titles and later compares the title with TITLE_LIST to tell
// browsing from picking.
constexpr const char* TITLE_LIST = "カード育成";
constexpr const char* TITLE_PICK = "カード選択";
constexpr const char* HINT_LONG_TAP = "カードを長くタップすると詳細を確認できます";
constexpr const char* HINT_TAP = "カードをタップすると詳細を確認できます";
// HINT_BYE is set on entering the farewell tab; HINT_BYE_NONE follows once the number of chosen
// cards has gone back to zero.
constexpr const char* HINT_BYE = "お別れするカードを選択してください";
constexpr const char* HINT_BYE_NONE = "お別れのカードを選択してください";
constexpr const char* BYE_TITLE = "お別れ";
// First sorting order for the page's canvases in the picking mode; each further canvas takes the
// next number.
constexpr int DECK_LIST_SORTING = 200;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Null entries are left out here, so callers may dereference each card without a test. Without a
// user the result is empty.
std::vector<std::shared_ptr<Card>> HeldCards() {
    std::vector<std::shared_ptr<Card>> cards;
    if (!LocalData::User) return cards;
    for (const auto& card : LocalData::User->Card)
        if (card) cards.push_back(card);
    return cards;
}

// Searches the id lists of the user's teams. Id 0 counts as no card and gives false, even if a
// team's list were to contain a 0.
bool InAnyTeam(int cardId) {
    if (!LocalData::User || cardId == 0) return false;
    for (const auto& deck : LocalData::User->Deck) {
        if (!deck) continue;
        const auto ids = deck->CardIdList();
        if (std::find(ids.begin(), ids.end(), cardId) != ids.end()) return true;
    }
    return false;
}

// Held cards over the user's card limit, for example "87/100".
std::string CountText() {
    if (!LocalData::User) return "0/0";
    return std::to_string(LocalData::User->Card.size()) + "/" + std::to_string(LocalData::User->card);
}

}  // namespace

// The order of steps matters: the mode decides which lists are filled, SortList then replaces
// cardList with the sorted and filtered cards, and DownloadImages works on that result. The page
// counts as loading from the first line until FinishLoading.
void CardListController::Create(std::shared_ptr<CardParam> param) {
    setIsLoadingFinish(false);
    // A null parameter leaves the members at their defaults, which means browsing without a team.
    if (param) {
        viewType = param->PageType;
        deck = param->Deck;
        deckList = param->DeckList;
        selectCard = param->SelectCard;
        scrollPosition = param->ScrollPosition;
        userrDeckList = param->UserDeckList;
        deckType = static_cast<int>(param->DeckType);
    }
    std::string title;
    AC::CreateHeader();
    if (viewType == ViewType::DECK_LIST) {
        int index = 0;
        // Canvases get consecutive orders in the sequence found: three of them become 200, 201 and
        // 202, so no two share a number.
        for (auto* canvas : GetGameObject()->GetComponentsInChildren<Engine::Canvas>(true)) {
            canvas->sortingLayerName = std::string("default");
            canvas->sortingOrder = DECK_LIST_SORTING + index++;
        }
        Bars::WhenHeaderReady([](Components::Header& header) { header.ChangeType(HeaderType::NoHome); });
        for (const auto& card : HeldCards()) {
            cardList.push_back(card);
            // Without a team inDeckList stays empty and no cell is marked as a member.
            if (deck) {
                const auto ids = deck->CardIdList();
                if (std::find(ids.begin(), ids.end(), card->id) != ids.end()) inDeckList.push_back(card->id);
            }
        }
        SetHint(HINT_LONG_TAP);
        title = TITLE_PICK;
    } else {
        for (const auto& card : HeldCards()) {
            cardList.push_back(card);
            // Each held card gets an entry that is off with count 0, also one the filters will
            // hide. The picking mode builds no byeList.
            byeList.push_back({card->id, 0, false});
        }
        Bars::WhenHeaderReady([](Components::Header& header) { header.ChangeType(HeaderType::Title); });
        CreateTabs();
        title = TITLE_LIST;
    }
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
    SetCountText();

    // A user without a saved choice gets the default stored first, so the dereference below finds
    // a value.
    if (LocalData::User && !LocalData::User->CardSort) {
        LocalData::User->CardSort = CardSortParam{};
        (void)LocalData::Save();
    }
    const CardSortParam saved = LocalData::User ? *LocalData::User->CardSort : CardSortParam{};
    sortParam = saved;
    SortList(saved.order, saved.sortList);

    // title is a std::string, so this compares the text and not a pointer. Browsing alone gets the
    // tips page in the header and the tips popup.
    const bool list = title == TITLE_LIST;
    Bars::WhenHeaderReady([title, list](Components::Header& header) {
        header.SetVisible(true, false);
        header.SetTitle(
            title, list ? static_cast<int>(EnumList::TipsPageType::CardTop) : Components::Header::TIPS_NONE);
    });
    if (list) AC::ShowTipsPopup(EnumList::TipsPageType::CardTop, true, {});

    if (auto* button = CardSortList.Get())
        PageKit::Bind(button, *this, &CardListController::OnClickSortPopup);
    if (auto* toggle = CardOrdrList.Get()) {
        Engine::ObjectRef<CardListController> self(this);
        // The listener may be called when the page is gone, so it holds an ObjectRef and looks the
        // page up on each call instead of capturing `this`. The other lambdas in this class follow
        // the same rule.
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (auto* live = self.Get()) live->ChangeOrder(isOn);
        });
    }
    if (auto* button = AllByeButton.Get()) {
        PageKit::Bind(button, *this, &CardListController::ShowAllByePopup);
        // Hidden until TapCardByePage shows it, as the button has a use in the farewell mode
        // alone.
        button->GetGameObject()->SetActive(false);
    }
    DownloadImages();
    if (auto* mask = SDMask.Get())
        if (!mask->GetComponent<Engine::Image>()) mask->AddComponent<Engine::Image>();
}

void CardListController::DownloadImages() {
    Engine::ObjectRef<CardListController> self(this);
    // Create calls this after SortList, so cardList holds the cards the filters let through. The
    // callback ends the loading state.
    DownloadMediumPictures(cardList, [self] {
        if (auto* live = self.Get()) live->FinishLoading();
    });
}

void CardListController::FinishLoading() {
    // A second call changes nothing, so the loading flag is raised just once.
    if (_loadingDone) return;
    _loadingDone = true;
    setIsLoadingFinish(true);
}

// Makes one button per table entry from the tab prefab and binds it to its handler. Without an
// area or a prefab the page simply has no tabs.
void CardListController::CreateTabs() {
    auto* area = tabButtonArea.Get();
    auto* prefab = tabButtonPrefab.Get();
    if (!area || !prefab) return;
    struct Tab {
        const char* label;
        void (CardListController::*onTap)();
    };
    // The order is a rule: SetMenuButton takes index 0 for the list tab and index 1 for the
    // farewell tab. A tab put in front of them would light the wrong button.
    const Tab tabs[] = {{"一覧", &CardListController::TapCardListPage},
                        {"お別れ", &CardListController::TapCardByePage}};
    for (const auto& tab : tabs) {
        auto* made = Engine::Instantiate(prefab->GetGameObject(), area);
        if (!made) continue;
        made->SetActive(true);
        made->SetName(tab.label);
        auto* button = made->GetComponent<Components::TabButton>();
        if (!button) continue;
        if (auto* face = button->Button()) {
            face->SetText(tab.label);
            PageKit::Bind(face, *this, tab.onTap);
        }
        menuButtonLList.emplace_back(button);
    }
    SetMenuButton();
}

// Turns every tab off and then the current one on, so at most one is lit. It reads viewType, which
// must therefore be set before the call.
void CardListController::SetMenuButton() {
    for (auto& ref : menuButtonLList)
        if (auto* tab = ref.Get()) tab->SetIsSelected(false);
    const bool bye = viewType == ViewType::BYE;
    if (!bye && !menuButtonLList.empty() && menuButtonLList[0]) menuButtonLList[0]->SetIsSelected(true);
    if (bye && menuButtonLList.size() > 1 && menuButtonLList[1]) menuButtonLList[1]->SetIsSelected(true);
}

void CardListController::SetCountText() {
    SetText(UserCardInfo, CountText());
}

void CardListController::SetHint(const std::string& text) {
    SetText(TipText, text);
}

// Makes the page the scroller's data source and has it build its rows anew. Call it after a change
// to cardList or viewType, since both are read when a row is filled.
void CardListController::ReloadList() {
    auto* list = scroller.Get();
    if (!list) return;
    list->SetDataSource(this);
    list->ReloadData();
}

int CardListController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(cardList.size());
}

float CardListController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

// Fills the row for the card at dataIndex. The result is null without a prefab, for an index
// outside cardList, or if the cell obtained is not a CardItem. The marks are set before
// cell->Create, which comes last.
Platform::Scroller::CellView* CardListController::GetCellView(Platform::Scroller::Scroller& list,
                                                              int dataIndex, int) {
    if (!cellViewPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(cardList.size())) return nullptr;
    auto* cell = dynamic_cast<CardItem*>(list.GetCellView(cellViewPrefab.Get()));
    if (!cell) return nullptr;
    const auto& card = cardList[dataIndex];
    cell->GetGameObject()->SetActive(true);
    cell->GetGameObject()->SetName(std::to_string(card->masterId));
    // Cleared first, so a cell that is used again does not keep the marks or the tap handler of
    // another card.
    cell->IsSelected = false;
    cell->IsDeck = false;
    cell->IsCheck = false;
    cell->selected = {};
    switch (viewType) {
        case ViewType::DECK_LIST: {
            // An empty slot gives 0. The test for 0 below also keeps selectCard.card from being
            // read when it is null.
            const int slotId = selectCard.card ? selectCard.card->id : 0;
            cell->IsSelected = card->id == slotId;
            cell->IsDeck = std::find(inDeckList.begin(), inDeckList.end(), card->id) != inDeckList.end();
            // Say the team holds card 11 (master 5) and card 12 (master 7), and the slot is 11.
            // Card 13 with master 5 stays unchecked, since it would replace its own double. Card
            // 14 with master 7 is checked, because that master is already in the team through 12.
            // Card 12 itself is marked as a member but not checked.
            if (slotId != 0 && selectCard.card->masterId == card->masterId) {
                cell->IsCheck = cell->IsDeck;
            } else if (deck) {
                bool sameInTeam = false;
                for (const auto& member : deck->CardList())
                    if (member && member->masterId == card->masterId) sameInTeam = true;
                cell->IsCheck = sameInTeam && !cell->IsDeck;
            }
            break;
        }
        case ViewType::BYE: {
            cell->IsDeck = InAnyTeam(card->id);
            Engine::ObjectRef<CardListController> self(this);
            // The farewell mode alone sets `selected`; the action below stays empty there, so a
            // tap is a choice and not a change of page.
            cell->selected = [self](CardItem& chosen) {
                if (auto* live = self.Get()) live->CellViewSelected(chosen);
            };
            // The choice lives in byeList and not in the cell, so a row that is filled again gets
            // its state and number back from here.
            if (const auto* bye = FindBye(card->id)) {
                cell->isOn = bye->isOn;
                cell->byeCount = bye->count;
            }
            break;
        }
        default:
            cell->IsDeck = InAnyTeam(card->id);
            break;
    }
    CardItemData data;
    data.card = {0, card};
    data.rootType = viewType;
    data.viewMode = cardViewType;
    CardItem::Action action;
    if (viewType != ViewType::BYE) {
        Engine::ObjectRef<CardListController> self(this);
        action = [self](std::shared_ptr<CardParam> param) {
            if (auto* live = self.Get()) live->SelectAction(std::move(param));
        };
    }
    cell->Create(data, std::move(action));
    return cell;
}

// In the picking mode the team state travels back together with the chosen card; in browsing the
// details page opens. In the farewell mode the call has no effect.
void CardListController::SelectAction(std::shared_ptr<CardParam> param) {
    if (!param) return;
    if (viewType == ViewType::DECK_LIST) {
        param->DeckList = deckList;
        param->Deck = deck;
        param->IsDeckEdit = true;
        param->SelectCard = selectCard;
        param->ScrollPosition = scrollPosition;
        param->UserDeckList = userrDeckList;
        param->DeckType = static_cast<Zelvin::Game::EnumList::DeckType>(deckType);
        // Stored before going back, because OnOutAnimationBegin hands _param to the team page.
        _param = param;
        PageKit::Back();
    } else if (viewType == ViewType::LIST) {
        param->changeSceneMask = "card";
        PageKit::Go("carddetail", param);
    }
}

void CardListController::ViewChange() {
    // Steps through 0, 1 and 2 and back to 0: (2 + 1) % 3 is 0.
    cardViewType = (cardViewType + 1) % VIEW_VARIANTS;
    // Existing cells, also inactive ones, are switched in place; rows filled later take
    // cardViewType in GetCellView.
    if (auto* list = scroller.Get())
        for (auto* cell : list->GetGameObject()->GetComponentsInChildren<CardItem>(true))
            cell->ViewSwitch(cardViewType);
}

// Below the purchase limit this opens the shop's confirmation, whose callback refreshes the count
// text. At the limit, or without a user, a notice with a single close button appears instead.
void CardListController::ShowAddCardCountPopup() {
    const DTO::DTOShopItem item = Logic::Shop::GetCardPossessionLimitExtendItem();
    if (LocalData::User && !LocalData::User->IsOverShopItemPurchaseLimit(item)) {
        Engine::ObjectRef<CardListController> self(this);
        AC::ShopConfirmPopup(item.id,
                             [self] {
                                 if (auto* live = self.Get()) live->SetCountText();
                             },
                             {});
        return;
    }
    auto* popup = AC::Popup("", "これ以上、購入できません。");
    if (!popup) return;
    PopupOptions options;
    options.allowAutoClose = false;
    PopupTypes::ButtonInfo close;
    close.title = "閉じる";
    close.imageType = PopupTypes::ButtonImageTypes::OK_M;
    close.isNativeBackButton = true;
    Engine::ObjectRef<Popup> ref(popup);
    close.onClick = [ref] {
        if (auto* live = ref.Get()) live->Close();
    };
    options.buttonInfoList = {close};
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Leaving the farewell mode drops all choices: each entry goes back to off and 0, and the total
// with them. The next visit to the farewell tab thus starts from nothing.
void CardListController::TapCardListPage() {
    if (viewType == ViewType::LIST) return;
    if (auto* button = AllByeButton.Get()) button->GetGameObject()->SetActive(false);
    SetHint(HINT_TAP);
    for (auto& bye : byeList) {
        bye.count = 0;
        bye.isOn = false;
    }
    byeTotalCount = 0;
    viewType = ViewType::LIST;
    SetMenuButton();
    ReloadList();
}

void CardListController::TapCardByePage() {
    // The early return keeps the choices made so far when the current tab is tapped again.
    if (viewType == ViewType::BYE) return;
    if (auto* button = AllByeButton.Get()) {
        button->GetGameObject()->SetActive(true);
        // Nothing is chosen on entry, so the button stays disabled until SetByeHint sees a total
        // above zero.
        button->SetEnable(false);
    }
    SetHint(HINT_BYE);
    viewType = ViewType::BYE;
    SetMenuButton();
    ReloadList();
}

// If the next page has a DeckController, it receives the pick. When no card was picked it gets an
// empty CardParam instead of null.
void CardListController::OnOutAnimationBegin(
    const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) {
    auto* next = handlerParam.nextScene ? handlerParam.nextScene->gameObj() : nullptr;
    auto* editor = next ? next->GetComponent<DeckController>() : nullptr;
    if (editor) editor->SettingParam(_param ? _param : std::make_shared<CardParam>());
}

// Applies an order with its filters, then stores and saves both for the next visit. `hidden` holds
// the filters in force, so an empty list reads "OFF".
void CardListController::SortList(CardOrdrType order, std::vector<CardSortParam::Filter> hidden) {
    SetText(sortTitle, SortTitle(order));
    SetText(isSortText, hidden.empty() ? "OFF" : "ON");
    sortParam = CardSortParam{order, hidden, true};
    // Built from all held cards and not from the present cardList; otherwise cards dropped by one
    // filter could not return when it is lifted.
    cardList = SortCards(HeldCards(), order, isASC, hidden);
    ReloadList();
    if (LocalData::User) {
        LocalData::User->CardSort = sortParam;
        (void)LocalData::Save();
    }
}

// On means ascending. Order and filters stay as they were; the list is only sorted again in the
// new direction.
void CardListController::ChangeOrder(bool isOn) {
    isASC = isOn;
    if (auto* toggle = CardOrdrList.Get())
        if (auto* label = toggle->GetGameObject()->GetComponentInChildren<Engine::Text>())
            label->SetText(isOn ? "▲昇順" : "▼降順");
    SortList(sortParam.order, sortParam.sortList);
}

void CardListController::OnClickSortPopup() {
    // CardSortPopup is a template name. If it is empty or not registered, the tap has no effect.
    if (CardSortPopup.empty() || !Engine::Templates::Contains(CardSortPopup)) return;
    auto* body = Engine::Instantiate(CardSortPopup);
    auto* sort = body ? body->GetComponent<CardSortMng>() : nullptr;
    if (!sort) return;
    Engine::ObjectRef<CardSortMng> mng(sort);
    Engine::ObjectRef<CardListController> self(this);
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    // OK asks the popup body for its choice, and the body's answer goes to SortList. Both objects
    // are looked up at that moment, as either may be gone by then.
    layout.ok = PageKit::Ok([mng, self] {
        auto* live = mng.Get();
        if (!live) return;
        live->Sort([self](CardOrdrType order, std::vector<CardSortParam::Filter> hidden) {
            if (auto* page = self.Get()) page->SortList(order, std::move(hidden));
        });
    });
    layout.cancel = PageKit::Cancel();
    // The body is filled only after the popup has opened; if opening fails, sort->Create is
    // skipped.
    if (!PageKit::OpenBody("表示切替", body, std::move(layout))) return;
    sort->Create(&sortParam);
}

// Returns null for a card without an entry. The pointer leads into byeList and must not be kept
// across a change of the list's size.
CardListController::ByeCard* CardListController::FindBye(int cardId) {
    for (auto& bye : byeList)
        if (bye.cardId == cardId) return &bye;
    return nullptr;
}

// Turns one card's choice on or off and keeps the chosen cards numbered from 1 to byeTotalCount
// without gaps. SetByeAction gets the present total and may refuse, in which case byeList and the
// total stay as they are.
void CardListController::CellViewSelected(CardItem& cell) {
    removeCount = 0;
    if (!cell.SetByeAction(byeTotalCount)) return;
    ByeCard entry{cell.CardID(), cell.byeCount, cell.isOn};
    int change = 0;
    if (cell.isOn) {
        // The new card takes the next number: with two already chosen it becomes 3.
        cell.SetByeCount(byeTotalCount + 1);
        entry.count = byeTotalCount + 1;
        change = 1;
    } else {
        // Closes the gap in the numbering. With 1, 2, 3 and 4 chosen, taking back 2 turns 3 into 2
        // and 4 into 3, while 1 stays.
        removeCount = cell.byeCount;
        for (auto& bye : byeList)
            if (bye.count > removeCount) --bye.count;
        // Cells on show hold their own copy of the number, so those still chosen are given the new
        // one from byeList.
        if (auto* list = scroller.Get()) {
            for (auto* shown : list->GetGameObject()->GetComponentsInChildren<CardItem>()) {
                if (!shown->active) continue;
                if (const auto* bye = FindBye(shown->CardID()); bye && bye->isOn)
                    shown->SetByeCount(bye->count);
            }
        }
        entry.count = 0;
        entry.isOn = false;
        change = -1;
    }
    // The tapped card's entry is replaced after the renumbering, which does not touch it because
    // its count is not above removeCount.
    if (auto* bye = FindBye(entry.cardId)) *bye = entry;
    byeTotalCount += change;
    SetByeHint();
}

// Lets button and hint follow the total, so it must run after byeTotalCount has changed.
void CardListController::SetByeHint() {
    auto* button = AllByeButton.Get();
    if (byeTotalCount > 0) {
        if (button) button->SetEnable(true);
        SetHint("お別れ選択カード枚数：" + std::to_string(byeTotalCount));
    } else {
        if (button) button->SetEnable(false);
        SetHint(HINT_BYE_NONE);
    }
}

std::vector<std::shared_ptr<Card>> CardListController::ChosenCards() const {
    std::vector<std::shared_ptr<Card>> chosen;
    for (const auto& bye : byeList) {
        // Ids are matched against the cards held now; one that is no longer held yields nothing.
        // Callers who need the chosen cards must ask before the user's data is updated.
        if (!bye.isOn) continue;
        for (const auto& card : HeldCards())
            if (card->id == bye.cardId) chosen.push_back(card);
    }
    return chosen;
}

void CardListController::ShowAllByePopup() {
    // Rebuilt on each opening, so rarity-3 cards from an earlier choice do not ask for a second
    // confirmation.
    rarityInfoList = {};
    // Every chosen card, also those the filters hide: the request names them all, so the player
    // sees them all before anything is parted with.
    const auto chosen = ChosenCards();
    if (chosen.empty()) return;
    for (const auto& card : chosen)
        if (card->Master().rarity == 3)
            rarityInfoList.Add(card->masterId, "[" + card->NickName() + "]" + card->Name());
    if (ByePopup.empty() || !Engine::Templates::Contains(ByePopup)) return;
    auto* body = Engine::Instantiate(ByePopup);
    auto* view = body ? body->GetComponent<CardGoodByeController>() : nullptr;
    if (!view) return;
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    Engine::ObjectRef<CardListController> self(this);
    layout.ok = PageKit::Ok([self] {
        if (auto* live = self.Get()) live->CheckAllBye();
    });
    // This popup stays open beneath the rarity confirmation and is closed by AllBye through
    // byePopup. Cancelling the second popup thus leaves the first standing.
    layout.ok->keepOpen = true;
    layout.cancel = PageKit::Cancel();
    byePopup = PageKit::OpenBody(BYE_TITLE, body, std::move(layout));
    // false selects the confirmation; CompletedPopup passes true for the result.
    view->Create(chosen, false);
}

// Without a rarity-3 card among the chosen ones the farewell goes ahead at once. Otherwise a
// second confirmation has to be accepted, and if its body cannot be made nothing is sent.
void CardListController::CheckAllBye() {
    if (rarityInfoList.Empty()) {
        AllBye();
        return;
    }
    if (ByeCompletedPopup.empty() || !Engine::Templates::Contains(ByeCompletedPopup)) return;
    auto* body = Engine::Instantiate(ByeCompletedPopup);
    auto* view = body ? body->GetComponent<CardByeRarityConfirmPopup>() : nullptr;
    if (!view) return;
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    Engine::ObjectRef<CardListController> self(this);
    layout.ok = PageKit::Ok([self] {
        if (auto* live = self.Get()) live->AllBye();
    });
    layout.cancel = PageKit::Cancel();
    if (PageKit::OpenBody(BYE_TITLE, body, std::move(layout))) view->Create(rarityInfoList);
}

void CardListController::AllBye() {
    // ref may be empty or the popup already gone; the ids come from byeList, so closing it loses
    // no choice.
    if (auto* popup = byePopup.Get()) popup->Close();
    std::vector<int> ids;
    for (const auto& bye : byeList)
        if (bye.isOn) ids.push_back(bye.cardId);
    if (ids.empty()) return;
    // The ids move into the coroutine, so what is sent and later erased does not depend on changes
    // to byeList during the wait.
    StartCoroutine(ByeByeApi(Engine::ObjectRef<CardListController>(this), std::move(ids)));
}

// Static, with its parameters taken by value, because the page may be destroyed while the answer
// is awaited. They live in the coroutine's frame, and the page is reached through `self` alone.
Engine::Routine CardListController::ByeByeApi(Engine::ObjectRef<CardListController> self,
                                              std::vector<int> ids) {
    auto created = AppliAPIManager::CreateRequest<API::CardByeRequest>();
    if (!created.Ok()) co_return;
    auto request = created.Value();
    request->SetData({ids});
    auto done = std::make_shared<bool>(false);
    // No error callback: the app-wide error popup offers the resend, and only its success goes on.
    request->Send(
        [self, done](const API::CardByeResponse& response) {
            // Must come before UpdateCard: CompletedPopup looks for the chosen cards among the
            // held ones, and the update can take them away.
            if (auto* live = self.Get()) live->CompletedPopup();
            // Does not depend on the page, so the user's cards and items are updated even if the
            // player has left it.
            if (LocalData::User && response.User) {
                LocalData::User->UpdateCard(response.User, nullptr);
                LocalData::User->UpdateItem(response.User);
            }
            (void)LocalData::Save();
            *done = true;
        },
        {});
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    // Looked up again after the wait; if the page is gone, only its own lists are left undone and
    // the user's data is already updated.
    auto* page = self.Get();
    if (!page) co_return;
    const std::set<int> gone(ids.begin(), ids.end());
    // Erasing from the present cardList keeps the order and filters of the remaining cards without
    // another sort. byeList loses the same ids, so both lists agree again.
    std::erase_if(page->cardList,
                  [&](const std::shared_ptr<Card>& card) { return gone.count(card->id) != 0; });
    std::erase_if(page->byeList, [&](const ByeCard& bye) { return gone.count(bye.cardId) != 0; });
    page->SetCountText();
    page->byeTotalCount = 0;
    page->ReloadList();
    if (auto* button = page->AllByeButton.Get()) button->SetEnable(false);
    // The count went to zero with the parted cards: the hint says so.
    page->SetHint(HINT_BYE_NONE);
    ++page->_farewellsDone;
}

// Shows the result in the same kind of body as the confirmation. It relies on byeList and the
// user's cards still being as they were when the request was sent.
void CardListController::CompletedPopup() {
    const auto chosen = ChosenCards();
    if (chosen.empty() || ByePopup.empty() || !Engine::Templates::Contains(ByePopup)) return;
    auto* body = Engine::Instantiate(ByePopup);
    auto* view = body ? body->GetComponent<CardGoodByeController>() : nullptr;
    if (!view) return;
    PageKit::PopupLayout layout;
    layout.ok = PageKit::Ok();
    if (PageKit::OpenBody(BYE_TITLE, body, std::move(layout))) view->Create(chosen, true);
}

}  // namespace Page::CardTop
