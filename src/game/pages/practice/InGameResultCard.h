#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class Transform;
}
class ButtonBase;
class InGameResultCardListItem;

// The card step: a row per card of the practice team, in team order. A tap skips every row to
// its end; the tap after that goes on.
class InGameResultCard : public Engine::Copyable<InGameResultCard, Engine::Behaviour>,
                         public Common::Queue::IQueueObject {
public:
    Engine::ObjectRef<Engine::Transform> _cardList;
    Engine::ObjectRef<InGameResultCardListItem> _cardItemTemplate;
    Engine::ObjectRef<ButtonBase> _touchButton;
    std::vector<Engine::ObjectRef<InGameResultCardListItem>> _cardItemList;
    Callback _callback;
    bool _completeAll = false;

    void Excute(Callback callback) override;
    void Skip();
    void OnTouch();

    static constexpr auto REFS =
        Engine::Refs(&InGameResultCard::_cardList, &InGameResultCard::_cardItemTemplate,
                     &InGameResultCard::_touchButton, Engine::RunTime(&InGameResultCard::_cardItemList));

protected:
    void Update() override;

private:
    bool _waiting = false;
    int _rowCount = 0;
    int _rowTotal = 0;
};
