#pragma once

#include <functional>
#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/SceneRoot.h"
#include "scene/params/RehearsalParam.h"

class ButtonBase;
namespace Engine {
class Image;
}

namespace Page::Rehearsal {

class RehearsalExecuteSceneAnimation;

// The page "rehearsal/execute": plays back the rehearsal the server decided at its start, then
// hands the same record to the success or the failure page.
class RehearsalExecuteScene
    : public Engine::Copyable<RehearsalExecuteScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::RehearsalParam>> {
public:
    using Param = SceneChangeParam::RehearsalParam;
    using Callback = std::function<void()>;

    static constexpr const char* PAGE = "rehearsal/execute";
    static constexpr const char* SUCCESS_PAGE = "rehearsal/success";
    static constexpr const char* FAILED_PAGE = "rehearsal/failed";

    Engine::ObjectRef<Engine::Image> _stageBackgroundImage;
    Engine::ObjectRef<RehearsalExecuteSceneAnimation> _animationComponent;
    Engine::ObjectRef<ButtonBase> _skipButton;
    std::shared_ptr<Param> _param;
    bool _isSuccess = false;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void Prepare(Callback callBack);
    void CreateBackground(Callback callBack);
    void CreateUi();
    void FinishScene();
    void OnNativeBackButton();

    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    static constexpr auto REFS =
        Engine::Refs(&RehearsalExecuteScene::_stageBackgroundImage,
                     &RehearsalExecuteScene::_animationComponent, &RehearsalExecuteScene::_skipButton);

private:
    // Skip, back key and the natural end may all ask; the result page opens once.
    bool _isFinished = false;
};

}  // namespace Page::Rehearsal
