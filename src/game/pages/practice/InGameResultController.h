#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "scene/SceneRoot.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ButtonBase;
class ReceiveEventPointPopup;

// The page "game/result": the result steps one after another, the popups after them, then End
// and Retry. While it runs the saved player is the player before the play and the play's copy
// the player after it; leaving by End, Retry or the back key merges the copy once.
class InGameResultController
    : public Engine::Copyable<InGameResultController, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* CUE_SHEET = "03_practice";
    static constexpr const char* STAGE_LIST_PAGE = "quest/chapter_and_stage_list";
    static constexpr const char* GAME_PAGE = "game";
    static constexpr const char* MISSION_REWARD_TITLE = "ミッション達成報酬";
    static constexpr const char* EVENT_REWARD_TITLE = "イベントポイント達成報酬";
    static constexpr const char* REWARD_TEXT = "報酬を受け取りました";
    static constexpr const char* RELEASE_TITLE = "新コンテンツ解放";
    static constexpr const char* RELEASE_TEXT = "みまわりが解放されました\n日替わり練習が解放されました";

    std::vector<Engine::ObjectRef<Engine::GameObject>> _queueObjectList;
    Engine::ObjectRef<ButtonBase> _endButton;
    Engine::ObjectRef<ButtonBase> _retryButton;
    Engine::ObjectRef<Engine::Image> _background;
    Engine::ObjectRef<Engine::Text> _ap;
    Engine::ObjectRef<ReceiveEventPointPopup> _eventPointPopupTemplate;
    bool _first = true;

    using PrefabSceneRoot::Create;
    void Create() override;
    void Initialize(Callback callback);
    void EndResult();
    void ShowReleaseContent();
    void ShowEventPoint();
    void ShowEventPointReward();
    void _EndResult();
    void End();
    void Retry();
    void OnNativeBackButton();

    static constexpr auto REFS =
        Engine::Refs(&InGameResultController::_queueObjectList, &InGameResultController::_endButton,
                     &InGameResultController::_retryButton, &InGameResultController::_background,
                     &InGameResultController::_ap, &InGameResultController::_eventPointPopupTemplate);

private:
    void OnPreloaded();
    void StartSteps(Callback callback);
    // Merges the play into the saved player, once.
    void MergeOnce();
    void Leave();

    // Shared only so the held copy of the template can be made; it is null until the steps start.
    std::shared_ptr<Common::Queue::QueueScheduler> _scheduler;
    bool _preloaded = false;
    bool _left = false;
};
