#pragma once

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/ILayoutElement.h"

namespace Engine {

// Reads the layout sizes of a rectangle from its enabled ILayoutElement components.
class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform* rect, int axis);
    // At least the min size.
    [[nodiscard]] static float GetPreferredSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform* rect) {
        return GetPreferredSize(rect, 0);
    }
    [[nodiscard]] static float GetFlexibleWidth(const RectTransform* rect) {
        return GetFlexibleSize(rect, 0);
    }
    [[nodiscard]] static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform* rect) {
        return GetPreferredSize(rect, 1);
    }
    [[nodiscard]] static float GetFlexibleHeight(const RectTransform* rect) {
        return GetFlexibleSize(rect, 1);
    }

    // The winning value of one property: highest layoutPriority, then largest; negative values
    // are ignored; `defaultValue` when no element has an opinion.
    template <class Property>
    [[nodiscard]] static float GetLayoutProperty(const RectTransform* rect, Property&& property,
                                                 float defaultValue) {
        if (!rect || !rect->gameObject()) return defaultValue;
        float value = defaultValue;
        bool any = false;
        int best = 0;
        for (ILayoutElement* e : rect->gameObject()->GetComponents<ILayoutElement>()) {
            if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->IsActiveAndEnabled()) continue;
            int priority = e->layoutPriority();
            if (any && priority < best) continue;
            float v = property(*e);
            if (v < 0.0f) continue;
            if (!any || priority > best) {
                value = v;
                best = priority;
                any = true;
            } else if (v > value) {
                value = v;
            }
        }
        return value;
    }
};

}  // namespace Engine
