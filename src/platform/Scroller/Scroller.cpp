/*
 * Shows a long row or column of cells while keeping views only for those inside the viewport.
 * ReloadData asks the data source for the row count and lengths and builds the offset and size
 * tables that the position lookups use. Drags, glides, jumps and snaps then feed new positions to
 * MoveTo, which clamps them, shifts the container, and lets RefreshVisible park the views that
 * left and request the ones that entered. With looping on, the rows are laid out three times and
 * the position is wrapped back towards the middle copy. Events and data source calls run foreign
 * code that may destroy the scroller, so many methods hold an ObjectRef to themselves and test it
 * before touching members again.
 */
#include "Scroller/Scroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Time/Time.h"
#include "Tween/Tweens.h"
#include "UI/PointerEventData.h"

namespace Platform::Scroller {

using Engine::GameObject;
using Engine::ObjectRef;
using Engine::RectTransform;
using Engine::Vector2;

namespace {
// Inertia under this speed (units per second) stops.
constexpr float STOP_VELOCITY = 1.0f;
}  // namespace

Scroller::Scroller() = default;

// The tween handle is cleared in the copy because a shared handle would let the copy's StopTween,
// which OnDestroy also calls, kill the original's running jump.
std::unique_ptr<Engine::Component> Scroller::CloneComponent() const {
    auto copy = std::make_unique<Scroller>(*this);
    // A jump or snap in flight stays with the original.
    copy->_tween = {};
    copy->_tweening = false;
    copy->_snapJumping = false;
    return copy;
}
Scroller::~Scroller() = default;

void Scroller::Awake() {
    Container();
}

void Scroller::OnDestroy() {
    StopTween();
}

// Only stores the reference. Nothing is read from the source here, so the cells change once
// ReloadData is called.
void Scroller::SetDataSource(IScrollerDataSource* dataSource) {
    _dataSource = ObjectRef<IScrollerDataSource>(dataSource);
    if (dataSource && !_dataSource) {
        Engine::Debug::LogWarning("Scroller: the data source must be a component; it is ignored.");
    }
}

RectTransform* Scroller::Viewport() const {
    return GetTransform() ? GetTransform()->AsRect() : nullptr;
}

// Creates the container on first use and returns null while the component has no game object. The
// reference is stored before LayoutContainer runs, since that method returns early when it is
// empty.
RectTransform* Scroller::Container() {
    if (RectTransform* c = _container.Get()) return c;
    if (!GetGameObject()) return nullptr;
    GameObject* go = GameObject::CreateUI("Container", GetTransform());
    _container = ObjectRef<RectTransform>(go->GetTransform()->AsRect());
    LayoutContainer();
    return _container.Get();
}

float Scroller::ScrollRectSize() const {
    RectTransform* viewport = Viewport();
    if (!viewport) return 0.0f;
    Engine::Rect rect = viewport->GetRect();
    return scrollDirection == ScrollDirection::Vertical ? rect.height : rect.width;
}

// The distance between a row and its next loop copy: each row's length plus one spacing, without
// padding. Three rows of 100 with spacing 10 give 330, and shifting the position by that amount
// shows the same rows.
float Scroller::CopyLength() const {
    return _copyLength;
}

// The offsets already include the start padding, and no spacing follows the last cell. With
// padding 5 and 20, three rows of 100 and spacing 10, the offsets are 5, 115 and 225, so the
// length is 225 + 100 + 20 = 345.
float Scroller::ContentLength() const {
    bool vertical = scrollDirection == ScrollDirection::Vertical;
    float start = vertical ? padding.top : padding.left;
    float end = vertical ? padding.bottom : padding.right;
    if (_sizes.empty()) return start + end;
    return _offsets.back() + _sizes.back() + end;
}

// The largest valid scroll position; zero when the content fits in the viewport.
float Scroller::ScrollSize() const {
    return std::max(0.0f, ContentLength() - ScrollRectSize());
}

float Scroller::NormalizedScrollPosition() const {
    float size = ScrollSize();
    return size > 0.0f ? _position / size : 0.0f;
}

void Scroller::SetNormalizedScrollPosition(float normalized) {
    SetScrollPosition(normalized * ScrollSize());
}

// The tween is stopped first, or its next step would overwrite the new position. MoveTo clamps
// values outside the scroll range.
void Scroller::SetScrollPosition(float position) {
    StopTween();
    _velocity = 0.0f;
    MoveTo(position, false);
}

// Units per second, positive towards the end of the content. Update applies it only while there is
// no drag or tween, and clears it when inertia is off.
void Scroller::SetLinearVelocity(float velocity) {
    _velocity = velocity;
}

// Folds the loop copies back to a row: with 5 rows, cell 12 is row 2. Gives -1 for a negative
// index or when there is no data.
int Scroller::DataIndexOf(int cellIndex) const {
    if (_dataCount == 0 || cellIndex < 0) return -1;
    return cellIndex % _dataCount;
}

int Scroller::StartDataIndex() const {
    return _first < 0 ? -1 : DataIndexOf(_first);
}

int Scroller::EndDataIndex() const {
    return _last < 0 ? -1 : DataIndexOf(_last);
}

// Returns a separate list, leaving out views that were destroyed while still registered as active.
std::vector<CellView*> Scroller::ActiveCellViews() const {
    std::vector<CellView*> views;
    for (const auto& [index, ref] : _activeViews) {
        if (CellView* v = ref.Get()) views.push_back(v);
    }
    return views;
}

// A looping scroller can show the same row in two copies at once; the first match found is
// returned.
CellView* Scroller::GetCellViewAtDataIndex(int dataIndex) const {
    for (const auto& [index, ref] : _activeViews) {
        CellView* v = ref.Get();
        if (v && v->dataIndex == dataIndex) return v;
    }
    return nullptr;
}

// With offsets 0, 110 and 220, position 115 gives cell 1. A position in the gap after a cell still
// gives that cell, and one past the end gives the last cell.
int Scroller::GetCellViewIndexAtPosition(float position) const {
    if (_offsets.empty()) return -1;
    // The last cell starting at or before `position` (the first cell before it).
    auto it = std::upper_bound(_offsets.begin(), _offsets.end(), position);
    if (it == _offsets.begin()) return 0;
    return static_cast<int>(it - _offsets.begin()) - 1;
}

// An index out of range gives 0, which is also a valid position, so callers that need to tell them
// apart must check the index first.
float Scroller::GetScrollPositionForCellViewIndex(int cellIndex, CellViewPosition where) const {
    if (cellIndex < 0 || cellIndex >= CellCount()) return 0.0f;
    float at = _offsets[cellIndex];
    return where == CellViewPosition::Before ? at : at + _sizes[cellIndex];
}

// In a loop the middle copy is used, because Recentre keeps the position around it: with 5 rows,
// row 2 becomes cell 7.
float Scroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPosition where) const {
    int cellIndex = loop ? dataIndex + _dataCount : dataIndex;
    return GetScrollPositionForCellViewIndex(cellIndex, where);
}

