#pragma once

#include <cstdint>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialEventBase.h"

class MarrowGenerator;
class SkeletonAnimationController;
namespace Engine {
class GameObject;
}

namespace Components::Tutorial {

// One of the five small characters of the talk: shows the row's character and plays its motion.
class TutorialCharacterController : public Engine::Copyable<TutorialCharacterController, TutorialTapActor> {
public:
    static constexpr float FIGURE_SCALE = 1.4f;
    static constexpr const char* SORTING_LAYER = "TutorialMask";

    Engine::ObjectRef<SkeletonAnimationController> _animationController;
    // The figure template the slot instantiates.
    std::string _baseSd;
    Engine::ObjectRef<Engine::GameObject> _shadow;
    Engine::ObjectRef<Engine::GameObject> _marrow;
    Engine::ObjectRef<MarrowGenerator> _marrowGenerator;
    std::int32_t _chapterId = 1;
    std::int32_t _textureId = 1;
    TutorialEventData _eventData;
    std::int32_t _prevCharaId = 0;
    std::int32_t _prevAnimationId = 0;
    float _timeScale = 1.0f;

    void Initialize(std::int32_t charaId, CharacterPosition position, std::int32_t sortingOrder,
                    Callback callback);
    void StartAction(const TutorialEventData& eventData, Callback callback) override;
    // Figure and shadow.
    void SetVisible(bool visible);

    static constexpr auto REFS =
        Engine::Refs(Engine::RunTime(&TutorialCharacterController::_animationController),
                     Engine::Optional(&TutorialCharacterController::_shadow),
                     Engine::RunTime(&TutorialCharacterController::_marrow),
                     Engine::RunTime(&TutorialCharacterController::_marrowGenerator));

protected:
    void OnApplicationPause(bool pause) override;

private:
    void SetAnimation();
    // Starts the next row's part only if no later row took the slot meanwhile.
    std::uint32_t _row = 0;
};

}  // namespace Components::Tutorial
