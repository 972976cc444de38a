/*
 * Shows a long list of parameters through a small set of recycled views. Parameter indexes and
 * view indexes are separate: the view pool is a ring, while GetItemIndex answers for the
 * parameters, so the base class's drag and step logic stops or wraps by the parameter count.
 * Initialize has to come first, because it creates the view pool and clears the parameters;
 * AddParam then fills both, and StartDraw lays out the row.
 */
#include "ui/slider/ZelvinParamSlider.h"

#include "Core/Templates.h"

namespace Zelvin::Game::UI::Slider {

int ZelvinParamSliderBase::GetItemIndex(int offset, int add) {
    const int n = ParamCount();
    if (n == 0) return -1;
    const int idx = offset + add;
    if (!_paramRing) return idx >= 0 && idx < n ? idx : -1;
    // The remainder keeps the sign of idx, hence the correction: with 5 parameters, 0 and -2 give
    // 3, and 4 and 2 give 1.
    const int wrapped = idx % n;
    return wrapped < 0 ? wrapped + n : wrapped;
}

bool ZelvinParamSliderBase::HasParam(int idx) const {
    const int n = ParamCount();
    return n > 0 && (_paramRing || (idx >= 0 && idx < n));
}

const std::any* ZelvinParamSliderBase::Param(int idx) const {
    if (!HasParam(idx)) return nullptr;
    const int n = ParamCount();
    const int wrapped = ((idx % n) + n) % n;
    // The pointer leads into the vector, so a later AddParam or InitializeItemPool can invalidate
    // it.
    return &_paramPool[static_cast<std::size_t>(wrapped)];
}

void ZelvinParamSliderBase::InitializeItemPool(bool isRing) {
    // Views are always recycled round; the parameters stop at both ends unless asked to wrap.
    _displayItemPool = MakeSlideItemPool<SlidableItemBase>(true);
    _paramRing = isRing;
    _paramPool.clear();
}

void ZelvinParamSliderBase::AddParam(std::any param) {
    auto* view = _itemTemplate.Get();
    if (!view || !_displayItemPool || std::type_index(param.type()) != view->ParamType()) return;
    _paramPool.push_back(std::move(param));
    // One view per holder is enough: with buffers of 2 and 2, the first five parameters each make
    // a view and later ones are only stored.
    if (_displayItemPool->size() >= prebuffersize + postbuffersize + 1) return;
    auto* copy = Engine::Instantiate(view->GetGameObject(), GetTransform());
    auto* made = copy ? copy->GetComponent<SlidableItemBase>() : nullptr;
    if (!made) return;
    copy->SetActive(true);
    AddInstantiateObj(made);
}

void ZelvinParamSliderBase::Show(SlideItemPositionHolder& holder, SlidableItemBase& view, int paramIndex,
                                 int offset) {
    holder.Attach(objToRectTrs(&view));
    holder.Sync(true);
    if (const auto* param = Param(paramIndex)) view.initializeWith(*param, offset);
}

void ZelvinParamSliderBase::StartDraw(int startEntry, float syncSpeedMultiplier) {
    if (!_displayItemPool) return;
    current = std::clamp(startEntry, 0, std::max(0, ParamCount() - 1));
    const bool first = _itemPositions.empty();
    if (first) BuildHolders(syncSpeedMultiplier);
    for (int i = -prebuffersize; i <= postbuffersize; ++i) {
        auto* view = _displayItemPool->Get(current + i);
        auto* holder = Holder(prebuffersize + i);
        if (!view || !holder) continue;
        const int index = GetItemIndex(current, i);
        if (index >= 0) {
            Show(*holder, *view, index, i);
        } else if (!first) {
            // On a redraw, a view without a parameter moves under the inactive swap buffer and so
            // disappears. On the first draw it is there already, since AddInstantiateObj parks
            // views while no holders exist.
            if (auto* park = swapbuffer.Get()) park->Attach(objToRectTrs(view));
        }
    }
    if (auto* mask = _touchMask.Get(); mask && _boundary && mask->Parent() == _boundary.Get())
        mask->SetAsLastSibling();
}

void ZelvinParamSliderBase::OnIndexChanged(bool isBack) {
    const int n = static_cast<int>(_itemPositions.size());
    if (n == 0) return;
    // The view leaving the row is the one that shows the entering parameter. Picking it by index
    // instead breaks on a ring whose parameter count is not a multiple of the view count: after
    // the index wraps, that index names a view still shown in another holder.
    auto* leavingRect = Holder(isBack ? n - 1 : 0)->Get();
    // The leaving view has to be looked up before ShiftHolders, which empties its holder.
    auto* leavingView =
        leavingRect ? leavingRect->GetGameObject()->GetComponent<SlidableItemBase>() : nullptr;
    Engine::Vector2 distance{};
    auto* target = ShiftHolders(isBack, distance);
    if (!target) return;
    // The index has already changed: moving forward from 2 to 3 with buffers of 2 turns the row
    // 0..4 into 1..5, so 0 leaves and 5 enters.
    const int leaving = isBack ? current + postbuffersize + 1 : current - prebuffersize - 1;
    const int entering = isBack ? current - prebuffersize : current + postbuffersize;
    const int targetOffset = isBack ? -prebuffersize : postbuffersize;
    if (leavingView && GetItemIndex(leaving, 0) >= 0) leavingView->dispose();
    if (const int index = GetItemIndex(entering, 0); index >= 0) {
        // Near the start of a linear list the leaving holder can be empty. Moving from 0 to 1 with
        // five views, parameter 3 enters and takes view 3, which is still parked.
        auto* view = leavingView ? leavingView : _displayItemPool->Get(entering);
        if (view) {
            target->Attach(objToRectTrs(view));
            target->SetDistance(distance);
            view->initializeWith(*Param(index), targetOffset);
        }
    }
    // The shift changed each remaining view's place relative to the current item, so all offsets
    // are written again.
    for (int k = 0; k < n; ++k) {
        auto* holder = Holder(k);
        auto* rect = holder ? holder->Get() : nullptr;
        auto* view = rect ? rect->GetGameObject()->GetComponent<SlidableItemBase>() : nullptr;
        if (view) view->itemPositionOffset(k - prebuffersize);
    }
}

}  // namespace Zelvin::Game::UI::Slider
