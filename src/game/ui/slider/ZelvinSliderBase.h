/*
 * Turns drags and next/previous steps into index changes on a row of holders. Initialize sets the
 * buffers, the pool and the swap buffer; items are then added, and a derived StartDraw builds and
 * fills the holders. Drag and the step methods set the new index first and then call
 * OnIndexChanged, where derived classes shift the row and fill the free holder. Release starts the
 * movement back to rest. GetItemIndex decides where the row ends or wraps, so overriding it
 * changes the limits of both drags and steps.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/RectTransform.h"
#include "UI/EventInterfaces.h"
#include "UI/PointerEventData.h"
#include "ui/slider/ISlideItemPool.h"
#include "ui/slider/SlideItemPositionHolder.h"

namespace Zelvin::Game::UI::Slider {

// The mode sets both the layout and the forward drag: later items lie to the right and come with a
// drag left, lie below and come with a drag up, or, reversed, lie above and come with a drag down.
enum class FlickDirectionMode { Horizontal = 0, Vertical = 1, Vertical_Reverse = 2 };

// A swipe carousel: a fixed row of holders around the current item. A drag moves the whole row;
// dragging the current item `borderline` (half the spacing) away changes the index by one; on
// release the items glide back to rest in their holders.
template <class TItem>
class ZelvinSliderBase : public Engine::Behaviour,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    // Null until InitializeItemPool has run; GetItemIndex answers -1 until then.
    std::unique_ptr<ISlideItemPool<TItem>> _displayItemPool;
    // Once built, the row has prebuffersize + 1 + postbuffersize holders, and the current item's
    // holder is at index prebuffersize.
    std::vector<Engine::ObjectRef<SlideItemPositionHolder>> _itemPositions;
    Engine::ObjectRef<Engine::RectTransform> _boundary;
    int current = 0;
    int prebuffersize = 2;
    int postbuffersize = 2;
    // Entries that must exist after the current one for a forward move. With 2 of them and ten
    // entries in a linear row, steps and drags stop at index 7, which leaves 8 and 9 on show.
    int additionalDisplayCount = 0;
    FlickDirectionMode flickmode = FlickDirectionMode::Horizontal;
    // Sits on an inactive object, so items parked under it are hidden. It refers only to the item
    // attached last, though others may still hang under its object.
    Engine::ObjectRef<SlideItemPositionHolder> swapbuffer;
    bool _dragNow = false;
    bool _moveOneItemAtSwipe = false;
    float borderline = 50.0f;
    float distancePerItem = 100.0f;

    [[nodiscard]] TItem* currentInstance() const {
        return _displayItemPool ? _displayItemPool->Get(current) : nullptr;
    }

    void OnBeginDrag(Engine::PointerEventData&) override { _dragNow = true; }
    void OnDrag(Engine::PointerEventData& eventData) override { Drag(eventData.delta); }
    void OnEndDrag(Engine::PointerEventData&) override { Release(); }

    // One drag event moving the pointer by `delta`.
    void Drag(Engine::Vector2 delta) {
        if (!_dragNow || _itemPositions.empty()) return;
        // The extra unit makes up for the truncation below. With a borderline of 50.5, a single
        // event can reach 51.5, which truncates to 51 and passes; 50.5 alone would truncate to 50
        // and fall short.
        const float limit = borderline + 1.0f;
        Engine::Vector2 step{};
        if (flickmode == FlickDirectionMode::Horizontal) {
            step.x = std::clamp(delta.x, -limit, limit);
        } else {
            step.y = std::clamp(delta.y, -limit, limit);
        }
        auto* here = Holder(prebuffersize);
        if (!here) return;
        auto before = here->DistanceFromHolder();
        Engine::Vector2 v{before.x + step.x, before.y + step.y};
        float amount = flickmode == FlickDirectionMode::Horizontal ? -v.x
                       : flickmode == FlickDirectionMode::Vertical ? v.y
                                                                   : -v.y;
        bool isMovable = true;
        const int moveDelta = static_cast<int>(std::trunc(amount));
        int target = GetMoveIndex(moveDelta, isMovable);
        // At an end of a linear row, an outward drag is dropped before any holder moves, so the
        // row does not follow the pointer there.
        if (!isMovable) return;
        // Each holder gets the current item's offset, which keeps the row evenly spaced. This
        // comes before the index change because ShiftHolders reads a neighbour's offset from the
        // moved row.
        for (auto& holder : _itemPositions)
            if (auto* h = holder.Get()) h->SetDistance(v);
        // On a ring the step past the last item lands on the first: `current` stays an index of
        // the pool, so the page dots and the screens reading it follow.
        target = GetItemIndex(target, 0);
        // A ring of one entry wraps back onto itself and counts as no change.
        if (target >= 0 && target != current) {
            const bool isBack = moveDelta <= 0;
            current = target;
            OnIndexChanged(isBack);
            // Release clears the drag flag, so the rest of this swipe is ignored and it moves one
            // item at most.
            if (_moveOneItemAtSwipe) Release();
        }
    }
    // The end of a drag: the first and last holder snap, the others glide.
    void Release() {
        _dragNow = false;
        for (std::size_t i = 0; i < _itemPositions.size(); ++i) {
            auto* h = _itemPositions[i].Get();
            if (!h) continue;
            h->Sync(i == 0 || i + 1 == _itemPositions.size());
        }
    }

    void ToNext() {
        int next = GetItemIndex(current, 1);
        // The step is refused when the entries shown beside the next item would run past the end,
        // or when a ring of one leads back to itself.
        if (next < 0 || GetItemIndex(next, additionalDisplayCount) < 0 || next == current) return;
        current = next;
        OnIndexChanged(false);
        // No drag is needed for the movement: after the shift, the items are still at their old
        // places on screen, one spacing from their new holders, and the glide closes that gap.
        Release();
    }
    void ToPrev() {
        int prev = GetItemIndex(current, -1);
        if (prev < 0 || prev == current) return;
        current = prev;
        OnIndexChanged(true);
        Release();
    }

    virtual Engine::RectTransform* objToRectTrs(TItem*) { return nullptr; }
    // Needs the pool to exist. The item is added first, so size() - 1 is its index. While there
    // are no holders, or when it lies beyond the last one, it is parked.
    virtual void AddInstantiateObj(TItem* item) {
        _displayItemPool->Add(item);
        auto* rect = objToRectTrs(item);
        int offset = _displayItemPool->size() - 1 - current;
        if (_itemPositions.empty() || offset > postbuffersize) {
            if (auto* park = swapbuffer.Get()) park->Attach(rect);
        } else if (auto* h = Holder(prebuffersize + offset)) {
            h->Attach(rect);
            h->Sync(true);
        }
        if (rect) {
            auto size = rect->GetRect();
            float length = flickmode == FlickDirectionMode::Horizontal ? size.width : size.height;
            // The spacing grows to the longest item, and the borderline stays half of it: a width
            // of 320 gives 160. Holders already built keep their places, so items are best added
            // before StartDraw.
            if (length > distancePerItem) {
                distancePerItem = length;
                borderline = distancePerItem / 2.0f;
            }
        }
    }
    virtual void OnIndexChanged(bool isBack) = 0;
    virtual int GetItemIndex(int offset, int add) {
        return _displayItemPool ? _displayItemPool->Index(offset, add) : -1;
    }
    // The index a drag of `moveDelta` (positive toward later items) leads to.
    virtual int GetMoveIndex(int moveDelta, bool& isMovable) {
        bool forward = moveDelta > 0;
        int probe = forward ? GetItemIndex(current, additionalDisplayCount + 1) : GetItemIndex(current, -1);
        if (probe < 0) {
            isMovable = false;
            return 0;
        }
        isMovable = true;
        // With a borderline of 50, a delta of 49 truncates to no step and 50 gives one; the clamp
        // keeps a larger delta to one as well. The result is not wrapped, so on a ring of five it
        // can be 5 or -1, and Drag wraps it.
        float step = static_cast<float>(moveDelta) / borderline;
        step = forward ? std::min(step, 1.0f) : std::max(step, -1.0f);
        return current + static_cast<int>(std::trunc(step));
    }
    virtual void InitializeItemPool(bool isRing) { _displayItemPool = MakeSlideItemPool<TItem>(isRing); }
    virtual void Initialize(bool asRingBuffer, bool moveOneItemAtSwipe, float /*itemDistance*/,
                            int prebufferSize, int postbufferSize) {
        // A repeated call discards the old row and swap buffer first; StartDraw then finds no
        // holders and builds new ones.
        for (auto& holder : _itemPositions)
            if (auto* h = holder.Get()) Engine::Object::Destroy(h->GetGameObject());
        _itemPositions.clear();
        if (auto* park = swapbuffer.Get()) Engine::Object::Destroy(park->GetGameObject());
        // Only requests above 2 are taken, so asking for 1 leaves the present size. The minimum
        // behind the current item also grows with additionalDisplayCount, which keeps two more
        // entries ready past those on show.
        if (prebufferSize > 2) prebuffersize = prebufferSize;
        if (postbufferSize > 2) postbuffersize = postbufferSize;
        prebuffersize = std::max(prebuffersize, 2);
        postbuffersize = std::max(postbuffersize, additionalDisplayCount + 2);
        _moveOneItemAtSwipe = moveOneItemAtSwipe;
        InitializeItemPool(asRingBuffer);
        if (!_boundary) _boundary = GetTransform()->AsRect();
        auto* buffer = Engine::GameObject::CreateUI("_buffer");
        auto* park = buffer->AddComponent<SlideItemPositionHolder>();
        park->AttachToBoundary(_boundary.Get());
        buffer->SetActive(false);
        swapbuffer = park;
        distancePerItem = std::trunc(distancePerItem);
        borderline = distancePerItem / 2.0f;
    }
    virtual void StartDraw(int /*startEntry*/, float /*syncSpeedMultiplier*/) {}

    [[nodiscard]] SlideItemPositionHolder* Holder(int listIndex) const {
        if (listIndex < 0 || listIndex >= static_cast<int>(_itemPositions.size())) return nullptr;
        return _itemPositions[static_cast<std::size_t>(listIndex)].Get();
    }

