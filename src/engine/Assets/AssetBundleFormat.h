#pragma once

#include <cstddef>
#include <string>

// The stored form of a bundle, shared by the reader and the builder: a ZIP archive with an index
// entry listing the assets in order (name, kind, kind-specific fields, the data entry's name).
namespace Engine::Detail {

inline constexpr const char* BUNDLE_INDEX_ENTRY = "bundle.json";
inline constexpr int BUNDLE_FORMAT = 1;

inline std::string BundleDataEntry(std::size_t index) {
    return "data/" + std::to_string(index);
}

}  // namespace Engine::Detail
