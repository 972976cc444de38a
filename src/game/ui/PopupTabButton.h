#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Image.h"
#include "UI/Text.h"

class PopupTab;

namespace Components {

// One tab of a tabbed popup: its title and position; a click reports the position to the popup.
class PopupTabButton : public Engine::Copyable<PopupTabButton, Engine::Behaviour> {
public:
    Engine::ObjectRef<PopupTab> popupTab;
    Engine::ObjectRef<Engine::Text> title;
    int index = 0;

    void Initialize(const std::string& _title, int _index);
    [[nodiscard]] int Index() const { return index; }
    void OnClickTabButton();

protected:
    // The tab's press button reports the click here.
    void Awake() override;

public:
    static constexpr auto REFS =
        Engine::Refs(Engine::RunTime(&PopupTabButton::popupTab), &PopupTabButton::title);
};

}  // namespace Components
