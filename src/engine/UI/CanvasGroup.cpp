#include "UI/CanvasGroup.h"

#include "Core/GameObject.h"

namespace Engine {
namespace {

// Visits the enabled groups from `go` up, stopping after an object whose group ignores parents.
template <class Visit>
void ForEachGroup(const GameObject* go, Visit&& visit) {
    for (const GameObject* g = go; g;) {
        bool stop = false;
        for (const auto& component : g->Components()) {
            // Not GetComponents: no list per object and frame; the kind, not a cast per component.
            UIBehaviour* ui = Detail::AsUIBehaviour(component.get());
            if (!ui || ui->Kind() != UIBehaviour::KIND_CANVAS_GROUP) continue;
            auto* group = static_cast<CanvasGroup*>(ui);
            if (group->IsDestroyPending() || !group->Enabled()) continue;
            visit(*group);
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
        Transform* parent = g->GetTransform()->Parent();
        g = parent ? parent->GetGameObject() : nullptr;
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace Engine
