#pragma once

#include <string>

#include "Core/Behaviour.h"

namespace Platform::Scroller {

// The component on a cell's root. Views are made from a template and recycled by
// `cellIdentifier`: one scroller reuses a parked view only for a request with the same identifier.
// Subclasses derive from Engine::Copyable<Derived, CellView> so a live template can be copied.
class CellView : public Engine::Copyable<CellView, Engine::Behaviour> {
public:
    std::string cellIdentifier;
    // Set by the scroller: the cell's place among all cells (with the loop copies) and the data
    // row it shows; -1 while parked.
    int cellIndex = -1;
    int dataIndex = -1;
    // True while the view shows a cell, false while it is parked for reuse.
    bool active = false;

    // Called for every active view by Scroller::RefreshActiveCellViews.
    virtual void RefreshCellView() {}
};

}  // namespace Platform::Scroller
