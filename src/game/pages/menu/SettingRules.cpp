#include "pages/menu/SettingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/EnumList.h"
#include "model/User.h"

namespace Page::SettingRules {

namespace {

// A stored 45 reads back as 0.45f, a little under 0.45: without the margin it would show as 44%
// and be sent back as 44, losing a percent at every save.
constexpr double FLOAT_MARGIN = 1e-4;

int WholePercent(float value) {
    return std::clamp(static_cast<int>(std::floor(static_cast<double>(value) * 100.0 + FLOAT_MARGIN)), 0,
                      100);
}

}  // namespace

std::string VolumeText(float value) {
    return std::to_string(WholePercent(value)) + "%";
}

int VolumeValue(float value) {
    return WholePercent(value);
}

bool IsDownloadMovie(const User& user) {
    auto row = user.FindSettingByType(Zelvin::Game::EnumList::SettingType::MOVIE_PLAY_TYPE);
    return row && row->value == 1;
}

std::string BulkDownloadText(std::uint64_t totalByteSize) {
    if (totalByteSize == 0) return "ゲームデータのダウンロードは完了しています。";
    char size[32];
    std::snprintf(size, sizeof(size), "%.1f", static_cast<double>(totalByteSize) / 1024.0 / 1024.0);
    return std::string("ゲームデータ（") + size + "MB）を一括ダウンロードします。\n" +
           "よろしいですか？\n\n" +
           "<color=#FF6666FF>※データ量が多いため、Wi-Fi接続でのダウンロードをお勧めします。\n" +
           "※ダウンロードは、途中でキャンセルできます。</color>\n";
}

}  // namespace Page::SettingRules
