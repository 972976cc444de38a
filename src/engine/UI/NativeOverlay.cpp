/*
 * Keeps the overlay views in one static map, where a handle owns its entry through an id. Moving a
 * handle hands over the id and leaves 0 behind, which owns nothing. Changes to the map's visible
 * content bump ScreenVersion.
 */
#include "UI/NativeOverlay.h"

#include "Base/ScreenVersion.h"

#include <map>
#include <utility>

namespace Engine {
namespace {

struct Registry {
    std::map<int, NativeOverlayView> views;  // by id, so in the order made
    // Starts at 1 because 0 marks a moved-from handle.
    int nextId = 1;
};

Registry& R() {
    static Registry registry;
    return registry;
}

const NativeOverlayView& Hidden() {
    static const NativeOverlayView view;
    return view;
}

}  // namespace

NativeOverlay::NativeOverlay() : _id(R().nextId++) {
    R().views.emplace(_id, NativeOverlayView{});
}

NativeOverlay::~NativeOverlay() {
    if (_id != 0 && R().views.erase(_id) > 0) ScreenVersion::Bump();
}

NativeOverlay::NativeOverlay(NativeOverlay&& other) noexcept : _id(std::exchange(other._id, 0)) {}

NativeOverlay& NativeOverlay::operator=(NativeOverlay&& other) noexcept {
    if (this != &other) {
        // The handle's own view goes first; once the id is overwritten, nothing could erase that
        // entry.
        if (_id != 0 && R().views.erase(_id) > 0) ScreenVersion::Bump();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void NativeOverlay::Set(NativeOverlayView view) {
    if (_id == 0) return;
    R().views[_id] = std::move(view);
    ScreenVersion::Bump();
}

const NativeOverlayView& NativeOverlay::View() const {
    auto it = R().views.find(_id);
    // A moved-from handle reads as a hidden default view.
    return it == R().views.end() ? Hidden() : it->second;
}

std::vector<const NativeOverlayView*> NativeOverlay::Visible() {
    std::vector<const NativeOverlayView*> out;
    for (const auto& [id, view] : R().views)
        if (view.visible) out.push_back(&view);
    return out;
}

}  // namespace Engine
