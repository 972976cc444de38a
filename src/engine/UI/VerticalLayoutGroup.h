/*
 * Stacks children by handing the base class's shared axis routines axis 0 for horizontal or 1 for
 * vertical, with true as the second argument throughout.
 */
#pragma once

#include "UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Children top to bottom.
class VerticalLayoutGroup : public Copyable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;

    void CalculateLayoutInputHorizontal() override {
        // The base's own horizontal pass runs before the axis 0 calculation.
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override {
        // Children are placed along an axis only when ShouldDrive accepts that axis's inputs.
        if (ShouldDrive(0, Inputs(0, true))) SetChildrenAlongAxis(0, true);
    }
    void SetLayoutVertical() override {
        if (ShouldDrive(1, Inputs(1, true))) SetChildrenAlongAxis(1, true);
    }
};

}  // namespace Engine
