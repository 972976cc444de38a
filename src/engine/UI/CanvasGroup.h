#pragma once

#include "Base/ScreenVersion.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class GameObject;

// Settings shared by everything below an object. Alpha multiplies down the tree; interactable and
// blocksRaycasts hold only when every group above agrees. A group with ignoreParentGroups stops
// the groups above it from counting.
class CanvasGroup : public Copyable<CanvasGroup, UIBehaviour> {
public:
    CanvasGroup() : Copyable(KIND_CANVAS_GROUP) {}
    CanvasGroup(const CanvasGroup& other) = default;

    Drawn<float> alpha{1.0f};
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the enabled groups' alpha at and above `go`.
    [[nodiscard]] static float GroupAlpha(const GameObject* go);
    [[nodiscard]] static bool AllowsInteraction(const GameObject* go);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject* go);
};

}  // namespace Engine
