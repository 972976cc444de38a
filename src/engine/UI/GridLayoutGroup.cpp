/*
 * Reports how much room a grid of equal cells needs for the current child count, then puts the
 * children into those cells. The calculate passes turn the count into columns and then rows; in
 * Flexible mode the rows depend on the rectangle's current width, so the horizontal layout has to
 * be done before the vertical calculation. The set passes run only when ShouldDrive accepts the
 * values gathered by Inputs. The horizontal one writes anchors and sizes, and the vertical one
 * places the children on both axes.
 */
#include "UI/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Core/RectTransform.h"
#include "Math/Mathf.h"

namespace Engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 rows ask for 3 columns. The 0.001 keeps an exact quotient
        // with a small float error from gaining a column: 6 in 3 rows gives 1.999, which rounds up
        // to 2.
        minColumns = preferredColumns = Mathf::CeilToInt(
            static_cast<float>(count) / static_cast<float>(std::max(1, constraintCount)) - 0.001f);
    } else {
        // One column is the least the grid can live with, and a near-square grid is what it
        // prefers: 10 children give a root of 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    float h = static_cast<float>(padding.horizontal());
    // Every column brings one spacing and the last needs none, hence the subtraction: 3 columns of
    // 100 with spacing 10 take 330 - 10 = 320 plus padding. The flexible size of -1 means no
    // opinion.
    SetLayoutInputForAxis(h + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          h + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(
            static_cast<float>(count) / static_cast<float>(std::max(1, constraintCount)) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        RectTransform* rt = GetRectTransform();
        float width = rt ? rt->GetRect().width : 0.0f;
        // Adding one spacing to the free width makes n cells with n - 1 gaps divide evenly: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps such an exact
        // fit from being floored to 2.
        int cellCountX = std::max(
            1, Mathf::FloorToInt((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                 (cellSize.x + spacing.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
    }
    float minSpace = static_cast<float>(padding.vertical()) +
                     (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are equal because the row count is already settled by this
    // point.
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    if (ShouldDrive(0, Inputs(0))) SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    if (ShouldDrive(1, Inputs(1))) SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    auto children = RectChildren();
    if (axis == 0) {
        // Sizes only; positions need the final height, known in the vertical pass.
        for (RectTransform* child : children) {
            // With both anchors on the same corner the size delta is the child's whole size,
            // whatever the parent measures.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    int count = static_cast<int>(children.size());
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and one more.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // The division is done only for a positive step from cell to cell.
        cellCountX = cellSize.x + spacing.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, Mathf::FloorToInt((r.width - static_cast<float>(padding.horizontal()) +
                                                          spacing.x + 0.001f) /
                                                         (cellSize.x + spacing.x)));
        cellCountY = cellSize.y + spacing.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, Mathf::FloorToInt((r.height - static_cast<float>(padding.vertical()) +
                                                          spacing.y + 0.001f) /
                                                         (cellSize.y + spacing.y)));
    }
    // The corner's number holds two flags, right in the low bit and lower in the next: LowerRight,
    // 3, gives 1 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return b <= 0 ? a : (a + b - 1) / b; };
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so that alignment moves the real block: 2 children with
        // room for 5 columns count as 2 columns.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
    }
    // Leaves the padding out, as GetStartOffset is given the size of the content alone.
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, so with 3 of them column 0 becomes column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(*child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX),
                          cellSize.x, 1.0f);
        SetChildAlongAxis(*child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY),
                          cellSize.y, 1.0f);
    }
}

// Holds the settings that SetCellsAlongAxis reads from this class; a new setting that affects
// placement belongs here as well as in AppendLayoutInputs.
Detail::InputHash GridLayoutGroup::Inputs(int axis) const {
    Detail::InputHash inputs;
    AppendCommonInputs(axis, inputs);
    for (double v :
         {static_cast<double>(startCorner), static_cast<double>(startAxis), static_cast<double>(cellSize.x),
          static_cast<double>(cellSize.y), static_cast<double>(spacing.x), static_cast<double>(spacing.y),
          static_cast<double>(constraint), static_cast<double>(constraintCount)}) {
        inputs.Add(v);
    }
    return inputs;
}

}  // namespace Engine
