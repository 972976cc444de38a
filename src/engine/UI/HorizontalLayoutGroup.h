/*
 * Runs the shared row and column code with isVertical false, which makes width the axis that adds
 * up and height the one that takes the largest child.
 */
#pragma once

#include "UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Children left to right.
class HorizontalLayoutGroup : public Copyable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;

    void CalculateLayoutInputHorizontal() override {
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override {
        // Inputs reads the child sizes cached by CalcAlongAxis, so the calculation for an axis
        // should come first.
        if (ShouldDrive(0, Inputs(0, false))) SetChildrenAlongAxis(0, false);
    }
    void SetLayoutVertical() override {
        if (ShouldDrive(1, Inputs(1, false))) SetChildrenAlongAxis(1, false);
    }
};

}  // namespace Engine
