/*
 * Declares the page through which the player's cards are sorted, picked or parted with. As the
 * scroller's data source it serves rows from cardList; as a scene root it receives a CardParam,
 * and when it leaves it can pass one on to the next page. The object references are filled by the
 * page's template, while lists and choices are set up by Create and changed by taps. byeList,
 * byeTotalCount and the cells on show share the farewell state and have to change together.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/CardSortParam.h"
#include "pages/cards/CardGoodByeController.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/CardParam.h"

namespace Engine {
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class TabButton;
}
class ButtonBase;
class Card;
class Deck;
class Popup;

namespace Page::CardTop {

class CardItem;

// The card list "cardlist": browse (LIST), pick a card for a team slot (DECK_LIST) or choose
// cards to part with (BYE), in the saved order and filters.
class CardListController
    : public Engine::WithRefs<CardListController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::CardParam>>,
      public Platform::Scroller::IScrollerDataSource,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneOutAnimationBeginEventHandler {
public:
    using CardParam = SceneChangeParam::CardParam;
    using ViewType = CardParam::ViewType;
    // Size of one row in the scroller; the template's cell is 136 high and fits inside it.
    static constexpr float CELL_SIZE = 140.0f;
    // Equals the number of views the cell template builds. ViewChange wraps around at this value,
    // so the two must change together.
    static constexpr int VIEW_VARIANTS = 3;

    // One held card's farewell choice, in the order of the player's card list.
    struct ByeCard {
        int cardId = 0;
        // Place in the order of choosing, from 1; 0 while the card is not chosen.
        int count = 0;
        bool isOn = false;
    };

    // A template name and not an object: OnClickSortPopup makes a new body from it each time.
    std::string CardSortPopup;
    Engine::ObjectRef<Engine::Text> TipText;
    Engine::ObjectRef<ButtonBase> CardSortList;
    Engine::ObjectRef<Engine::Text> isSortText, sortTitle, UserCardInfo;
    Engine::ObjectRef<Engine::Toggle> CardOrdrList;
    Engine::ObjectRef<ButtonBase> AllByeButton;
    Engine::ObjectRef<Engine::Transform> tabButtonArea;
    Engine::ObjectRef<Components::TabButton> tabButtonPrefab;
    // Template names. ByePopup serves both the first confirmation and the result;
    // ByeCompletedPopup is the rarity-3 confirmation, shown before anything is sent.
    std::string ByePopup, ByeCompletedPopup;
    Engine::ObjectRef<Engine::GameObject> SDMask;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<CardItem> cellViewPrefab;

    // Index 0 is the list tab and index 1 the farewell tab.
    std::vector<Engine::ObjectRef<Components::TabButton>> menuButtonLList;
    ViewType viewType = ViewType::LIST;
    // The rows on show, sorted and filtered. It may lack held cards that byeList still contains.
    std::vector<std::shared_ptr<Card>> cardList;
    std::vector<ByeCard> byeList;
    // Ids of the held cards that are in the edited team, filled in the picking mode only.
    std::vector<int> inDeckList;
    std::vector<std::shared_ptr<Deck>> deckList;
    std::map<int, std::vector<std::shared_ptr<Deck>>> userrDeckList;
    int deckType = 0;
    std::shared_ptr<Deck> deck;
    // The team slot being filled; its card is null for an empty slot.
    CardParam::DeckCard selectCard;
    float scrollPosition = 0.0f;
    // The pick meant for the team page; null until a card is chosen in the picking mode.
    std::shared_ptr<CardParam> _param;
    bool isASC = false;
    CardSortParam sortParam;
    int cardViewType = 0;
    // Number of chosen cards, which is also the highest count given out.
    int byeTotalCount = 0;
    // The number given up by the latest card taken back; each tap resets it to 0 first.
    int removeCount = 0;
    RarityInfoList rarityInfoList;
    // The first confirmation, kept so that AllBye can close it.
    Engine::ObjectRef<Popup> byePopup;

    using PrefabSceneRoot<CardParam>::Create;
    void Create(std::shared_ptr<CardParam> param) override;

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    void SelectAction(std::shared_ptr<CardParam> param);
    void ViewChange();
    void ShowAddCardCountPopup();
    void TapCardListPage();
    void TapCardByePage();
    void OnOutAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;

    void SortList(CardOrdrType order, std::vector<CardSortParam::Filter> hidden);
    void ChangeOrder(bool isOn);
    void OnClickSortPopup();

    void CellViewSelected(CardItem& cell);
    void ShowAllByePopup();
    void CheckAllBye();
    void AllBye();
    void CompletedPopup();

    // The chosen cards, in the order of the player's card list (shown or filtered out).
    [[nodiscard]] std::vector<std::shared_ptr<Card>> ChosenCards() const;
    // Farewells sent and answered.
    [[nodiscard]] int FarewellsDone() const { return _farewellsDone; }

private:
    void SetMenuButton();
    void CreateTabs();
    void ReloadList();
    void SetCountText();
    void SetHint(const std::string& text);
    void SetByeHint();
    void FinishLoading();
    void DownloadImages();
    ByeCard* FindBye(int cardId);
    static Engine::Routine ByeByeApi(Engine::ObjectRef<CardListController> self, std::vector<int> ids);
    bool _loadingDone = false;
    int _farewellsDone = 0;

public:
    // SDMask may be absent. The tab buttons and the popup come into being while the page runs, so
    // the template does not supply them.
    static constexpr auto REFS = Engine::Refs(
        &CardListController::TipText, &CardListController::CardSortList, &CardListController::isSortText,
        &CardListController::sortTitle, &CardListController::UserCardInfo, &CardListController::CardOrdrList,
        &CardListController::AllByeButton, &CardListController::tabButtonArea,
        &CardListController::tabButtonPrefab, Engine::Optional(&CardListController::SDMask),
        &CardListController::scroller, &CardListController::cellViewPrefab,
        Engine::RunTime(&CardListController::menuButtonLList),
        Engine::RunTime(&CardListController::byePopup));
};

}  // namespace Page::CardTop
