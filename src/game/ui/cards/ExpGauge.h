#pragma once

#include <functional>

namespace Engine {
class Slider;
}  // namespace Engine

// What the experience gauges of cards, players and characters share.
namespace Components::ExpGauge {

// The share of a level's span reached; full where the level spans nothing (the last row of its
// table, or a table without the next row).
[[nodiscard]] float Fraction(int experience, int levelExperience, int nextLevelExperience);

// Sets `slider` to `from` at once and tweens it to `to` in 0.5 s after 0.2 s; `callback` when the
// tween completes (at once without a slider, so a caller's chain never stalls).
void Animate(Engine::Slider* slider, float from, float to, std::function<void()> callback);

}  // namespace Components::ExpGauge
