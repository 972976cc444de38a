#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "pages/patrol/PatrolEventBase.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::Patrol {

// Where a slot stands: positions 1 to 9, left to right.
enum class CharacterPosition {
    POS1 = 1,
    POS2 = 2,
    POS3 = 3,
    POS4 = 4,
    POS5 = 5,
    POS6 = 6,
    POS7 = 7,
    POS8 = 8,
    POS9 = 9,
};

// One character slot of the patrol scenes: per row it enters or leaves, walks to its position,
// turns round for a new expression and speaks in its balloon, one step after the other.
class PatrolCharaController : public Engine::Copyable<PatrolCharaController, PatrolEventBase> {
public:
    static constexpr const char* TRIGGER_MOVE = "move";
    static constexpr const char* TRIGGER_WAIT = "wait";
    static constexpr const char* TRIGGER_VIBE = "vibe";
    static constexpr const char* TRIGGER_ON_BACK = "onBack";
    static constexpr const char* TRIGGER_ON_FRONT = "onFront";
    static constexpr const char* TRIGGER_TALK = "talk";
    static constexpr const char* BACK_EXPRESSION = "15";
    static constexpr const char* SD_BUNDLE = "partial/textures/patrol/patrol_sd/";
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr float TURN_TIME = 0.2f;
    static constexpr float OFF_SCREEN_X = 1000.0f;
    static constexpr float ABOVE_Y = 1000.0f;
    static constexpr float BELOW_Y = -500.0f;

    Engine::ObjectRef<Engine::Image> CharaImage;
    Engine::ObjectRef<Engine::Image> CharaBackImage;
    Engine::ObjectRef<Engine::GameObject> MsgImage;
    Engine::ObjectRef<Engine::Text> MsgText;
    Engine::ObjectRef<Engine::Animator> _animator;

    Callback callback;
    std::int32_t beforePosition = 0;
    std::string emotion;
    bool IsFinished = false;

    // The local x of a position; none outside 1 to 9.
    [[nodiscard]] static std::optional<float> PositionX(std::int32_t position);

    void StartAction(const PatrolEventData& eventData, Callback callback) override;
    void Wait();
    void OnComplete();

private:
    // Steps of one row's chain; each checks that no later row has started meanwhile.
    void Move(std::uint32_t chain);
    void Walk(std::uint32_t chain);
    void Turn(std::uint32_t chain);
    void Balloon(std::uint32_t chain);
    // The row's position and expression become the slot's (once per row).
    void Commit();
    void Trigger(const char* name);
    void LoadImages(std::int32_t charaId, const std::string& expression);
    // The position's x, or the slot's own x (logged) for a position without one.
    [[nodiscard]] float XOf(std::int32_t position) const;

    PatrolEventData _row;
    bool _committed = true;
    std::uint32_t _chain = 0;

public:
    static constexpr auto REFS = Engine::Refs(
        &PatrolCharaController::CharaImage, &PatrolCharaController::CharaBackImage,
        &PatrolCharaController::MsgImage, &PatrolCharaController::MsgText, &PatrolCharaController::_animator);
};

}  // namespace Page::Patrol
