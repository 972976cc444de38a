#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class TemplateAsset;
}  // namespace Engine

// The boot scene's root: runs the start-up sequence, then opens the title page.
class AppliInitializer : public Zelvin::Game::Scene::BootSceneRoot {
public:
    static constexpr const char* TOP_PAGE = "page/top/Prefabs/MainContent";
    // The title page; none leaves the boot scene as it is.
    std::shared_ptr<const Engine::TemplateAsset> topPrefab;

    // The splash of the boot scene, "StartUpAnimation": it covers the screen until the first title
    // page plays it out ("Show") and it hides itself.
    static Engine::GameObject* AddStartUpAnimation();

protected:
    void Start() override;
};

// Starts the local-notification service for the boot scene.
class AppliNotification : public Engine::Behaviour {
protected:
    void Start() override;
};
