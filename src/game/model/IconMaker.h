#pragma once

#include <string>

// The rules from an asset (type and reference id) to what the player sees of it. The name rules
// live here, below the screens that load the icons, since the player records need them too.
class IconMaker {
public:
    IconMaker() = delete;

    // The icon image name: every story shares one icon, and so do all movies and all voices;
    // tickets and trophies are drawn by rarity; anything else is "<type>_<reference id>".
    static std::string GetImageName(int assetId, int referenceId);
};
