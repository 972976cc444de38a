/*
 * Declares the body shown for paying with diamonds, whose single Create call fills every label
 * from a cell and a card.
 */
#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/PotentialPiece.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
class Card;

namespace Page::CardTop {

class PotentialAttributeObj;

// The diamond way of a potential cell: the price, the balance before and after, or the shortfall.
class PotentialDiaCostPopup : public Engine::Copyable<PotentialDiaCostPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Transform> Top;
    Engine::ObjectRef<PotentialAttributeObj> TopAttribute, TopAttributeSingle;
    Engine::ObjectRef<Engine::GameObject> ArrowImg;
    // UserDiaNum and AfterDiaNum are hidden when the balance is too small, and NotEnuffDiaNum then
    // shows the balance instead.
    Engine::ObjectRef<Engine::Text> CostDiaNum, UserDiaNum, AfterDiaNum, NotEnuffDiaNum, WarningText;

    // Call once per copy: gain rows are added under Top and earlier ones are not removed.
    void Create(const Logic::PotentialPiece& mass, Card& card);

    static constexpr auto REFS =
        Engine::Refs(&PotentialDiaCostPopup::Top, &PotentialDiaCostPopup::TopAttribute,
                     &PotentialDiaCostPopup::TopAttributeSingle, &PotentialDiaCostPopup::ArrowImg,
                     &PotentialDiaCostPopup::CostDiaNum, &PotentialDiaCostPopup::UserDiaNum,
                     &PotentialDiaCostPopup::AfterDiaNum, &PotentialDiaCostPopup::NotEnuffDiaNum,
                     &PotentialDiaCostPopup::WarningText);
};

}  // namespace Page::CardTop
