#pragma once

#include <string>

namespace Page::Gacha {

// The picture bundles of a gacha; each holds one sprite.
class GachaStaticData {
public:
    [[nodiscard]] static std::string GetGachaLogoAssetBundlePath(int gachaId);
    [[nodiscard]] static std::string GetGachaImageAssetBundlePath(int gachaId);
    [[nodiscard]] static std::string GetGachaBackgroundAssetBundlePath(int gachaId);
};

}  // namespace Page::Gacha
