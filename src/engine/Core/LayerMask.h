#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of object layers (bit i: layer i). Layers 0 to 7 are the engine's own ("Default",
// "TransparentFX", "Ignore Raycast", "Water", "UI"); 8 to 31 are named by the game at start-up.
struct LayerMask {
    static constexpr int LAYER_COUNT = 32;
    static constexpr int FIRST_USER_LAYER = 8;
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: a mask reads as its bits
    constexpr operator int() const { return value; }

    [[nodiscard]] static constexpr LayerMask Everything() { return LayerMask(-1); }
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT && ((static_cast<unsigned>(value) >> layer) & 1u);
    }

    // -1 for a name no layer has.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer; false (and nothing changed) outside 8..31 or for a name already taken
    // by another layer.
    static bool SetLayerName(int layer, std::string name);
    // Only the engine's own layers; for tests.
    static void ResetLayerNames();
};

}  // namespace Engine
