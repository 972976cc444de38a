#pragma once

#include <string>

#include "Core/GameObject.h"
#include "Core/Scene.h"

namespace AppTest {

// Root objects named `name` in every loaded scene and the keep-alive scene.
inline int CountRootsNamed(const std::string& name) {
    int n = 0;
    auto count = [&](Engine::SceneRef scene) {
        for (auto* root : scene->GetRootGameObjects())
            n += root->Name() == name ? 1 : 0;
    };
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        count(Engine::SceneManager::GetSceneAt(i));
    count(Engine::SceneManager::KeepAliveScene());
    return n;
}

}  // namespace AppTest