void Scroller::ReloadData(ReloadMode mode) {
    float kept = _position;
    for (auto it = _activeViews.begin(); it != _activeViews.end();) {
        int index = it->first;
        // Park erases this entry from the map, so the iterator has to move on first.
        ++it;
        Park(index);
    }
    _first = _last = -1;
    _sizes.clear();
    _offsets.clear();
    _dataCount = 0;
    IScrollerDataSource* source = _dataSource.Get();
    if (source) _dataCount = std::max(0, source->GetNumberOfCells(*this));
    int copies = loop ? 3 : 1;
    std::vector<float> rowSizes(_dataCount);
    // The source is tested on every pass because its own callback may destroy it; the remaining
    // rows then keep length 0.
    for (int i = 0; i < _dataCount && _dataSource; ++i)
        rowSizes[i] = std::max(0.0f, _dataSource->GetCellViewSize(*this, i));
    bool vertical = scrollDirection == ScrollDirection::Vertical;
    float at = vertical ? padding.top : padding.left;
    // Cell index is copy * _dataCount + row, the layout DataIndexOf relies on when it takes the
    // remainder.
    for (int copy = 0; copy < copies; ++copy) {
        for (int i = 0; i < _dataCount; ++i) {
            _offsets.push_back(at);
            _sizes.push_back(rowSizes[i]);
            at += rowSizes[i] + spacing;
        }
    }
    _copyLength = 0.0f;
    for (int i = 0; i < _dataCount; ++i)
        _copyLength += rowSizes[i] + spacing;
    // Stopped only after the tables are rebuilt, since ending a tween re-centres and refreshes the
    // visible cells from them.
    StopTween();
    _velocity = 0.0f;
    LayoutContainer();
    float position = 0.0f;
    if (mode == ReloadMode::KeepPosition) {
        position = kept;
    } else if (loop) {
        position = CopyLength();
    }
    _position = std::numeric_limits<float>::quiet_NaN();  // forces the move and its notification
    MoveTo(position, false);
}

