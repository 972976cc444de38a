#pragma once

#include <optional>
#include <string_view>

namespace Zelvin::Networking::DownloadAsset {

enum class BundleType { none = 0, assetBundle = 1, zip = 2, master = 3, raw = 4 };

// The catalogue's text form: empty gives none; otherwise the exact (case-sensitive) member name.
// A text that names no member gives no value.
inline std::optional<BundleType> ParseBundleType(std::string_view text) {
    if (text.empty()) return BundleType::none;
    if (text == "assetBundle") return BundleType::assetBundle;
    if (text == "zip") return BundleType::zip;
    if (text == "master") return BundleType::master;
    if (text == "raw") return BundleType::raw;
    return std::nullopt;
}

}  // namespace Zelvin::Networking::DownloadAsset

namespace Zelvin::Networking::AssetBundle {

// Where one catalogue's bundles come from.
enum class DownloadLocation { Local = 0, StreamingAsset = 1, Remote = 2 };

}  // namespace Zelvin::Networking::AssetBundle
