#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Page::CardTop {

// The automatic team's body: an attribute to draw from and a stat to order by, each a toggle
// group whose toggles sit in their list at the choice's index.
class RecommendedPopup : public Engine::Copyable<RecommendedPopup, Engine::Behaviour> {
public:
    using OnChoice = std::function<void(int attributeIndex, int statusIndex)>;

    std::vector<Engine::ObjectRef<Engine::Toggle>> AttributeCheckList;
    std::vector<Engine::ObjectRef<Engine::Toggle>> StatusCheckList;
    Engine::ObjectRef<Engine::ToggleGroup> AttirbuteGroup;
    Engine::ObjectRef<Engine::ToggleGroup> StatusGroup;

    // Calls back with the index of each group's first active toggle in its list (-1 for none).
    void TapList(const OnChoice& callback) const;

    static constexpr auto REFS =
        Engine::Refs(&RecommendedPopup::AttributeCheckList, &RecommendedPopup::StatusCheckList,
                     &RecommendedPopup::AttirbuteGroup, &RecommendedPopup::StatusGroup);
};

}  // namespace Page::CardTop
