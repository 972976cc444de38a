#pragma once

#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Engine

// Page dots under a pager: one dot per page, the current one drawn with the active picture.
class SliderDot : public Engine::Copyable<SliderDot, Engine::Behaviour> {
public:
    // A hidden dot object with an Image; copied once per dot under this object.
    Engine::ObjectRef<Engine::GameObject> dotTemplate;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> inactiveSprite;

    // Replaces the dots by `count` new ones and highlights the first.
    void Initialize(int count);
    // Gives dot `index` the active picture and every other the inactive one; an index without a dot
    // changes nothing.
    void Active(int index);

    [[nodiscard]] int Count() const { return static_cast<int>(_dots.size()); }
    [[nodiscard]] int ActiveIndex() const { return _active; }

private:
    std::vector<Engine::ObjectRef<Engine::Image>> _dots;
    int _active = -1;

public:
    static constexpr auto REFS = Engine::Refs(&SliderDot::dotTemplate);
};
