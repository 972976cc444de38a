#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Vector.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "Tween/Ease.h"
#include "Tween/Tween.h"
#include "UI/Event.h"
#include "UI/EventInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace Platform::Scroller {

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

// Which copy of a row a jump on a looping scroller goes to.
enum class LoopJumpDirection {
    Closest = 0,
    Up = 1,    // the nearest copy at or before the current position
    Down = 2,  // the nearest copy at or after the current position
};

enum class CellViewPosition { Before = 0, After = 1 };

enum class ReloadMode { ResetPosition = 0, KeepPosition = 1 };

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// A recycling list. The scroller's own RectTransform is the viewport; a child "Container" holds the
// cells, laid out one after another along the scroll axis from the top (vertical) or the left
// (horizontal). Only the cells that overlap the viewport have views; views of cells that leave it
// are parked and reused by identifier.
//
// Positions are in the viewport's local units along the axis: 0 shows the start of the content,
// ScrollSize() its end. A looping scroller lays out three copies of the data and keeps the
// position inside the middle part by moving it one copy at a time (the view does not change).
//
// Frame semantics: drags arrive through the event system (or BeginDrag/Drag/EndDrag) and move the
// content at once; the scroller's Update measures the velocity while dragging, carries inertia
// afterwards (real frame time; velocity × decelerationRate^seconds, stopping under 1 unit/s,
// stopping at the ends), starts a snap and reports scrolling started/stopped. Jumps and snaps are
// tweens in real time, stepped with the other tweens before Update.
class Scroller : public Engine::WithRefs<Scroller, Engine::Behaviour>,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    using Ease = Platform::Tween::Ease;
    using JumpComplete = std::function<void()>;

    Scroller();
    Scroller(const Scroller& other) = default;
    ~Scroller() override;
    // A page holding a list can be copied: the copy lays out its own container and cells.
    [[nodiscard]] std::unique_ptr<Engine::Component> CloneComponent() const override;

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0.0f;
    Padding padding;
    // Read by ReloadData.
    bool loop = false;
    // When the velocity falls under snapVelocityThreshold (or a drag ends slower than it) the cell
    // under the watch point is centred on the jump point.
    bool snapping = false;
    float snapVelocityThreshold = 100.0f;
    // Normalised points: of the viewport, the one watched for the cell to snap and the one it
    // goes to; of the cell, the one placed there.
    float snapWatchOffset = 0.5f;
    float snapJumpToOffset = 0.5f;
    float snapCellCenterOffset = 0.5f;
    bool snapUseCellSpacing = true;
    Ease snapTweenType = Ease::Linear;
    float snapTweenTime = 0.2f;
    // Remaining share of the velocity after one second of inertia.
    float decelerationRate = 0.135f;
    bool inertia = true;
    // A drag stops a jump or snap in progress (without its completion callback).
    bool interruptTweeningOnDrag = true;

    // Notifications. Scrolled carries the normalised position on the scroll axis (the other
    // component 0) and the absolute position.
    Engine::Event<Scroller&, Engine::Vector2, float> scrollerScrolled;
    Engine::Event<Scroller&, int /*cellIndex*/, int /*dataIndex*/, CellView*> scrollerSnapped;
    Engine::Event<Scroller&, bool> scrollerScrollingChanged;
    Engine::Event<Scroller&, bool> scrollerTweeningChanged;
    // A view became visible (active true) or was parked (active false).
    Engine::Event<CellView&> cellViewVisibilityChanged;
    Engine::Event<CellView&> cellViewWillRecycle;
    Engine::Event<Scroller&, CellView&> cellViewInstantiated;

    [[nodiscard]] IScrollerDataSource* DataSource() const { return _dataSource.Get(); }
    // Takes effect at the next ReloadData.
    void SetDataSource(IScrollerDataSource* dataSource);

    // Asks the data source again for every row and lays the cells out.
    void ReloadData(ReloadMode mode = ReloadMode::ResetPosition);
    // Calls RefreshCellView on every active view.
    void RefreshActiveCellViews();
    // Parks every view and destroys the parked ones.
    void ClearAll();
    void ClearRecycled();

    // A parked view made from the same template (same identifier), or a new copy of `prefab`.
    // For the data source, during GetCellView.
    CellView* GetCellView(CellView* prefab);
    // The same for a registered template whose root has a CellView.
    CellView* GetCellView(std::string_view templateName);

    [[nodiscard]] float ScrollPosition() const { return _position; }
    // Stops inertia and any jump.
    void SetScrollPosition(float position);
    [[nodiscard]] float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float normalized);
    // The greatest position (content length minus viewport length, not below 0).
    [[nodiscard]] float ScrollSize() const;
    // The viewport's length along the axis.
    [[nodiscard]] float ScrollRectSize() const;
    [[nodiscard]] float LinearVelocity() const { return _velocity; }
    void SetLinearVelocity(float velocity);

    [[nodiscard]] bool IsScrolling() const { return _scrolling; }
    [[nodiscard]] bool IsTweening() const { return _tweening; }
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    // True from the start of a snap jump to its end.
    [[nodiscard]] bool IsSnapping() const { return _snapJumping; }

    // Rows of data, and cells (three times the rows when looping).
    [[nodiscard]] int NumberOfCells() const { return _dataCount; }
    [[nodiscard]] int CellCount() const { return static_cast<int>(_sizes.size()); }
    [[nodiscard]] std::vector<CellView*> ActiveCellViews() const;
    [[nodiscard]] int StartCellViewIndex() const { return _first; }
    [[nodiscard]] int EndCellViewIndex() const { return _last; }
    // Data rows of the first and last visible cells; -1 when nothing is shown.
    [[nodiscard]] int StartDataIndex() const;
    [[nodiscard]] int EndDataIndex() const;
    [[nodiscard]] CellView* GetCellViewAtDataIndex(int dataIndex) const;
    [[nodiscard]] int GetCellViewIndexAtPosition(float position) const;
    // The position that puts the start (Before) or end (After) of a cell at the viewport's start.
    [[nodiscard]] float GetScrollPositionForCellViewIndex(int cellIndex, CellViewPosition where) const;
    [[nodiscard]] float GetScrollPositionForDataIndex(int dataIndex, CellViewPosition where) const;
    [[nodiscard]] int DataIndexOf(int cellIndex) const;

    // Moves row `dataIndex` so that the point `cellOffset` of it (0 its start, 1 its end, with the
    // spacing before it when `useSpacing`) lies at the point `scrollerOffset` of the viewport
    // (0 start, 1 end). tweenTime 0 jumps at once and calls `onComplete` before returning.
    // A looping scroller picks the copy of the row by `loopJumpDirection`.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                         bool useSpacing = true, Ease tweenType = Ease::Linear, float tweenTime = 0.0f,
                         JumpComplete onComplete = {},
                         LoopJumpDirection loopJumpDirection = LoopJumpDirection::Closest);
    // Snaps now: the cell under the watch point goes to the jump point; scrollerSnapped follows
    // when it arrives.
    void Snap();

    // Drags in the viewport's local units (positive y up, positive x right).
    void BeginDrag();
    void Drag(Engine::Vector2 localDelta);
    void EndDrag();

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* Viewport() const;
    Engine::RectTransform* Container();
    float CopyLength() const;
    float ContentLength() const;
    float TargetFor(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
    void JumpToCell(int cellIndex, float target, Ease tweenType, float tweenTime, JumpComplete onComplete);
    void StopTween();
    void SetTweening(bool tweening);
    // Moves the content; `fromTween` skips the loop re-centring until the tween ends.
    void MoveTo(float position, bool fromTween);
    void Recentre();
    void LayoutContainer();
    void RefreshVisible();
    void Park(int cellIndex);
    void PlaceView(CellView& view, int cellIndex);
    void UpdateScrolling();

    Engine::ObjectRef<IScrollerDataSource> _dataSource;
    Engine::ObjectRef<Engine::RectTransform> _container;
    std::vector<float> _sizes;    // per cell
    std::vector<float> _offsets;  // start of each cell from the content start
    int _dataCount = 0;
    float _copyLength = 0.0f;  // one copy of the data with its spacing
    std::map<int, Engine::ObjectRef<CellView>> _activeViews;
    std::vector<Engine::ObjectRef<CellView>> _recycled;
    int _first = -1;
    int _last = -1;
    float _position = 0.0f;
    float _velocity = 0.0f;
    float _dragMoved = 0.0f;
    float _lastViewportLength = -1.0f;
    bool _dragging = false;
    bool _scrolling = false;
    bool _tweening = false;
    bool _snapJumping = false;
    bool _refreshing = false;
    Platform::Tween::Tween _tween;

public:
    // The data source is set by the page, the container and the cells are made while it runs.
    static constexpr auto REFS =
        Engine::Refs(Engine::RunTime(&Scroller::_dataSource), Engine::RunTime(&Scroller::_container),
                     Engine::RunTime(&Scroller::_activeViews), Engine::RunTime(&Scroller::_recycled));
};

}  // namespace Platform::Scroller
