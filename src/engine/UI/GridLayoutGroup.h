/*
 * Holds the settings of a grid layout and declares the passes that read them, to be run as
 * calculate and then set, horizontal before vertical on each round.
 */
#pragma once

#include "Math/Vector.h"
#include "UI/LayoutGroup.h"

namespace Engine {

// Places the children in cells of one size, filling rows (or columns) from a start corner.
class GridLayoutGroup : public Copyable<GridLayoutGroup, LayoutGroup> {
public:
    // The values matter: the layout code takes value % 2 as right and value / 2 as lower, so
    // renumbering would move the start corner.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Corner startCorner = Corner::UpperLeft;
    // The axis filled first.
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; Flexible does not use it for layout. Divisions
    // by it treat values below 1 as 1.
    int constraintCount = 2;

    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override {
        LayoutGroup::AppendLayoutInputs(probe);
        probe.Add(static_cast<int>(startCorner));
        probe.Add(static_cast<int>(startAxis));
        probe.Add(cellSize.x);
        probe.Add(cellSize.y);
        probe.Add(spacing.x);
        probe.Add(spacing.y);
        probe.Add(static_cast<int>(constraint));
        probe.Add(constraintCount);
        return true;
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    [[nodiscard]] Detail::InputHash Inputs(int axis) const;
};

}  // namespace Engine
