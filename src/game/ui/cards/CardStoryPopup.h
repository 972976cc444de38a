#pragma once

#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

namespace Components {

// A card popup body offering the card's story; its button asks before playing. No screen opens
// it yet.
class CardStoryPopup : public Engine::Copyable<CardStoryPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/cardstorypopup";

    Engine::ObjectRef<ButtonBase> storyButton;

    void OnClickStory();

    static constexpr auto REFS = Engine::Refs(&CardStoryPopup::storyButton);

protected:
    void Awake() override;
};

}  // namespace Components
