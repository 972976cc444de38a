#pragma once

#include <cstdint>
#include <string>

class User;

namespace Page::SettingRules {

// floor(value × 100) and "%", as the volume sliders show it.
std::string VolumeText(float value);
// The whole percent sent with "setting/update" (truncated toward zero, kept in 0..100).
int VolumeValue(float value);
// The stored movie play type: download when its setting holds 1; streaming when it holds 0 or
// the player has none.
bool IsDownloadMovie(const User& user);
// The bulk download question for `totalByteSize` bytes still to fetch (0: nothing left).
std::string BulkDownloadText(std::uint64_t totalByteSize);
// Said instead when the remaining data is not known yet (the catalogue not read in this run).
inline constexpr const char* BULK_DOWNLOAD_UNKNOWN =
    "ゲームデータの確認ができませんでした。\n時間をおいて再度お試しください。";
// The warning before the download cache is cleared (nine ideographic spaces end its first note).
inline constexpr const char* CACHE_CLEAR_WARNING =
    "キャッシュクリアするとゲームTOPに戻されます。\nよろしいですか？\n\n<size=16>"
    "※ユーザーデータや所持カード、"
    "王子教育進捗などはクリアされません　　　　　　　　　\n※キャッシュを削除する"
    "と、写真やサウンドなどのファイルを再度取得する必要があります</size>";

}  // namespace Page::SettingRules
