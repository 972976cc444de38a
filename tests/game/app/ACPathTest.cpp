/*
 * Checks the texture paths built from a sprite kind and a name, and the names and paths of member
 * story images.
 */
#include <gtest/gtest.h>

#include "app/AC.h"

namespace {

using SpriteType = Zelvin::Game::EnumList::SpriteType;

TEST(ACPath, TexturePathsByKind) {
    struct Case {
        SpriteType type;
        const char* path;
    };
    // None and the bare number 15 both expect an empty path, so the streamed number is what tells
    // their failures apart.
    for (const Case& c : {Case{SpriteType::Icon, "initial/textures/icon/4_5"},
                          Case{SpriteType::Item, "initial/textures/item/4_5"},
                          Case{SpriteType::CardM, "partial/textures/card/m/4_5"},
                          Case{SpriteType::Member, "partial/textures/member/story/4_5"},
                          Case{SpriteType::PATROL_BG, "partial/textures/patrol/patrol_select/4_5"},
                          Case{SpriteType::TROPHY, "partial/textures/trophy/4_5"}, Case{SpriteType::None, ""},
                          Case{static_cast<SpriteType>(15), ""}})
        EXPECT_EQ(AC::GetTexturePath(c.type, "4_5"), c.path) << static_cast<int>(c.type);
}

TEST(ACPath, MemberStoryImages) {
    EXPECT_EQ(AC::GetMemberStoryImageName(12, 3, "smile"), "p12_3_smile");
    EXPECT_EQ(AC::GetMemberStoryImageFilePath("p1_2_a"), "partial/textures/member/story/p1_2_a");
    // An empty last part keeps the underscore before it.
    EXPECT_EQ(AC::GetMemberStoryImageFilePath(12, 3, ""), "partial/textures/member/story/p12_3_");
}

}  // namespace
