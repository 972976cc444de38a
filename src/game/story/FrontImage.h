#pragma once

#include <functional>
#include <memory>

#include "Assets/TemplateAsset.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "Math/Vector.h"
#include "story/StoryFixture.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Zelvin::Game::Story::Default {

// The full-screen object over everything (a cut-in or a mask); a row without text waits for a tap
// once its animation ("idx", ending in ShowFinish) is done.
class FrontImage : public Engine::WithRefs<FrontImage, StoryFixture> {
public:
    using OnFinish = std::function<void()>;

    static constexpr const char* SHOW_PARAMETER = "idx";
    static constexpr const char* SHOW_FINISH_EVENT = "ShowFinish";

    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<Engine::GameObject> _defaultMask;
    Engine::ObjectRef<Engine::Transform> positionOffset;
    Engine::ObjectRef<Engine::GameObject> _toNextMask;
    Engine::ObjectRef<Engine::GameObject> maskObject;
    bool _isStop = false;
    OnFinish _onFinish;

    static constexpr auto REFS =
        Engine::Refs(Engine::Optional(&FrontImage::_animator), Engine::Optional(&FrontImage::_defaultMask),
                     Engine::Optional(&FrontImage::positionOffset), &FrontImage::_toNextMask,
                     Engine::RunTime(&FrontImage::maskObject));

    // Every shown object is a new instance of obj under the front image.
    virtual void ExecCmd(const std::shared_ptr<Engine::TemplateAsset>& obj, int actCmd, Engine::Vector3 pos,
                         float scale, bool isStop, OnFinish onFinish);
    virtual void Hide();
    virtual void ShowFinish();
    virtual void OnTouchNext();

protected:
    void Awake() override;
};

using AppFrontImage = FrontImage;

}  // namespace Zelvin::Game::Story::Default
