#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's sorting layers, drawn bottom to top in list order. "Default" always exists and
// has value 0; layers before it are negative.
class SortingLayer {
public:
    static constexpr std::string_view DEFAULT = "Default";

    // Bottom to top; "Default" is put first when the list lacks it.
    static void SetLayers(std::vector<std::string> names);
    [[nodiscard]] static const std::vector<std::string>& Layers();
    // An unknown name draws as "Default".
    [[nodiscard]] static int GetLayerValueFromName(std::string_view name);
    [[nodiscard]] static bool Exists(std::string_view name);
    // Only "Default"; for tests.
    static void Reset();
};

}  // namespace Engine
