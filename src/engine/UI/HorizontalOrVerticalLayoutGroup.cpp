/*
 * Measures and places children in a line for both the row and the column group, told apart by
 * isVertical. CalcAlongAxis gathers each child's sizes, caches them per axis and reports the
 * totals. SetChildrenAlongAxis then compares those totals with the real size of the rectangle and
 * shares out the room, reusing the cached sizes. Inputs collects the same sizes and the settings
 * for ShouldDrive, so calculation has to precede placement on each axis.
 */
#include "UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Core/RectTransform.h"
#include "Math/Mathf.h"

namespace Engine {
namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// A child whose size is not controlled reports its size delta as both minimum and preferred.
// Force-expand still applies to it, so its cell may grow while the child itself keeps its size.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (!controlSize) {
        sizes.min = Axis(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    } else {
        sizes = LayoutUtility::GetSizes(&child, axis);
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True across the line: a row (isVertical false) gives false for axis 0 and true for axis 1,
    // and a column the reverse.
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = RectChildren();
    auto& cache = _childSizes[axis];
    cache.clear();
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        // Cached before scaling, because SetChildrenAlongAxis applies the scale itself and would
        // otherwise count it twice.
        cache.push_back(sizes);
        if (useScale) {
            float s = Axis(child->LocalScale(), axis);
            sizes.min *= s;
            sizes.preferred *= s;
            sizes.flexible *= s;
        }
        // Across the line the largest child decides, along it the sizes add up. Minimums of 50 and
        // 80 with padding 20 and spacing 10 give 100 across, and 20 + 60 + 90 = 170 along, less
        // the last spacing.
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after every child, and the last one has no neighbour to be kept
    // from.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    float size = Axis(rt->GetRect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = RectChildren();
    const auto& cache = _childSizes[axis];
    auto sizesOf = [&](std::size_t i) {
        // A child beyond the end of the cache is measured on the spot.
        return i < cache.size() ? cache[i] : ChildSizes(*children[i], axis);
    };
    // Only the visiting order is reversed; the indices still match both the children and the
    // cache.
    std::vector<std::size_t> order(children.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = reverseArrangement ? order.size() - 1 - i : i;

    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (std::size_t i : order) {
            RectTransform* child = children[i];
            LayoutSizes s = sizesOf(i);
            float scale = useScale ? Axis(child->LocalScale(), axis) : 1.0f;
            // A flexible child may fill the inner size, others stop at preferred. With 200 inside,
            // minimum 50 and preferred 120, the result is 200 or 120. The minimum holds even when
            // there is less room.
            float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // Aligns the child inside its cell: a child of 100 in a cell of 200 with alignment
                // 0.5 starts 50 in.
                float offsetInCell = (required - Axis(child->SizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // When no child can take the surplus, the block as a whole is aligned. The total includes
        // padding, which has to come off before GetStartOffset.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            float paddingAlong = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingAlong);
        } else {
            // Room per unit of flexible size: a surplus of 90 over a total of 3 gives 30, so a
            // child with flexible size 2 gains 60.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // How far all children move from minimum to preferred: totals of 100 and 300 in a size of 150
    // give 0.25, so a child ranging from 20 to 60 gets 30. Equal totals would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (std::size_t i : order) {
        RectTransform* child = children[i];
        LayoutSizes s = sizesOf(i);
        float scale = useScale ? Axis(child->LocalScale(), axis) : 1.0f;
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - Axis(child->SizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        // Moves on by the scaled size, the length the child really covers.
        pos += childSize * scale + spacing;
    }
}

// Child sizes are part of the inputs, so a change in a child counts as much as a change in the
// group's settings. The scale is added only when the layout uses it.
Detail::InputHash HorizontalOrVerticalLayoutGroup::Inputs(int axis, bool isVertical) const {
    Detail::InputHash inputs;
    AppendCommonInputs(axis, inputs);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    for (double v : {static_cast<double>(spacing), static_cast<double>(controlSize),
                     static_cast<double>(useScale), static_cast<double>(forceExpand),
                     static_cast<double>(reverseArrangement), static_cast<double>(isVertical)}) {
        inputs.Add(v);
    }
    auto children = RectChildren();
    const auto& cache = _childSizes[axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        LayoutSizes s = i < cache.size() ? cache[i] : ChildSizes(*children[i], axis);
        inputs.Add(s.min);
        inputs.Add(s.preferred);
        inputs.Add(s.flexible);
        if (useScale) inputs.Add(Axis(children[i]->LocalScale(), axis));
    }
    return inputs;
}

}  // namespace Engine
