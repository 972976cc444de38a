#pragma once

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zelvin::Game::Scene {

// The engine scene the executable starts in: the boot root, the main camera, the "PopupCamera",
// the page canvas with the object tagged "ContentWrapper" under which every page is placed, the
// global overlay canvas, and the transition facade and navigator.
struct BootScene {
    static constexpr const char* NAME = "boot";
    static constexpr float MAIN_CAMERA_SIZE = 5.68f;
    static constexpr const char* POPUP_CAMERA_TAG = "PopupCamera";

    using RootAdder = std::function<void(Engine::GameObject& root)>;

    // Registers the scene builder; `extra` adds what later start-up steps place in the scene,
    // `addRoot` puts the scene root (a BootSceneRoot or a subclass) on its object.
    static void Register(std::function<void(Engine::Scene&)> extra = nullptr, RootAdder addRoot = nullptr);
};

}  // namespace Zelvin::Game::Scene
