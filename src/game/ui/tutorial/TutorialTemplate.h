#pragma once

namespace Components::Tutorial {

// The overlay's template, named as the bundle "initial/components/tutorial" names it.
inline constexpr const char* TUTORIAL_TEMPLATE = "initial/components/tutorial";
// Sorting orders inside the overlay's layer: figures take 1 to 5.
inline constexpr int LIFTED_ORDER = 10;
inline constexpr int MESSAGE_ORDER = 20;

// The overlay's template; called from the feature list.
void RegisterTutorial();

}  // namespace Components::Tutorial
