/*
 * Fills one card cell and turns taps on it into page parameters or farewell choices. Create is the
 * entry point: it stores the card and the mode, draws texts, locks and overlays, binds the button
 * according to rootType, and ends by loading the small figure through SetMarrow. Picture and
 * figure arrive later, so those paths hold an ObjectRef to the cell and check it again before use.
 * In BYE mode a tap goes to the selected delegate; in the other modes bound here it goes through
 * OnClick to the given action.
 */
#include "pages/cards/CardItem.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Routine.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/MarrowGenerator.h"
#include "model/BitFlgMng.h"
#include "model/Card.h"
#include "ui/ButtonBase.h"

namespace Page::CardTop {
namespace {

using LockType = Zelvin::Game::EnumList::LockType;
using ViewType = SceneChangeParam::CardParam::ViewType;

constexpr const char* MARROW_SHADER = "Custom/Marrow";
constexpr const char* MARROW_MOTION = "12_wait_1";

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void Show(const Engine::ObjectRef<Engine::GameObject>& go, bool shown) {
    if (auto* live = go.Get()) live->SetActive(shown);
}

bool Holds(const std::vector<LockType>& locks, LockType type) {
    for (auto lock : locks)
        if (lock == type) return true;
    return false;
}

// The medium picture goes on at the end of the frame, once the cell is placed.
Engine::Routine SetPictureAtEndOfFrame(Engine::ObjectRef<CardItem> self, std::string imageId) {
    co_await Engine::WaitForEndOfFrame{};
    // The cell may have been destroyed during the wait, so the reference is resolved only now.
    auto* cell = self.Get();
    if (!cell) co_return;
    if (auto* image = cell->GetGameObject()->GetComponent<Engine::Image>())
        AC::SetSprite(AC::SpriteType::CardM, imageId, image);
}

}  // namespace

// Returns 0 for a cell without a card.
int CardItem::CardID() const {
    return card.card ? card.card->id : 0;
}

ButtonBase* CardItem::Button() const {
    return GetGameObject()->GetComponent<ButtonBase>();
}

// IsSelected, IsDeck and IsCheck are read here but not set, so the caller must set them first.
// Without a card only the long tap is bound and the rest of the cell keeps its earlier look.
void CardItem::Create(const CardItemData& data, Action action) {
    card = data.card;
    rootType = data.rootType;
    auto* button = Button();
    Engine::ObjectRef<CardItem> self(this);
    if (button) {
        // A cell can be created again for another card; without this removal each pass would add
        // one more listener and a long tap would open several popups.
        button->onLongTap.RemoveAllListeners();
        button->onLongTap.AddListener([self] {
            if (auto* live = self.Get()) live->ShowCardDetailPopup();
        });
    }
    Card* shown = card.card.get();
    if (!shown) return;
    StartCoroutine(SetPictureAtEndOfFrame(self, shown->CardImageId()));

    const int talent = shown->talent;
    if (auto* image = _talent.Get()) {
        image->GetGameObject()->SetActive(talent >= 1);
        // Talents count from 1 and the sprites from 0, so talent 3 uses _talentList[2]. A talent
        // beyond the list shows the image with the sprite it already has.
        if (talent >= 1 && talent <= static_cast<int>(_talentList.size()))
            image->SetSprite(_talentList[talent - 1]);
    }
    SetText(_name, shown->Name());
    SetText(_nickName, "【" + shown->Series() + "】");
    SetText(_level, "Lv." + std::to_string(shown->Level()));
    SetText(_mental, std::to_string(shown->Mentality()));
    SetText(_beauty, std::to_string(shown->Beauty()));
    SetText(_vital, std::to_string(shown->Vitality()));
    SetText(_potentialRate, std::to_string(BitFlgMng::GetPotentialOpenRate(*shown)) + "%");

    const auto locks = shown->GetLockInfo();
    // All marks are hidden first, so none remains from an earlier card. Mark 0 stands for a SELF
    // lock in any mode; mark 1 for a DECK lock, shown in BYE mode only.
    for (auto& mark : _lockList)
        Show(mark, false);
    if (!_lockList.empty()) Show(_lockList[0], Holds(locks, LockType::SELF));
    if (rootType == ViewType::BYE && _lockList.size() > 1) Show(_lockList[1], Holds(locks, LockType::DECK));

    ViewSwitch(data.viewMode);

    // Outside QUEST and BYE the farewell state is reset. In BYE mode isOn and byeCount survive
    // this call and are drawn again further down, so a reused cell needs the values of its new
    // card beforehand. QUEST cells get no click listener here.
    if (rootType != ViewType::QUEST && rootType != ViewType::BYE) {
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, action] {
                if (auto* live = self.Get()) live->OnClick(action);
            });
        }
        Show(_ByeCount, false);
        isOn = false;
        byeCount = 0;
    }

    Show(_isCheck, IsCheck);
    Show(_isDeck, IsDeck);
    if (button) button->SetEnable(!IsCheck);
    if (auto* overlay = _isCheck.Get()) {
        if (auto* image = overlay->GetComponentInChildren<Engine::Image>()) {
            // Sprite 1 marks the selected card, sprite 0 a card blocked for another reason; the
            // text below follows the same split.
            const std::size_t which = IsSelected ? 1 : 0;
            if (which < _checkList.size()) image->SetSprite(_checkList[which]);
        }
        if (auto* text = overlay->GetComponentInChildren<Engine::Text>(true))
            text->SetText(IsSelected ? "選択中の\nカードです" : "同じカードは\n編成できません");
    }

    if (rootType == ViewType::BYE) {
        Show(_ByeCount, isOn);
        SetByeCount(byeCount);
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self] {
                auto* live = self.Get();
                if (!live || !live->selected) return;
                // The delegate is copied before the call, so it stays alive even if the callee
                // replaces the cell's selected member.
                auto chosen = live->selected;
                chosen(*live);
            });
            // In BYE mode this overrides the IsCheck state set above: any lock, not just the two
            // with marks, disables the button.
            button->SetEnable(locks.empty());
        }
    }
    // The mask mirrors the button's final state, so it must come after both SetEnable calls. A
    // cell without a button shows no mask.
    Show(_CardMask, button && !button->IsEnable());
    SetMarrow();
}

