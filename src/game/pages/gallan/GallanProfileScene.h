#pragma once

#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/SceneRoot.h"
#include "scene/params/GallanParam.h"

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

// The page "gallan_profile": the profile of one character from the built-in table, without
// paging and without the favourite choice, under no header.
class GallanProfileScene
    : public Engine::WithRefs<GallanProfileScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GallanParam>> {
public:
    using Param = SceneChangeParam::GallanParam;
    static constexpr float PROFILE_LIFT = 48.0f;

    Engine::ObjectRef<Engine::GameObject> _profile;
    std::shared_ptr<Param> _param;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;

    static constexpr auto REFS = Engine::Refs(&GallanProfileScene::_profile);
};

}  // namespace Page::Gallan
