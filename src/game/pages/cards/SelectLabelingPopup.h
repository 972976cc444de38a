#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Page::CardTop {

// The label popup's body: three toggles named "1", "2", "3" (心, 美, 体) and the two lines that
// tell what the chosen label does.
class SelectLabelingPopup : public Engine::Copyable<SelectLabelingPopup, Engine::Behaviour> {
public:
    using OnSelect = std::function<void(int attribute)>;

    Engine::ObjectRef<Engine::Text> ContentText1;
    Engine::ObjectRef<Engine::Text> ContentText2;
    Engine::ObjectRef<Engine::ToggleGroup> SelectLabel;
    std::vector<Engine::ObjectRef<Engine::Toggle>> SelectToggleList;
    Engine::ObjectRef<Engine::Toggle> selectedAttribute;

    void OnChangeValue();
    void SelectAttribute(const OnSelect& callback) const;
    // The label of a toggle: its object's name read as a number; 0 when it reads as none.
    [[nodiscard]] static int AttributeOf(const Engine::Toggle* toggle);
    // The two lines for a label 1..3; empty for any other.
    [[nodiscard]] static std::pair<std::string, std::string> ContentTexts(int attribute);

    static constexpr auto REFS =
        Engine::Refs(&SelectLabelingPopup::ContentText1, &SelectLabelingPopup::ContentText2,
                     &SelectLabelingPopup::SelectLabel, &SelectLabelingPopup::SelectToggleList,
                     Engine::RunTime(&SelectLabelingPopup::selectedAttribute));
};

}  // namespace Page::CardTop
