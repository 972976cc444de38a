#pragma once

#include <string>

#include "Text/Format.h"

namespace Page::Profile {

// Where the love-progress pictures of the characters are.
struct ProfileStaticClass {
    static constexpr const char* GALLAN_THUMBNAIL_IMAGE_PATH = "initial/textures/page/profile";
    [[nodiscard]] static std::string GetGallanThumbnailImageName(int charaId) {
        return Engine::Format("gallan_loveprogress_{0:D2}", charaId);
    }
};

}  // namespace Page::Profile
