#include "app/AC.h"

std::string AC::ReplaceNewlineCode(std::string_view text) {
    static constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else if (text[i] == ' ') {
            out += NO_BREAK_SPACE;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string AC::GetTexturePath(Zelvin::Game::EnumList::SpriteType type, std::string_view name) {
    using Type = Zelvin::Game::EnumList::SpriteType;
    std::string_view folder;
    switch (type) {
        case Type::Icon:
            folder = "initial/textures/icon/";
            break;
        case Type::Item:
            folder = "initial/textures/item/";
            break;
        case Type::CardS:
            folder = "partial/textures/card/s/";
            break;
        case Type::CardM:
            folder = "partial/textures/card/m/";
            break;
        case Type::CardL:
            folder = "partial/textures/card/l/";
            break;
        case Type::Member:
            folder = "partial/textures/member/story/";
            break;
        case Type::SD_CHARA:
            folder = "partial/textures/sd/character/";
            break;
        case Type::SD_SKILL:
            folder = "partial/textures/sd/skill/";
            break;
        case Type::SD_QUEST:
            folder = "partial/textures/sd/quest/";
            break;
        case Type::SD_REHEARSAL:
            folder = "partial/textures/sd/rehearsal/";
            break;
        case Type::SKILL_BG:
            folder = "partial/textures/bg/skill/";
            break;
        case Type::PATROL_BG:
            folder = "partial/textures/patrol/patrol_select/";
            break;
        case Type::STORY_BG:
            folder = "partial/textures/bg/story/";
            break;
        case Type::TROPHY:
            folder = "partial/textures/trophy/";
            break;
        default:
            return {};
    }
    std::string path(folder);
    path += name;
    return path;
}

std::string AC::GetMemberStoryImageName(int charaId, int imageId, std::string_view expression) {
    std::string name = "p" + std::to_string(charaId) + "_" + std::to_string(imageId) + "_";
    name += expression;
    return name;
}

std::string AC::GetMemberStoryImageFilePath(std::string_view name) {
    return GetTexturePath(Zelvin::Game::EnumList::SpriteType::Member, name);
}

std::string AC::GetMemberStoryImageFilePath(int charaId, int imageId, std::string_view expression) {
    return GetMemberStoryImageFilePath(GetMemberStoryImageName(charaId, imageId, expression));
}
