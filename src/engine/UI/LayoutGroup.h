#pragma once

#include <vector>

#include "Core/Object.h"
#include "UI/ILayoutElement.h"
#include "UI/LayoutRebuilder.h"
#include "UI/LayoutUtility.h"
#include "UI/TextAnchor.h"
#include "UI/UIBehaviour.h"

namespace Engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] constexpr int horizontal() const { return left + right; }
    [[nodiscard]] constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their children. Children that are inactive, lack a
// RectTransform or ignore layout (LayoutElement) take no part.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup(const LayoutGroup& other) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return _totalMin[0]; }
    [[nodiscard]] float PreferredWidth() const override { return _totalPreferred[0]; }
    [[nodiscard]] float FlexibleWidth() const override { return _totalFlexible[0]; }
    [[nodiscard]] float MinHeight() const override { return _totalMin[1]; }
    [[nodiscard]] float PreferredHeight() const override { return _totalPreferred[1]; }
    [[nodiscard]] float FlexibleHeight() const override { return _totalFlexible[1]; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }
    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override;

    // The children taking part, as of the last size calculation.
    [[nodiscard]] std::vector<RectTransform*> RectChildren() const;

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    [[nodiscard]] float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, from the padding
    // and the child alignment (axis 1 measures down from the top).
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left and places it `pos` in from the left or top edge.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;

    // Inputs shared by every group: own size, padding, alignment, and the children's ids, pivots
    // and current sizes.
    void AppendCommonInputs(int axis, Detail::InputHash& inputs) const;
    // Decides whether this axis is driven now; see LayoutRebuilder.
    bool ShouldDrive(int axis, const Detail::InputHash& inputs) {
        return _inputs.ShouldDrive(axis, inputs.Value());
    }

private:
    std::vector<ObjectRef<RectTransform>> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
    Detail::LayoutInputs _inputs;
};

}  // namespace Engine
