/*
 * Tracks the enabled renderers in one shared list of raw pointers, and computes sorting values and
 * world boxes.
 */
#include "UI/Renderer.h"

#include <algorithm>

#include "Core/Transform.h"
#include "UI/SortingLayer.h"

namespace Engine {
namespace {

std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

void Forget(Renderer* r) {
    auto& list = EnabledList();
    std::erase(list, r);
}

}  // namespace

Renderer::~Renderer() {
    // The list holds raw pointers, so a renderer destroyed while still listed would leave one
    // dangling.
    Forget(this);
}

void Renderer::OnEnable() {
    // Removing first prevents a duplicate entry.
    Forget(this);
    EnabledList().push_back(this);
}

void Renderer::OnDisable() {
    Forget(this);
}

std::vector<Renderer*> Renderer::EnabledRenderers() {
    return EnabledList();
}

int Renderer::SortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName.Get());
}

Bounds Renderer::GetBounds() const {
    return Bounds::FromPoint(GetTransform()->Position());
}

Bounds Renderer::WorldBounds(Vector3 lo, Vector3 hi) const {
    const Transform* t = GetTransform();
    Bounds box = Bounds::FromPoint(t->TransformPoint(lo));
    // Bits 0, 1 and 2 of i pick hi or lo for x, y and z: i = 5 is (hi.x, lo.y, hi.z).
    for (int i = 1; i < 8; ++i) {
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        box.Encapsulate(t->TransformPoint(corner));
    }
    return box;
}

}  // namespace Engine
