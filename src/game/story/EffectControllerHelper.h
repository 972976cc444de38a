#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/StoryFixture.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Zelvin::Game::Story {
class StoryRoot;
}

namespace Zelvin::Game::Story::Default {

// The screen effects by index, made once per story under the front or back root and switched on
// and off per row.
class EffectControllerHelper : public Engine::WithRefs<EffectControllerHelper, StoryFixture> {
public:
    enum class EffType { front = 0, back = 1, all = 2 };
    using OnFinish = std::function<void()>;

    Engine::ObjectRef<Engine::Transform> _frontEffectRoot, _backEffectRoot;
    std::vector<std::shared_ptr<Engine::TemplateAsset>> _effects;
    // The back effects' own templates when set; empty: the back effects take _effects too.
    std::vector<std::shared_ptr<Engine::TemplateAsset>> _backEffectTemplates;
    std::vector<Engine::ObjectRef<Engine::Camera>> effectCameraList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _frontEffects, _backEffects;
    OnFinish animationEndCallback;

    static constexpr auto REFS =
        Engine::Refs(&EffectControllerHelper::_frontEffectRoot, &EffectControllerHelper::_backEffectRoot,
                     Engine::Optional(&EffectControllerHelper::effectCameraList),
                     Engine::RunTime(&EffectControllerHelper::_frontEffects),
                     Engine::RunTime(&EffectControllerHelper::_backEffects));

    virtual void SetAnimationEndCallBack(OnFinish action);
    virtual void Initialize(StoryRoot* root);
    virtual void HideAll();
    virtual void ActiveEff(EffType efftype, int idx);
    virtual void ReadyEff(EffType efftype, int idx);

    [[nodiscard]] Engine::GameObject* Instance(EffType efftype, int idx) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::TemplateAsset>>& Templates(
        EffType efftype) const {
        return efftype == EffType::back && !_backEffectTemplates.empty() ? _backEffectTemplates : _effects;
    }
};

using AppEffectControllerHelper = EffectControllerHelper;

}  // namespace Zelvin::Game::Story::Default