void Scroller::RefreshActiveCellViews() {
    for (CellView* view : ActiveCellViews())
        view->RefreshCellView();
}

// The size tables and row count stay, so the next refresh of the visible range requests fresh
// views from the data source.
void Scroller::ClearAll() {
    for (auto it = _activeViews.begin(); it != _activeViews.end();) {
        int index = it->first;
        ++it;
        Park(index);
    }
    _first = _last = -1;
    ClearRecycled();
}

void Scroller::ClearRecycled() {
    for (auto& ref : _recycled) {
        if (CellView* v = ref.Get()) Engine::Object::Destroy(v->GetGameObject());
    }
    _recycled.clear();
}

// Takes the view parked longest with the same identifier, otherwise copies the prefab. Prefabs
// that share an identifier therefore share parked views. A reused view is still inactive and holds
// its old content; the data source fills it and RefreshVisible activates it. cellViewInstantiated
// is raised for new copies only.
CellView* Scroller::GetCellView(CellView* prefab) {
    if (!prefab) return nullptr;
    for (auto it = _recycled.begin(); it != _recycled.end(); ++it) {
        CellView* v = it->Get();
        if (v && v->cellIdentifier == prefab->cellIdentifier) {
            _recycled.erase(it);
            return v;
        }
    }
    GameObject* copy = Engine::Instantiate(prefab->GetGameObject(), Container());
    CellView* view = copy ? copy->GetComponent<CellView>() : nullptr;
    if (!view) {
        Engine::Debug::LogError("Scroller: the cell template '" + prefab->GetGameObject()->Name() +
                                "' could not be copied with its CellView.");
        if (copy) Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    ObjectRef<Scroller> self(this);
    cellViewInstantiated.Invoke(*this, *view);
    // A handler may have destroyed the scroller, and the container holding the new view with it.
    return self ? view : nullptr;
}

CellView* Scroller::GetCellView(std::string_view templateName) {
    for (auto it = _recycled.begin(); it != _recycled.end(); ++it) {
        CellView* v = it->Get();
        if (v && v->cellIdentifier == templateName) {
            _recycled.erase(it);
            return v;
        }
    }
    GameObject* copy = Engine::Instantiate(templateName, Container());
    CellView* view = copy ? copy->GetComponent<CellView>() : nullptr;
    if (!view) {
        if (copy) {
            Engine::Debug::LogError("Scroller: the template '" + std::string(templateName) +
                                    "' has no CellView.");
            Engine::Object::DestroyImmediate(copy);
        }
        return nullptr;
    }
    // Recycled under the name it was asked for.
    view->cellIdentifier = std::string(templateName);
    ObjectRef<Scroller> self(this);
    cellViewInstantiated.Invoke(*this, *view);
    return self ? view : nullptr;
}

// Pins the container to the viewport's start edge and stretches it across the other axis.
// Scrolling forward moves it up when vertical and left when horizontal, hence the opposite signs
// of the position.
void Scroller::LayoutContainer() {
    RectTransform* c = _container.Get();
    if (!c) return;
    bool vertical = scrollDirection == ScrollDirection::Vertical;
    if (vertical) {
        c->SetAnchorMin({0.0f, 1.0f});
        c->SetAnchorMax({1.0f, 1.0f});
        c->SetPivot({0.5f, 1.0f});
        c->SetSizeDelta({0.0f, ContentLength()});
        c->SetAnchoredPosition({0.0f, std::isnan(_position) ? 0.0f : _position});
    } else {
        c->SetAnchorMin({0.0f, 0.0f});
        c->SetAnchorMax({0.0f, 1.0f});
        c->SetPivot({0.0f, 0.5f});
        c->SetSizeDelta({ContentLength(), 0.0f});
        c->SetAnchoredPosition({std::isnan(_position) ? 0.0f : -_position, 0.0f});
    }
}

// Keeps the position between half a copy and one and a half copies. With a copy of 330, position
// 150 becomes 480 and 500 becomes 170, showing the same rows. It is skipped during a tween, which
// heads for an absolute target that a wrap would invalidate.
void Scroller::Recentre() {
    if (!loop || _tweening || _dataCount == 0) return;
    float copy = CopyLength();
    // Rows and spacing that add up to zero would make the loops below run forever.
    if (copy <= 0.0f) return;
    while (_position < copy * 0.5f)
        _position += copy;
    while (_position > copy * 1.5f)
        _position -= copy;
}

void Scroller::MoveTo(float position, bool fromTween) {
    (void)fromTween;
    float previous = _position;
    _position = std::clamp(position, 0.0f, ScrollSize());
    Recentre();
    // Wrapping can overshoot when the viewport is long: with a copy of 330 and a scroll size of
    // 280, position 100 wraps to 430 and is brought back to 280.
    _position = std::clamp(_position, 0.0f, ScrollSize());
    // No layout and no event for an unchanged position. The NaN set by ReloadData never compares
    // equal, so a reload always passes this test.
    if (_position == previous) return;
    LayoutContainer();
    RefreshVisible();
    ObjectRef<Scroller> self(this);
    float normalized = NormalizedScrollPosition();
    Vector2 value =
        scrollDirection == ScrollDirection::Vertical ? Vector2{0.0f, normalized} : Vector2{normalized, 0.0f};
    scrollerScrolled.Invoke(*this, value, _position);
}

// The order matters to handlers: cellViewWillRecycle still sees the view's old indices,
// cellViewVisibilityChanged sees -1 and an inactive flag. The map entry goes first, so a nested
// call for the same cell does nothing. A view destroyed by a handler does not enter the recycled
// list.
void Scroller::Park(int cellIndex) {
    auto it = _activeViews.find(cellIndex);
    if (it == _activeViews.end()) return;
    ObjectRef<CellView> ref = it->second;
    _activeViews.erase(it);
    CellView* view = ref.Get();
    if (!view) return;
    ObjectRef<Scroller> self(this);
    cellViewWillRecycle.Invoke(*view);
    if (!self || !ref) return;
    view->active = false;
    view->cellIndex = -1;
    view->dataIndex = -1;
    cellViewVisibilityChanged.Invoke(*view);
    if (!self || !ref) return;
    view->GetGameObject()->SetActive(false);
    _recycled.push_back(ref);
}

void Scroller::PlaceView(CellView& view, int cellIndex) {
    RectTransform* rect = view.GetTransform()->AsRect();
    RectTransform* container = Container();
    if (view.GetTransform()->Parent() != container) view.GetTransform()->SetParent(container, false);
    if (rect) {
        if (scrollDirection == ScrollDirection::Vertical) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            // The anchors stretch across the container, so the paddings are subtracted from the
            // width and the centre is shifted by half their difference. Left 10 and right 30 in a
            // width of 200 give a cell 160 wide, shifted by -10, spanning 10 to 170.
            rect->SetSizeDelta({-(padding.left + padding.right), _sizes[cellIndex]});
            rect->SetAnchoredPosition({(padding.left - padding.right) * 0.5f, -_offsets[cellIndex]});
        } else {
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
            rect->SetPivot({0.0f, 0.5f});
            rect->SetSizeDelta({_sizes[cellIndex], -(padding.top + padding.bottom)});
            rect->SetAnchoredPosition({_offsets[cellIndex], (padding.bottom - padding.top) * 0.5f});
        }
    }
}

