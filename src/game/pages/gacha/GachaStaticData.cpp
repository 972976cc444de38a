/*
 * Builds bundle paths from a fixed prefix and the gacha id: id 12 gives names ending in
 * gacha_logo_12, gacha_kv_12 and gacha_bg_12.
 */
#include "pages/gacha/GachaStaticData.h"

namespace Page::Gacha {

std::string GachaStaticData::GetGachaLogoAssetBundlePath(int gachaId) {
    return "partial/textures/page/gacha/gacha_logo_" + std::to_string(gachaId);
}

std::string GachaStaticData::GetGachaImageAssetBundlePath(int gachaId) {
    return "partial/textures/page/gacha/gacha_kv_" + std::to_string(gachaId);
}

std::string GachaStaticData::GetGachaBackgroundAssetBundlePath(int gachaId) {
    return "partial/textures/page/gacha/gacha_bg_" + std::to_string(gachaId);
}

}  // namespace Page::Gacha
