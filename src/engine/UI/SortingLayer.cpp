/*
 * Keeps one process-wide ordered list of layer names and turns a name into a signed draw value.
 * SetLayers and Reset both leave "Default" in the list, and the lookup counts from its index.
 */
#include "UI/SortingLayer.h"

#include "Base/ScreenVersion.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string>& L() {
    static std::vector<std::string> layers{std::string(SortingLayer::DEFAULT)};
    return layers;
}

int IndexOf(std::string_view name) {
    auto& layers = L();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), DEFAULT) == names.end())
        names.insert(names.begin(), std::string(DEFAULT));
    L() = std::move(names);
    ScreenVersion::Bump();
}

const std::vector<std::string>& SortingLayer::Layers() {
    return L();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    int index = IndexOf(name);
    int base = IndexOf(DEFAULT);
    // For {"Back", "Default", "Front"} the base is 1, so the values are -1, 0 and 1; of duplicate
    // names the first counts.
    return index < 0 ? 0 : index - base;
}

bool SortingLayer::Exists(std::string_view name) {
    return IndexOf(name) >= 0;
}

void SortingLayer::Reset() {
    L() = {std::string(DEFAULT)};
}

}  // namespace Engine
