#pragma once

#include <string>
#include <utility>

#include "net/assets/BundleType.h"

namespace Zelvin::Networking::DownloadAsset {

// What a finished download hands back.
struct DownloadBundleInfo {
    std::string bundleName;
    std::string hash;
    BundleType type = BundleType::none;

    DownloadBundleInfo() = default;
    // A type text that names no member is kept as none.
    DownloadBundleInfo(std::string bundleName, std::string hash, std::string_view typeText)
        : bundleName(std::move(bundleName)),
          hash(std::move(hash)),
          type(ParseBundleType(typeText).value_or(BundleType::none)) {}
    DownloadBundleInfo(std::string bundleName, BundleType type)
        : bundleName(std::move(bundleName)), type(type) {}
};

// One progress step of one transfer: its own completed fraction before and after.
struct ProgressInfo {
    std::string bundleName;
    float prevProgress = 0.0f;
    float currentProgress = 0.0f;

    [[nodiscard]] float progressValue() const { return currentProgress - prevProgress; }
};

}  // namespace Zelvin::Networking::DownloadAsset
