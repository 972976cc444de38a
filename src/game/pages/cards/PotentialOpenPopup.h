#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/PotentialPiece.h"
#include "pages/cards/PotentialAction.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class Card;

namespace Page::CardTop {

class PotentialAttributeObj;
class PotentialItemObj;

// The gain rows of a cell under `top`: three for an "all" cell, one for a stat cell, the reward
// row for the reward cell (chosen by the cell's type).
void AddGainRows(Engine::Transform* top, const Engine::ObjectRef<PotentialAttributeObj>& multiple,
                 const Engine::ObjectRef<PotentialAttributeObj>& single, const Logic::PotentialPiece& mass,
                 Card& card);

// The cell popup "ポテンシャル特訓": what the cell gives and costs, why it cannot open, and the
// diamond way.
class PotentialOpenPopup : public Engine::Copyable<PotentialOpenPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Transform> Top, Middle;
    Engine::ObjectRef<PotentialAttributeObj> TopAttribute, TopAttributeSingle;
    Engine::ObjectRef<PotentialItemObj> ItemFrame;
    Engine::ObjectRef<ButtonBase> diaButton;
    Engine::ObjectRef<Engine::Text> WarningText;
    Engine::ObjectRef<Engine::GameObject> JewelWarningText;
    std::string DiaPopup;
    PotentialPopupAction tapAction;
    Logic::PotentialPiece mass{};
    std::shared_ptr<Card> card;
    bool canNotOpen = false;
    bool notEnuffJewel = false;
    bool isNotEnuffDiamond = false;
    std::vector<std::string> errList;
    // The popup's OK ("チャームで特訓", its second button), set by the block.
    Engine::ObjectRef<ButtonBase> okButton;

    void Create(const Logic::PotentialPiece& cell, std::shared_ptr<Card> target);
    void TapAction(const std::function<void(Logic::PotentialPiece)>& action);
    void TapDiaButton();
    void UserDia();
    void OnClickTerms();

    static constexpr auto REFS =
        Engine::Refs(&PotentialOpenPopup::Top, &PotentialOpenPopup::Middle, &PotentialOpenPopup::TopAttribute,
                     &PotentialOpenPopup::TopAttributeSingle, &PotentialOpenPopup::ItemFrame,
                     &PotentialOpenPopup::diaButton, &PotentialOpenPopup::WarningText,
                     &PotentialOpenPopup::JewelWarningText, Engine::RunTime(&PotentialOpenPopup::okButton));
};

}  // namespace Page::CardTop
