/*
 * Builds the first scene in code and registers it under its name. The root, two cameras and the
 * page canvas are made first, then the singletons that rely on them are called up. The order
 * matters: the navigator looks for the tagged content wrapper as it wakes.
 */
#include "scene/BootScene.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Scene.h"
#include "Core/Transform.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneRoot.h"
#include "scene/TransitionSceneAnimater.h"

namespace Zelvin::Game::Scene {

namespace {

// Both cameras share one position and size, so their pictures line up; only depth decides which is
// drawn later.
Engine::Camera* AddCamera(const char* name, const char* tag, int depth) {
    auto* go = Engine::GameObject::Create(name);
    go->SetTag(tag);
    go->GetTransform()->SetLocalPosition(Engine::Vector3{0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = BootScene::MAIN_CAMERA_SIZE;
    camera->depth = static_cast<float>(depth);
    return camera;
}

void Build(Engine::Scene& scene, const BootScene::RootAdder& addRoot) {
    (void)scene;
    auto* rootObject = Engine::GameObject::Create("BootSceneRoot");
    if (addRoot) {
        // The adder has full charge of the root component: when one is given, no plain
        // BootSceneRoot is added beside it.
        addRoot(*rootObject);
    } else {
        rootObject->AddComponent<BootSceneRoot>();
    }
    Engine::Camera* main = AddCamera("Main Camera", Engine::Camera::MAIN_CAMERA_TAG, 0);
    // Drawn over the main camera's picture, so it must not clear it.
    auto* popupCamera = AddCamera("PopupCamera", BootScene::POPUP_CAMERA_TAG, 1);
    popupCamera->clearFlags = Engine::CameraClearFlags::Depth;
    // It draws only the popup canvases given to it: world figures of the page (the play's stage)
    // belong to the main camera's picture, under the popups.
    popupCamera->cullingMask = 0;

    auto* canvasObject = Engine::GameObject::CreateUI("Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = main;
    canvasObject->AddComponent<Engine::CanvasScaler>();
    auto* wrapper = Engine::GameObject::CreateUI("ContentWrapper", canvasObject->GetTransform());
    // AppliSceneManager::Awake finds the wrapper by this tag and places pages under it.
    wrapper->SetTag(AppliSceneManager::CONTENT_WRAPPER_TAG);
    if (auto* rect = wrapper->GetTransform()->AsRect()) {
        // Anchors at opposite corners with no extra size make the wrapper fill the canvas at
        // whatever size it has.
        rect->SetAnchorMin(Engine::Vector2{0.0f, 0.0f});
        rect->SetAnchorMax(Engine::Vector2{1.0f, 1.0f});
        rect->SetSizeDelta(Engine::Vector2{0.0f, 0.0f});
    }

    // Called for their effect, not their result: the first use brings each singleton into being.
    // The navigator needs the wrapper made above.
    GlobalCanvas::Instance()->GetCanvas();
    TransitionSceneAnimationManager::Instance();
    AppliSceneManager::Instance();
}

}  // namespace

// Nothing is built here; the stored function does it when the scene is loaded. `extra` runs after
// Build, so it can count on the cameras, canvas and singletons.
void BootScene::Register(std::function<void(Engine::Scene&)> extra, RootAdder addRoot) {
    Engine::SceneManager::RegisterScene(
        NAME, [extra = std::move(extra), addRoot = std::move(addRoot)](Engine::Scene& scene) {
            Build(scene, addRoot);
            if (extra) extra(scene);
        });
}

}  // namespace Zelvin::Game::Scene
