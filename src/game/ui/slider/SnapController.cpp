/*
 * Listens to the scroller on the same object and asks it to snap, either from a scroll event
 * during a fling or at the end of a drag. The position saved whenever scrolling starts or stops is
 * the origin from which a fling's travel is measured.
 */
#include "ui/slider/SnapController.h"

#include <cmath>

#include "Core/GameObject.h"

namespace Zelvin::Game::UI::Slider {

using Platform::Scroller::Scroller;

void SnapController::Start() {
    auto* scroller = GetComponent<Scroller>();
    _scroller = scroller;
    if (!scroller) return;
    // The listeners hold a ref instead of a raw pointer, so a call that arrives after this
    // component is destroyed does nothing.
    Engine::ObjectRef<SnapController> self(this);
    _scrolledToken = scroller->scrollerScrolled.AddListener([self](Scroller& s, Engine::Vector2, float) {
        if (auto* c = self.Get()) c->OnScrolled(s);
    });
    _scrollingToken = scroller->scrollerScrollingChanged.AddListener([self](Scroller& s, bool scrolling) {
        if (auto* c = self.Get()) c->OnScrollingChanged(s, scrolling);
    });
    // This controller decides when to snap; the list only carries the snap out.
    scroller->snapping = false;
    scroller->snapVelocityThreshold = _snapVelocityThreshold;
    scroller->snapTweenType = _snapTweenType;
    scroller->snapTweenTime = _snapTweenTime;
    scroller->decelerationRate = _scrollRectDecelerationRate;
    _position = scroller->ScrollPosition();
}

void SnapController::OnDestroy() {
    if (auto* scroller = _scroller.Get()) {
        scroller->scrollerScrolled.RemoveListener(_scrolledToken);
        scroller->scrollerScrollingChanged.RemoveListener(_scrollingToken);
    }
}

void SnapController::OnScrollingChanged(Scroller& scroller, bool scrolling) {
    _scrolling = scrolling;
    _position = scroller.ScrollPosition();
}

void SnapController::OnScrolled(Scroller& scroller) {
    if (!_scrolling || _touching) return;
    // With a visible size of 800, the snap comes once the list is more than 680 from the saved
    // position.
    if (std::abs(_position - scroller.ScrollPosition()) > FLING_SHARE * scroller.ScrollRectSize())
        scroller.Snap();
}

void SnapController::OnEndDrag(Engine::PointerEventData&) {
    // The touch flag is still set during Snap(), so OnScrolled ignores a scroll event raised
    // inside it.
    if (auto* scroller = _scroller.Get();
        scroller && std::abs(scroller->LinearVelocity()) <= _snapVelocityThreshold)
        scroller->Snap();
    _touching = false;
}

}  // namespace Zelvin::Game::UI::Slider
