#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace Components {

// A label button with two looks: default and active (its own material and a shown image).
class MemoryButton : public Engine::Copyable<MemoryButton, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _text;
    Engine::ObjectRef<Engine::GameObject> _activeImage;
    std::shared_ptr<Engine::Material> _activeMaterial;
    std::shared_ptr<Engine::Material> _defaultMaterial;

    void Initialize();
    void Active();
    void Deactive();
    [[nodiscard]] bool IsActiveLook() const { return _isActive; }

private:
    bool _isActive = false;

public:
    static constexpr auto REFS = Engine::Refs(&MemoryButton::_text, &MemoryButton::_activeImage);
};

}  // namespace Components