protected:
    void BuildHolders(float syncSpeedMultiplier) {
        for (int i = -prebuffersize; i <= postbuffersize; ++i) {
            auto* go = Engine::GameObject::CreateUI("holder_" + std::to_string(i));
            auto* holder = go->AddComponent<SlideItemPositionHolder>();
            // With buffers of 2 and a spacing of 100, the holders stand at -200, -100, 0, 100 and
            // 200 along the axis.
            float d = static_cast<float>(i) * distancePerItem;
            Engine::Vector3 at = flickmode == FlickDirectionMode::Horizontal ? Engine::Vector3{d, 0.0f, 0.0f}
                                 : flickmode == FlickDirectionMode::Vertical ? Engine::Vector3{0.0f, -d, 0.0f}
                                                                             : Engine::Vector3{0.0f, d, 0.0f};
            // Set before AttachToBoundary, which carries the local position over to the new
            // parent.
            go->GetTransform()->SetLocalPosition(at);
            holder->AttachToBoundary(_boundary.Get());
            holder->_syncSpeed *= syncSpeedMultiplier;
            _itemPositions.emplace_back(holder);
        }
    }
    // Moves the held items one holder toward the start (forward) or the end (back), parking the
    // one that leaves; gives the holder that is left empty.
    SlideItemPositionHolder* ShiftHolders(bool isBack, Engine::Vector2& neighbourDistance) {
        const int n = static_cast<int>(_itemPositions.size());
        if (n == 0) return nullptr;
        auto* park = swapbuffer.Get();
        if (!isBack) {
            // Parked only when there is an item, because passing from an empty holder would clear
            // the swap buffer's reference.
            if (park && Holder(0)->HasObject()) park->PassFrom(*Holder(0));
            // The order matters: each holder hands its item on before it receives the next one.
            // Running the other way would overwrite references not yet passed on.
            for (int k = 0; k <= n - 2; ++k)
                Holder(k)->PassFrom(*Holder(k + 1));
            // Read after the shift, so it is measured from the new holder: with a spacing of 100
            // and a row dragged to -51, the neighbour is now at 49.
            neighbourDistance = Holder(n - 2)->DistanceFromHolder();
            return Holder(n - 1);
        }
        if (park && Holder(n - 1)->HasObject()) park->PassFrom(*Holder(n - 1));
        for (int k = n - 1; k >= 1; --k)
            Holder(k)->PassFrom(*Holder(k - 1));
        neighbourDistance = Holder(1)->DistanceFromHolder();
        return Holder(0);
    }
};

// A carousel over ready-made objects, one per entry. Not copied: its pool and row are built
// at Initialize.
class ZelvinBasicSlider : public ZelvinSliderBase<Engine::GameObject> {
public:
    Engine::ObjectRef<Engine::RectTransform> _touchMask;

    Engine::RectTransform* objToRectTrs(Engine::GameObject* item) override {
        return item ? item->GetTransform()->AsRect() : nullptr;
    }
    void StartDraw(int startEntry, float syncSpeedMultiplier) override;
    void OnIndexChanged(bool isBack) override;
};

}  // namespace Zelvin::Game::UI::Slider
