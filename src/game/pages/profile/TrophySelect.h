#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Components {
class TrophyIcon;
}

namespace Page::Profile {

// One slot of the title page (main or sub): its title and whether it is the slot being edited.
class TrophySelect : public Engine::Copyable<TrophySelect, Engine::Behaviour> {
public:
    using Action = std::function<void(bool)>;

    Engine::ObjectRef<Engine::Transform> parentTrans;
    Engine::ObjectRef<Engine::GameObject> selectedImage;
    Engine::ObjectRef<Components::TrophyIcon> trophyIcon;
    Action action;
    bool isSelected = false;
    Engine::ObjectRef<Components::TrophyIcon> icon;

    void Create(int id, Action act);
    void SetSelect();
    void NotSelect();
    void Init();
    void SetImage(int id);

    static constexpr auto REFS =
        Engine::Refs(&TrophySelect::parentTrans, &TrophySelect::selectedImage, &TrophySelect::trophyIcon,
                     Engine::RunTime(&TrophySelect::icon));
};

}  // namespace Page::Profile
