#pragma once

namespace Platform::Scroller {

class CellView;
class Scroller;

// What a scroller asks about its data. The data source is a component; the scroller holds it by
// reference and shows nothing once it is gone.
class IScrollerDataSource {
public:
    virtual ~IScrollerDataSource() = default;
    // Rows of data (one copy; a looping scroller repeats them).
    virtual int GetNumberOfCells(Scroller& scroller) = 0;
    // The length of row `dataIndex` along the scroll axis.
    virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
    // A view for the row, normally from Scroller::GetCellView, filled with the row's data.
    virtual CellView* GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace Platform::Scroller