void Scroller::RefreshVisible() {
    // The data source and the event handlers may move the scroller from inside this method; the
    // nested refresh is dropped so the maps are not changed halfway through a pass.
    if (_refreshing) return;
    _refreshing = true;
    ObjectRef<Scroller> self(this);
    int first = -1, last = -1;
    float length = ScrollRectSize();
    if (!_sizes.empty() && length > 0.0f) {
        float start = _position;
        float end = _position + length;
        // First cell whose end passes the viewport start; last cell starting before its end.
        first = GetCellViewIndexAtPosition(start);
        // Skips a cell that has already ended. With cells of 100, spacing 10, position 105 and a
        // viewport of 200, cell 0 ends at 100, so the first is 1; the last cell starting before
        // 305 is 2.
        if (first >= 0 && _offsets[first] + _sizes[first] <= start && first + 1 < CellCount()) ++first;
        auto it = std::lower_bound(_offsets.begin(), _offsets.end(), end);
        last = static_cast<int>(it - _offsets.begin()) - 1;
        // Happens when the viewport lies wholly in the spacing between two cells; the next cell is
        // kept active.
        if (last < first) last = first;
    }
    // Parking comes before the requests below, so the views just freed can be reused for the cells
    // coming in.
    for (auto it = _activeViews.begin(); it != _activeViews.end();) {
        int index = it->first;
        ++it;
        if (index < first || index > last) Park(index);
        if (!self) return;
    }
    _first = first;
    _last = last;
    for (int i = first; i >= 0 && i <= last; ++i) {
        // Views that stay visible are not refilled, so changed row data needs
        // RefreshActiveCellViews or ReloadData to show.
        if (_activeViews.count(i)) continue;
        IScrollerDataSource* source = _dataSource.Get();
        if (!source) break;
        int dataIndex = DataIndexOf(i);
        CellView* view = source->GetCellView(*this, dataIndex, i);
        if (!self) return;
        // The cell stays empty and is requested again on the next refresh.
        if (!view) continue;
        ObjectRef<CellView> ref(view);
        // Set only after the source returns, so the source must use its dataIndex and cellIndex
        // arguments and not the view's fields.
        view->cellIndex = i;
        view->dataIndex = dataIndex;
        view->active = true;
        PlaceView(*view, i);
        if (!view->GetGameObject()->ActiveSelf()) view->GetGameObject()->SetActive(true);
        // Registered before the event, so a handler can already find the view through the lookup
        // methods.
        _activeViews[i] = ref;
        cellViewVisibilityChanged.Invoke(*view);
        if (!self) return;
    }
    _refreshing = false;
}

