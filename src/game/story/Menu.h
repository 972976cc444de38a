#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/StoryFixture.h"

namespace Engine {
class GameObject;
}

namespace Zelvin::Game::Story::Default {

// The buttons of the story menu; the auto and auto-stop buttons share one place.
class Menu : public Engine::WithRefs<Menu, StoryFixture> {
public:
    Engine::ObjectRef<Engine::GameObject> menuButton, skipButton, autoButton, autoStopButton, logButton,
        hideButton, settingButton;

    static constexpr auto REFS =
        Engine::Refs(&Menu::menuButton, &Menu::skipButton, &Menu::autoButton, &Menu::autoStopButton,
                     &Menu::logButton, &Menu::hideButton, Engine::Optional(&Menu::settingButton));
};

using AppMenu = Menu;

}  // namespace Zelvin::Game::Story::Default
