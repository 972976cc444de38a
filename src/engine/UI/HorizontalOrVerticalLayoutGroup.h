#pragma once

#include "UI/LayoutGroup.h"

namespace Engine {

// Places the children in a row or a column. Along the main axis each child gets its min size,
// grown toward its preferred size as room allows and then by its share of the flexible sizes;
// across it, the free room up to its preferred size (its flexible size filling the row).
// Without "control" flags the children keep their own size on that axis; force-expand gives every
// child a flexible size of at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    // Lays the children out from the last to the first.
    bool reverseArrangement = false;

    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override {
        LayoutGroup::AppendLayoutInputs(probe);
        probe.Add(spacing);
        for (bool b : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                       childScaleWidth, childScaleHeight, reverseArrangement})
            probe.Add(b);
        return true;
    }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    [[nodiscard]] LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    [[nodiscard]] Detail::InputHash Inputs(int axis, bool isVertical) const;

private:
    // The children's sizes as of the last calculation, in rectChildren order.
    std::vector<LayoutSizes> _childSizes[2];
};

}  // namespace Engine