// Gives the position that puts a chosen point of the cell on a chosen point of the viewport. A
// cell at 220 of length 100, both offsets 0.5 and a viewport of 300 give 220 + 50 - 150 = 120,
// centring it. With useSpacing, the gap before the cell counts as part of it. The result may lie
// outside the scroll range; JumpToCell clamps it.
float Scroller::TargetFor(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
    float start = _offsets[cellIndex];
    float size = _sizes[cellIndex];
    if (useSpacing && cellIndex > 0) {
        start -= spacing;
        size += spacing;
    }
    return start + cellOffset * size - scrollerOffset * ScrollRectSize();
}

// An invalid row is refused with a warning and onComplete is not called. In a loop the three
// copies of the row compete. With a copy of 330, no padding or offsets and position 400, row 0
// lies at 0, 330 and 660: Closest and Up choose 330, Down chooses 660.
void Scroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                               Ease tweenType, float tweenTime, JumpComplete onComplete,
                               LoopJumpDirection loopJumpDirection) {
    if (_dataCount == 0 || dataIndex < 0 || dataIndex >= _dataCount) {
        Engine::Debug::LogWarning("Scroller: cannot jump to data index " + std::to_string(dataIndex));
        return;
    }
    int cellIndex = dataIndex;
    float target = TargetFor(cellIndex, scrollerOffset, cellOffset, useSpacing);
    if (loop) {
        float best = std::numeric_limits<float>::infinity();
        int bestIndex = -1;
        float closest = std::numeric_limits<float>::infinity();
        int closestIndex = dataIndex;
        for (int copy = 0; copy < 3; ++copy) {
            int index = dataIndex + copy * _dataCount;
            float at = TargetFor(index, scrollerOffset, cellOffset, useSpacing);
            float distance = std::fabs(at - _position);
            if (distance < closest) {
                closest = distance;
                closestIndex = index;
            }
            bool allowed = loopJumpDirection == LoopJumpDirection::Closest ||
                           (loopJumpDirection == LoopJumpDirection::Up && at <= _position) ||
                           (loopJumpDirection == LoopJumpDirection::Down && at >= _position);
            if (allowed && distance < best) {
                best = distance;
                bestIndex = index;
            }
        }
        // When no copy lies in the wanted direction, the nearest one is used, so a valid row
        // always has a target.
        cellIndex = bestIndex >= 0 ? bestIndex : closestIndex;
        target = TargetFor(cellIndex, scrollerOffset, cellOffset, useSpacing);
    }
    JumpToCell(cellIndex, target, tweenType, tweenTime, std::move(onComplete));
}

