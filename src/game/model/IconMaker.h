#pragma once

#include <string>

#include "app/EnumList.h"

namespace Engine {
class Image;
}

// The rules from an asset (type and reference id) to what the player sees of it: the icon image,
// the display name and the description, all from master data. The name rules live with the player
// model, which needs them too; MakeIcon, which loads the image, is defined by the widgets library.
class IconMaker {
public:
    using AssetType = Zelvin::Game::EnumList::AssetType;
    using SpriteType = Zelvin::Game::EnumList::SpriteType;

    IconMaker() = delete;

    [[nodiscard]] static std::string GetImageName(int assetId, int referenceId);
    [[nodiscard]] static std::string GetItemName(int assetId, int referenceId, int eventId);
    [[nodiscard]] static std::string GetItemDescription(int assetId, int referenceId);

    // A card loads its small card image named `refId`; anything else its icon image.
    static void MakeIcon(int assetType, const std::string& refId, Engine::Image* image);
    static void MakeIcon(SpriteType type, int assetType, int refId, Engine::Image* image);

    // The character number inside a movie or voice id (two digits from `position`); 0 when the id
    // is too short to hold them.
    [[nodiscard]] static int CharaNumberIn(int referenceId, std::size_t position);

    static constexpr const char* MOVIE_DESCRIPTION = "王子との思い出>ムービーより閲覧できます";
    static constexpr const char* VOICE_DESCRIPTION = "王子との思い出>ボイスより再生できます";
    static constexpr const char* TROPHY_DESCRIPTION =
        "チャレンジクリアやイベント報酬にて獲得でき、プロフィールに設定できます";
    static constexpr const char* STORY_EVENT_DESCRIPTION = "イベントやキャンペーンで獲得できるストーリーです";
};
