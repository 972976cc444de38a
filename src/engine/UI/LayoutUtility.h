#pragma once

#include <cstdint>
#include <cstring>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/ILayoutElement.h"
#include "UI/UIBehaviour.h"

namespace Engine {

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Reads the layout sizes of a rectangle from its enabled layout elements (UI components).
// For each property the highest layoutPriority wins, equal priorities take the largest value,
// negative values are ignored; without an opinion min and preferred are 0 and flexible is 0.
class LayoutUtility {
public:
    // All three in one pass; preferred is at least min.
    [[nodiscard]] static LayoutSizes GetSizes(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetMinSize(const RectTransform* rect, int axis) {
        return GetSizes(rect, axis).min;
    }
    [[nodiscard]] static float GetPreferredSize(const RectTransform* rect, int axis) {
        return GetSizes(rect, axis).preferred;
    }
    [[nodiscard]] static float GetFlexibleSize(const RectTransform* rect, int axis) {
        return GetSizes(rect, axis).flexible;
    }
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
};

namespace Detail {

// Calls visit(component) for every active and enabled UI component of `go` with a layout role.
template <class Visit>
void ForEachLayoutBehaviour(const GameObject& go, Visit&& visit) {
    const Component* transform = go.GetTransform();
    for (auto& c : go.Components()) {
        if (c.get() == transform || c->IsDestroyPending()) continue;
        auto* ui = Detail::AsUIBehaviour(c.get());
        if (!ui) continue;
        if (!ui->Roles().Any() || !ui->IsActiveAndEnabled()) continue;
        visit(*ui);
    }
}

// Calls visit(roles) for every active and enabled UI component of `go` with a layout role.
template <class Visit>
void ForEachLayoutPart(const GameObject& go, Visit&& visit) {
    ForEachLayoutBehaviour(go, [&](const UIBehaviour& ui) { visit(ui.Roles()); });
}

// A fingerprint of what a controller read.
class InputHash {
public:
    void Add(double v) {
        if (v == 0.0) v = 0.0;  // -0 and 0 read the same
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        _hash = (_hash ^ bits) * 0x9E3779B97F4A7C15ull;
        _hash ^= _hash >> 29;
    }
    [[nodiscard]] std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

}  // namespace Detail
}  // namespace Engine