void Scroller::JumpToCell(int cellIndex, float target, Ease tweenType, float tweenTime,
                          JumpComplete onComplete) {
    (void)cellIndex;
    StopTween();
    _velocity = 0.0f;
    target = std::clamp(target, 0.0f, ScrollSize());
    // Without a duration or distance the jump finishes here, and onComplete runs before this call
    // returns.
    if (tweenTime <= 0.0f || target == _position) {
        MoveTo(target, false);
        if (onComplete) onComplete();
        return;
    }
    ObjectRef<Scroller> self(this);
    // Set before the tween exists, so re-centring is already off when its first step moves the
    // scroller.
    SetTweening(true);
    if (!self) return;
    _tween = Platform::Tween::Tweens::To<float>([self] { return self ? self->_position : 0.0f; },
                                                [self](float p) {
                                                    if (Scroller* s = self.Get()) s->MoveTo(p, true);
                                                },
                                                target, tweenTime)
                 .SetEase(tweenType)
                 .SetUpdate(Platform::Tween::UpdateType::Realtime)
                 .SetTarget(this)
                 .OnComplete([self, onComplete = std::move(onComplete)] {
                     Scroller* s = self.Get();
                     if (!s) return;
                     // Cleared before the event, so that a handler starting another jump does not
                     // lose its new tween handle.
                     s->_tween = {};
                     s->SetTweening(false);
                     if (!self) return;
                     s->MoveTo(s->_position, false);
                     if (onComplete) onComplete();
                 });
}

void Scroller::StopTween() {
    if (!_tweening) return;
    Platform::Tween::Tween running = _tween;
    _tween = {};
    running.Kill();
    _snapJumping = false;
    SetTweening(false);
}

// The flag changes before Recentre, which does nothing while it is set. Wrapping held back during
// the tween happens here and can change the visible cell indices by whole copies, so layout and
// views are refreshed before the event.
void Scroller::SetTweening(bool tweening) {
    if (_tweening == tweening) return;
    _tweening = tweening;
    if (!tweening) {
        _snapJumping = false;
        Recentre();
        LayoutContainer();
        RefreshVisible();
    }
    scrollerTweeningChanged.Invoke(*this, tweening);
}

// Picks the cell under a watch point in the viewport and jumps to it. With snapWatchOffset 0.5, a
// viewport of 300 and position 105, the point is 255; with offsets 0, 110 and 220 that selects
// cell 2.
void Scroller::Snap() {
    if (_dataCount == 0) return;
    float watch = _position + snapWatchOffset * ScrollRectSize();
    int cellIndex = GetCellViewIndexAtPosition(watch);
    // The watch point in the spacing after a cell belongs to the next one.
    if (cellIndex >= 0 && cellIndex + 1 < CellCount() && watch >= _offsets[cellIndex] + _sizes[cellIndex] &&
        !snapUseCellSpacing) {
        ++cellIndex;
    }
    if (cellIndex < 0) return;
    int dataIndex = DataIndexOf(cellIndex);
    float target = TargetFor(cellIndex, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing);
    ObjectRef<Scroller> self(this);
    // The reported cell index is the one chosen when the snap began; after a wrap it can differ
    // from the view's own cellIndex.
    auto snapped = [self, cellIndex, dataIndex] {
        Scroller* s = self.Get();
        if (!s) return;
        s->_snapJumping = false;
        CellView* view = nullptr;
        // The view may be of another copy after the loop re-centred; the row is what counts.
        auto it = s->_activeViews.find(cellIndex);
        view = it != s->_activeViews.end() ? it->second.Get() : s->GetCellViewAtDataIndex(dataIndex);
        s->scrollerSnapped.Invoke(*s, cellIndex, dataIndex, view);
    };
    _snapJumping = true;
    JumpToCell(cellIndex, target, snapTweenType, snapTweenTime, snapped);
    if (self && !_tweening) _snapJumping = false;
}

// When a tween may not be interrupted, _dragging stays false, so Drag and EndDrag ignore the rest
// of that gesture.
void Scroller::BeginDrag() {
    if (_tweening) {
        if (!interruptTweeningOnDrag) return;
        StopTween();
    }
    _dragging = true;
    _dragMoved = 0.0f;
    _velocity = 0.0f;
    UpdateScrolling();
}

