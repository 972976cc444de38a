#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Routine.h"

namespace DTO {
struct DTOCharaConciergeBattleResult;
}
namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Components {
class CharacterConciergeView;
}
namespace SceneChangeParam {
class RehearsalParam;
}

// What the playback and result pages share.
namespace Page::Rehearsal::ResultParts {

// Without a record the page cannot show anything: the change under way is stopped (it would
// ignore a new one) and the player goes home. True when it left.
bool LeaveWithoutParam(const std::shared_ptr<SceneChangeParam::RehearsalParam>& param);

// Activates the animator's object and waits until its layer-0 state has played through, then
// `onComplete`; at once without an animator.
Engine::Routine PlayAnimatorToEnd(Engine::ObjectRef<Engine::Animator> animator,
                                  std::function<void()> onComplete);

// The lead's panel: a copy of `prefab` under `area` with the line's character, text and picture;
// `onSet` once its picture is set or failed.
void ShowConcierge(Components::CharacterConciergeView* prefab, Engine::GameObject* area,
                   const DTO::DTOCharaConciergeBattleResult& line, std::function<void()> onSet);

}  // namespace Page::Rehearsal::ResultParts
