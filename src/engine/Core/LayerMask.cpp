/*
 * Translates between layer numbers and names over one shared table of 32 strings, filled with the
 * engine's names on first use. Lookups scan it in index order, and an empty string marks a layer
 * without a name.
 */
#include "Core/LayerMask.h"

#include <array>

namespace Engine {
namespace {

using Names = std::array<std::string, LayerMask::LAYER_COUNT>;

Names BuiltIn() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[LayerMask::UI] = "UI";
    return names;
}

Names& LayerNames() {
    static Names names = BuiltIn();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // "Default" and "UI" give 1 | 32 = 33.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < FIRST_USER_LAYER || layer >= LAYER_COUNT) return false;
    // A layer may be given the name it already has; an empty name matches no layer, so it clears
    // the entry.
    if (int other = NameToLayer(name); other >= 0 && other != layer) return false;
    LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetLayerNames() {
    LayerNames() = BuiltIn();
}

}  // namespace Engine
