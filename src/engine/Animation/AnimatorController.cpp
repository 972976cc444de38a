/*
 * Finds a layer's state by exact, case-sensitive name; of duplicates, the first one listed wins.
 */
#include "Animation/AnimatorController.h"

namespace Engine {

int AnimatorControllerLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Engine