// An existing figure is initialised again for the new character instead of being replaced.
// Otherwise one is loaded into _MarrowFrame, and the callback keeps it only if the cell is still
// alive and has no figure yet.
void CardItem::SetMarrow() {
    const Card* shown = card.card.get();
    if (!shown) return;
    const auto& master = card.card->Master();
    if (auto* figure = _marrow.Get()) {
        if (auto* generator = figure->GetComponent<::MarrowGenerator>()) {
            generator->Initialize(master.charaId, 1, master.sdTextureId, AC::QuestType::MAIN, MARROW_SHADER,
                                  {});
            figure->SetName(std::to_string(master.charaId));
        }
        return;
    }
    auto* frame = _MarrowFrame.Get();
    if (!frame) return;
    Engine::ObjectRef<CardItem> self(this);
    const int charaId = master.charaId;
    AC::ShowSdCharaSprite(*shown, frame, MARROW_SHADER, MARROW_MOTION,
                          [self, charaId](Engine::GameObject* figure) {
                              auto* live = self.Get();
                              if (!figure) return;
                              figure->SetName(std::to_string(charaId));
                              // A cell recycled while its figure loaded keeps the first one only.
                              if (!live || live->_marrow.Get()) {
                                  Engine::Object::Destroy(figure);
                                  return;
                              }
                              live->_marrow = figure;
                          });
}

// Shows the view whose index equals viewMode; a value outside the list hides all of them.
void CardItem::ViewSwitch(int viewMode) {
    for (std::size_t i = 0; i < _viewList.size(); ++i)
        Show(_viewList[i], static_cast<int>(i) == viewMode);
}

// Changes the stored number and the badge text, not the badge's visibility, which follows isOn.
void CardItem::SetByeCount(int count) {
    byeCount = count;
    if (auto* badge = _ByeCount.Get())
        if (auto* text = badge->GetComponentInChildren<Engine::Text>(true))
            text->SetText(std::to_string(count));
}

bool CardItem::SetByeAction(int total) {
    // The limit stops new choices only: at a total of 20 an unchosen cell is refused, while a
    // chosen one can still be released.
    if (total >= BYE_LIMIT && !isOn) return false;
    isOn = !isOn;
    Show(_ByeCount, isOn);
    return true;
}

// The mode decides the target page: DECK_LIST leads to DECK, DECK to DECK_LIST, and LIST to
// DETAIL. Other modes still call the action, with a parameter left at its defaults.
void CardItem::OnClick(const Action& action) {
    auto param = std::make_shared<CardParam>();
    switch (rootType) {
        case ViewType::DECK_LIST:
            param->PageType = ViewType::DECK;
            param->TargetCard = {0, card.card};
            // Exchange mode is asked for only when the tapped card is in the deck and isn't the
            // selected one.
            param->ExchageMode =
                IsDeck && !IsSelected ? CardParam::ExchageType::EXC : CardParam::ExchageType::NONE;
            break;
        case ViewType::DECK:
            param->PageType = ViewType::DECK_LIST;
            param->SelectCard = card;
            break;
        case ViewType::LIST:
            param->PageType = ViewType::DETAIL;
            param->Card = card.card;
            break;
        default:
            break;
    }
    if (action) action(param);
}

void CardItem::ShowCardDetailPopup() {
    AC::ShowCardDetailPopup(card.card, nullptr);
}

float CardItem::GetPerformance() const {
    return card.card ? card.card->TotalPerformance() : 0.0f;
}

}  // namespace Page::CardTop
