#pragma once

#include <functional>
#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "pages/practice/InGameResultGauge.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class CardExpGauge;
}
class Card;

// One card of the team on the result: its picture, level, the experience it gained and its
// gauge, level by level.
class InGameResultCardListItem : public Engine::Copyable<InGameResultCardListItem, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    Engine::ObjectRef<Engine::Image> _cardImage;
    Engine::ObjectRef<Engine::Text> _levelText;
    Engine::ObjectRef<Engine::Text> _giveExpText;
    Engine::ObjectRef<Components::CardExpGauge> _gaugeTemplate;
    Engine::ObjectRef<Engine::Transform> _gaugeWrapper;
    Engine::ObjectRef<Components::CardExpGauge> _cardExpGauge;
    std::shared_ptr<Card> _newCard;
    std::shared_ptr<Card> _oldCard;
    Callback _callback;
    bool _completeAll = false;

    // `after` is the card after the play; `callback` each time the row reaches its end (a skip
    // after the end calls it again).
    void Initialize(std::shared_ptr<Card> after, Callback callback);
    void LevelUp();
    void Skip();

    static constexpr auto REFS = Engine::Refs(
        &InGameResultCardListItem::_cardImage, &InGameResultCardListItem::_levelText,
        &InGameResultCardListItem::_giveExpText, &InGameResultCardListItem::_gaugeTemplate,
        &InGameResultCardListItem::_gaugeWrapper, Engine::RunTime(&InGameResultCardListItem::_cardExpGauge));

private:
    void ShowWorking();
    void Finish();

    InGameResult::LevelGauge _gauge;
};
