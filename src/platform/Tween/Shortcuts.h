#pragma once

#include "Math/Vector.h"
#include "Tween/Tween.h"

namespace Engine {
class Transform;
class RectTransform;
}  // namespace Engine

// Tweens of transforms. Each reads its start value when it starts, has the transform as its
// target (it dies with it) and returns an inactive handle for a null transform. The single-axis
// forms leave the other axes to whoever else moves them.
namespace Platform::Tween {

enum class RotateMode {
    Fast = 0,           // the shorter way round, never more than 180°
    FastBeyond360 = 1,  // from the current angle to the one given, however far (-360 is a full turn)
};

Tween Move(Engine::Transform* transform, Engine::Vector3 end, float duration);
Tween MoveX(Engine::Transform* transform, float end, float duration);
Tween MoveY(Engine::Transform* transform, float end, float duration);
Tween LocalMove(Engine::Transform* transform, Engine::Vector3 end, float duration);
Tween LocalMoveX(Engine::Transform* transform, float end, float duration);
Tween LocalMoveY(Engine::Transform* transform, float end, float duration);
Tween AnchorPos(Engine::RectTransform* transform, Engine::Vector2 end, float duration);
Tween AnchorPosX(Engine::RectTransform* transform, float end, float duration);
Tween AnchorPosY(Engine::RectTransform* transform, float end, float duration);
Tween SizeDelta(Engine::RectTransform* transform, Engine::Vector2 end, float duration);
Tween Scale(Engine::Transform* transform, Engine::Vector3 end, float duration);
Tween Scale(Engine::Transform* transform, float uniform, float duration);
Tween ScaleX(Engine::Transform* transform, float end, float duration);
Tween ScaleY(Engine::Transform* transform, float end, float duration);
// Degrees about z, of the world rotation / the local rotation.
Tween RotateZ(Engine::Transform* transform, float end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateZ(Engine::Transform* transform, float end, float duration,
                   RotateMode mode = RotateMode::Fast);
// Moves to `end` in `jumps` hops, each rising `power` above the straight path.
Tween Jump(Engine::Transform* transform, Engine::Vector3 end, float power, int jumps, float duration);
Tween LocalJump(Engine::Transform* transform, Engine::Vector3 end, float power, int jumps, float duration);
Tween AnchorJump(Engine::RectTransform* transform, Engine::Vector2 end, float power, int jumps,
                 float duration);

}  // namespace Platform::Tween
