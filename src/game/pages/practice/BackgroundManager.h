#pragma once

#include "Core/Object.h"
#include "pages/practice/UIEventBase.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

// The stage's backgrounds: the place of the stage, the partner's skill picture and the synchro
// one; a UI step shows one of them and completes at once.
class BackgroundManager : public Engine::Copyable<BackgroundManager, UIEventBase> {
public:
    Engine::ObjectRef<Engine::Image> _stageBackground;
    Engine::ObjectRef<Engine::GameObject> _syncroBackgroundBase;
    Engine::ObjectRef<Engine::Image> _skillBackground;
    Engine::ObjectRef<Engine::GameObject> _syncroBackground;

    // Loads the place's picture; a load error keeps the background as laid out.
    void Initialize();
    void SetBackground(InGameState::UIEventType type);
    void StartAnimation(InGameState::UIEventData eventData, Callback callback) override;

    static constexpr auto REFS = Engine::Refs(
        &BackgroundManager::_stageBackground, &BackgroundManager::_syncroBackgroundBase,
        &BackgroundManager::_skillBackground, Engine::RunTime(&BackgroundManager::_syncroBackground));
};
