#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Components {

// The concierge panel: one character's picture with a name and a line.
class CharacterConciergeView : public Engine::Copyable<CharacterConciergeView, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> _charaImage;
    Engine::ObjectRef<Engine::Text> _charaNameText;
    Engine::ObjectRef<Engine::Text> _serifText;

    // `onImageSet` runs once the picture is set (at once for the name "0" or none); `onImageFailed`
    // when its bundle does not load.
    void SetData(const std::string& name, const std::string& serif, const std::string& imageName,
                 std::function<void()> onImageSet, std::function<void()> onImageFailed = {});

    static constexpr auto REFS =
        Engine::Refs(&CharacterConciergeView::_charaImage, &CharacterConciergeView::_charaNameText,
                     &CharacterConciergeView::_serifText);
};

}  // namespace Components
