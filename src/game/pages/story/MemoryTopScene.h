#pragma once

#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/SceneRoot.h"

namespace Engine {
class Transform;
}
namespace Components {
class CharacterConciergeView;
}
class ButtonBase;

namespace Page::MemoryTopScene {

// The page "memory_top": the favourite character's line and the ways to everything the player
// can look back on: the roster, the main story, the event and the campaign stories.
class MemoryTopScene : public Engine::WithRefs<MemoryTopScene, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    static constexpr const char* TITLE = "思い出";

    Engine::ObjectRef<ButtonBase> _characterClickable;
    Engine::ObjectRef<ButtonBase> _gallanMemoryButton;
    Engine::ObjectRef<ButtonBase> _mainStoryButton;
    Engine::ObjectRef<ButtonBase> _eventStoryButton;
    Engine::ObjectRef<ButtonBase> _campaignStoryButton;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergePrefab;
    Engine::ObjectRef<Engine::Transform> _characterConciergeArea;

    using PrefabSceneRoot::Create;
    void Create() override;
    void SetConcierge();

    void OnClickGallanMemory();
    void OnClickMainStory();
    void OnClickEventStory();
    void OnClickCampaignStory();

protected:
    void OnDestroy() override;

public:
    static constexpr auto REFS =
        Engine::Refs(&MemoryTopScene::_characterClickable, &MemoryTopScene::_gallanMemoryButton,
                     &MemoryTopScene::_mainStoryButton, &MemoryTopScene::_eventStoryButton,
                     &MemoryTopScene::_campaignStoryButton, &MemoryTopScene::_characterConciergePrefab,
                     &MemoryTopScene::_characterConciergeArea);
};

}  // namespace Page::MemoryTopScene
