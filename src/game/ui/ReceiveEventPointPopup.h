#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/EnumList.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

// The event points a play earned: the stage's base points, the special bonus on top, and the
// held total before the play and after it. Made from its template by the page that shows it;
// its close button runs the close action once and removes it.
class ReceiveEventPointPopup : public Engine::Copyable<ReceiveEventPointPopup, Engine::Behaviour> {
public:
    using Action = std::function<void()>;

    Engine::ObjectRef<Engine::Text> _basePointText;
    Engine::ObjectRef<Engine::Text> _bonusPointText;
    Engine::ObjectRef<Engine::Text> _beforePointText;
    Engine::ObjectRef<Engine::Text> _afterPointText;
    Engine::ObjectRef<ButtonBase> _closeButton;

    void SetData(int basePoint, int bonusPoint, int beforePoint, Action onClose,
                 Zelvin::Game::EnumList::QuestType questType);
    void Open();
    void Close();

    static constexpr auto REFS =
        Engine::Refs(&ReceiveEventPointPopup::_basePointText, &ReceiveEventPointPopup::_bonusPointText,
                     &ReceiveEventPointPopup::_beforePointText, &ReceiveEventPointPopup::_afterPointText,
                     &ReceiveEventPointPopup::_closeButton);

private:
    Action _onClose;
    Zelvin::Game::EnumList::QuestType _questType = Zelvin::Game::EnumList::QuestType::NONE;
};

namespace Components {
// The popup's template under `parent` (the four lines and OK), for the pages that show one.
ReceiveEventPointPopup* BuildReceiveEventPointPopup(Engine::GameObject& parent);
}  // namespace Components
