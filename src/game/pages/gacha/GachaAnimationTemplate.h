#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class AnimatorController;
class GameObject;
}  // namespace Engine

namespace Page::Gacha {

// The "gacha_animation" page bundle's asset names this template.
inline constexpr std::string_view GACHA_ANIMATION_TEMPLATE = "page/gacha_animation/MainContent";

// The direction's animator: an optional duel by "event", then per card RareBranch, a motion by
// "rarity", CardChange, a wait for "tap" and EndCheck, until "isEnd".
std::shared_ptr<Engine::AnimatorController> GachaDirectionAnimator();
void BuildGachaAnimation(Engine::GameObject& root);
void RegisterGachaAnimationTemplate();

}  // namespace Page::Gacha
