#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::CardTop {

// One charm a potential cell costs: its icon with the number needed, and what is held.
class PotentialItemObj : public Engine::Copyable<PotentialItemObj, Engine::Behaviour> {
public:
    static constexpr float ICON_SCALE = 1.4f;

    Engine::ObjectRef<::Icon> Icon;
    Engine::ObjectRef<Engine::Transform> IconFrame;
    Engine::ObjectRef<Engine::Text> NeedCount;

    void Create(int refId, const std::string& text, int needCount);

    static constexpr auto REFS =
        Engine::Refs(&PotentialItemObj::Icon, &PotentialItemObj::IconFrame, &PotentialItemObj::NeedCount);
};

}  // namespace Page::CardTop