void Scroller::Drag(Vector2 localDelta) {
    if (!_dragging) return;
    float delta = scrollDirection == ScrollDirection::Vertical ? localDelta.y : -localDelta.x;
    float before = _position;
    float copy = CopyLength();
    MoveTo(_position + delta, false);
    // Measured after clamping, so pulling against an end counts as no movement and builds up no
    // velocity.
    float moved = _position - before;
    // A loop re-centring moved the position by one copy; it is no movement.
    if (loop && copy > 0.0f) {
        // With a copy of 330, dragging 20 from 490 reaches 510 and wraps to 180. The difference of
        // -310 is corrected to 20.
        if (moved > copy * 0.5f) moved -= copy;
        if (moved < -copy * 0.5f) moved += copy;
    }
    _dragMoved += moved;
}

void Scroller::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    if (!inertia) _velocity = 0.0f;
    ObjectRef<Scroller> self(this);
    // A slow release snaps at once; a faster one glides on, and Update snaps when the speed has
    // dropped.
    if (snapping && std::fabs(_velocity) <= snapVelocityThreshold) {
        _velocity = 0.0f;
        Snap();
        if (!self) return;
    }
    UpdateScrolling();
}

void Scroller::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::InputButton::Left) return;
    // A finger coming down stops the glide.
    _velocity = 0.0f;
}

void Scroller::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::InputButton::Left) return;
    BeginDrag();
}

void Scroller::OnDrag(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::InputButton::Left) return;
    // Pointer movement is turned into the scroller's own units: 30 at a scale of 1.5 is 20. An
    // axis scaled to zero gives no movement, avoiding a division by zero.
    Engine::Vector3 scale = GetTransform()->LossyScale();
    Vector2 local{scale.x != 0.0f ? eventData.delta.x / scale.x : 0.0f,
                  scale.y != 0.0f ? eventData.delta.y / scale.y : 0.0f};
    Drag(local);
}

void Scroller::OnEndDrag(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::InputButton::Left) return;
    EndDrag();
}

void Scroller::Update() {
    float dt = Engine::Time::UnscaledDeltaTime();
    float viewport = ScrollRectSize();
    if (viewport != _lastViewportLength) {
        _lastViewportLength = viewport;
        MoveTo(_position, false);
        // MoveTo returns early when the position still fits, yet a resized viewport can show more
        // or fewer cells.
        RefreshVisible();
    }
    ObjectRef<Scroller> self(this);
    if (_dragging) {
        if (dt > 0.0f) {
            float measured = _dragMoved / dt;
            // Blends towards the measured speed to even out jumpy input. At dt 0.02 the weight is
            // 0.2, so 0 moves to 200 for a measured 1000. Holding still measures 0, which fades
            // the velocity before release.
            _velocity += (measured - _velocity) * std::min(1.0f, dt * 10.0f);
        }
        _dragMoved = 0.0f;
    } else if (!_tweening && _velocity != 0.0f) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.135, a speed of 1000 falls to 135.
        _velocity = inertia ? _velocity * std::pow(decelerationRate, dt) : 0.0f;
        // The decay alone only approaches zero, so the glide would otherwise go on for a very long
        // time.
        if (std::fabs(_velocity) < STOP_VELOCITY) _velocity = 0.0f;
        MoveTo(_position + _velocity * dt, false);
        if (!self) return;
        // The ends stop the glide.
        if (!loop &&
            ((_position <= 0.0f && _velocity < 0.0f) || (_position >= ScrollSize() && _velocity > 0.0f))) {
            _velocity = 0.0f;
        }
        if (snapping && std::fabs(_velocity) < snapVelocityThreshold) {
            _velocity = 0.0f;
            Snap();
            if (!self) return;
        }
    }
    UpdateScrolling();
}

// Raises the event only on a change. Jumps do not count as scrolling because they clear the
// velocity; they are reported through scrollerTweeningChanged.
void Scroller::UpdateScrolling() {
    bool scrolling = _dragging || _velocity != 0.0f;
    if (scrolling == _scrolling) return;
    _scrolling = scrolling;
    scrollerScrollingChanged.Invoke(*this, scrolling);
}

}  // namespace Platform::Scroller
