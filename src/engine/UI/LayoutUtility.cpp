/*
 * Gathers the layout numbers of one rectangle along one axis by passing its layout elements to
 * three independent contests, for min, preferred and flexible size.
 */
#include "UI/LayoutUtility.h"

#include <algorithm>

namespace Engine {
namespace {

struct Winner {
    float value;
    int priority = 0;
    bool any = false;

    // A negative value leaves before its priority counts, so it can't block lower priorities.
    // Offers of 10 at priority 0, then 4 and 6 at priority 1, end at 6.
    void Offer(float v, int p) {
        if (v < 0.0f || (any && p < priority)) return;
        if (!any || p > priority) {
            value = v;
            priority = p;
            any = true;
        } else if (v > value) {
            value = v;
        }
    }
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
    if (!rect || !rect->GetGameObject()) return {};
    Winner min{0.0f}, preferred{0.0f}, flexible{0.0f};
    Detail::ForEachLayoutPart(*rect->GetGameObject(), [&](const LayoutRoles& roles) {
        const ILayoutElement* e = roles.element;
        if (!e) return;
        int p = e->LayoutPriority();
        if (axis == 0) {
            min.Offer(e->MinWidth(), p);
            preferred.Offer(e->PreferredWidth(), p);
            flexible.Offer(e->FlexibleWidth(), p);
        } else {
            min.Offer(e->MinHeight(), p);
            preferred.Offer(e->PreferredHeight(), p);
            flexible.Offer(e->FlexibleHeight(), p);
        }
    });
    // A min of 50 with a preferred of 30 returns 50 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace Engine
