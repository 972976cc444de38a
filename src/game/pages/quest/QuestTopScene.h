#pragma once

#include <functional>
#include <memory>

#include "Core/Object.h"
#include "scene/SceneRoot.h"
#include "scene/params/QuestParam.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Components {
class CharacterConciergeView;
}
class ButtonBase;

namespace Page::Quest {

// The page "quest/top": the doors to the lessons, the rehearsal and the running story event, with
// the favourite character's line.
class QuestTopScene
    : public Engine::WithRefs<QuestTopScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::QuestParam>> {
public:
    Engine::ObjectRef<Engine::Transform> _characterConciergeArea;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergeTemplate;
    Engine::ObjectRef<ButtonBase> _lessonButton;
    Engine::ObjectRef<ButtonBase> _rehearsalButton;
    Engine::ObjectRef<ButtonBase> _eventButton;
    Engine::ObjectRef<Engine::GameObject> _eventLockObject;

    [[nodiscard]] ButtonBase* LessonButton() const { return _lessonButton.Get(); }
    [[nodiscard]] ButtonBase* RehearsalButton() const { return _rehearsalButton.Get(); }

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::QuestParam> param) override;
    // Builds the page; `callback` once the concierge panel is ready (its picture set or failed).
    void Initialize(std::function<void()> callback);

    void OnClickLesson();
    void OnClickRehearsal();
    void OnClickEvent();

private:
    void SetConcierge(std::function<void()> callback);

public:
    static constexpr auto REFS =
        Engine::Refs(&QuestTopScene::_characterConciergeArea, &QuestTopScene::_characterConciergeTemplate,
                     &QuestTopScene::_lessonButton, &QuestTopScene::_rehearsalButton,
                     &QuestTopScene::_eventButton, &QuestTopScene::_eventLockObject);
};

}  // namespace Page::Quest
