#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "app/EnumList.h"
#include "scene/params/CardParam.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;

namespace Page::CardTop {

class CardItem;

// What a cell is built from.
struct CardItemData {
    SceneChangeParam::CardParam::DeckCard card;
    SceneChangeParam::CardParam::ViewType rootType = SceneChangeParam::CardParam::ViewType::LIST;
    int viewMode = 0;
    Zelvin::Game::EnumList::DeckType deckType = Zelvin::Game::EnumList::DeckType::PRACTICE;
    bool isDeck = false;
};

// The farewell choice of a cell (BYE mode).
using SelectedDelegate = std::function<void(CardItem& cell)>;

// The card cell of the card list and of the team editor's slots; its root carries the button and
// the card's medium picture.
class CardItem : public Engine::Copyable<CardItem, Platform::Scroller::CellView> {
public:
    using CardParam = SceneChangeParam::CardParam;
    using Action = std::function<void(std::shared_ptr<CardParam> param)>;
    static constexpr int BYE_LIMIT = 20;

    std::vector<Engine::ObjectRef<Engine::GameObject>> _lockList;
    std::vector<std::shared_ptr<Engine::Sprite>> _talentList;
    std::vector<std::shared_ptr<Engine::Sprite>> _checkList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _viewList;
    Engine::ObjectRef<Engine::Text> _name, _nickName, _level;
    Engine::ObjectRef<Engine::Text> _mental, _beauty, _vital, _potentialRate;
    Engine::ObjectRef<Engine::GameObject> _marrow;
    Engine::ObjectRef<Engine::GameObject> _isDeck;
    // The blocked overlay: a child image and a child text.
    Engine::ObjectRef<Engine::GameObject> _isCheck;
    Engine::ObjectRef<Engine::Image> _talent;
    // The farewell number badge, with a child text.
    Engine::ObjectRef<Engine::GameObject> _ByeCount;
    Engine::ObjectRef<Engine::Transform> _MarrowFrame;
    Engine::ObjectRef<Engine::GameObject> _CardMask;

    bool IsSelected = false;
    bool IsDeck = false;
    bool IsCheck = false;
    CardParam::ViewType rootType = CardParam::ViewType::LIST;
    CardParam::DeckCard card;
    SelectedDelegate selected;
    bool isOn = false;
    int byeCount = 0;

    [[nodiscard]] int CardID() const;
    void Create(const CardItemData& data, Action action);
    void ViewSwitch(int viewMode);
    void SetByeCount(int count);
    // Refused (false) when `total` cards are chosen already and this one is not; else flips the
    // choice and shows the badge exactly when chosen.
    bool SetByeAction(int total);
    void OnClick(const Action& action);
    void ShowCardDetailPopup();
    [[nodiscard]] float GetPerformance() const;
    [[nodiscard]] ButtonBase* Button() const;

private:
    void SetMarrow();

public:
    static constexpr auto REFS = Engine::Refs(
        &CardItem::_lockList, &CardItem::_viewList, &CardItem::_name, &CardItem::_nickName, &CardItem::_level,
        &CardItem::_mental, &CardItem::_beauty, &CardItem::_vital, &CardItem::_potentialRate,
        Engine::RunTime(&CardItem::_marrow), &CardItem::_isDeck, &CardItem::_isCheck, &CardItem::_talent,
        &CardItem::_ByeCount, &CardItem::_MarrowFrame, &CardItem::_CardMask);
};

}  // namespace Page::CardTop
