/*
 * Builds asset path strings from image kinds, ids and names, and prepares master-data text for
 * display. Nothing is loaded or checked for existence here. Most texture paths meet in
 * GetTexturePath, which puts a folder from one prefix table before the name; the SD quest
 * functions first add a stage subfolder. In the texture functions an unsupported kind gives an
 * empty string, while the base figure and skeleton lookups fall back to a default path.
 */
#include "app/AC.h"

#include <cstdio>
#include <string>

namespace {

using SpriteType = AC::SpriteType;

// Each prefix ends in a slash, so the name can be appended directly. The views point at string
// literals and stay valid after the return.
std::string_view TexturePrefix(SpriteType type) {
    switch (type) {
        case SpriteType::Icon:
            return "initial/textures/icon/";
        case SpriteType::Item:
            return "initial/textures/item/";
        case SpriteType::CardS:
            return "partial/textures/card/s/";
        case SpriteType::CardM:
            return "partial/textures/card/m/";
        case SpriteType::CardL:
            return "partial/textures/card/l/";
        case SpriteType::Member:
            return "partial/textures/member/story/";
        case SpriteType::SD_CHARA:
            return "partial/textures/sd/character/";
        case SpriteType::SD_SKILL:
            return "partial/textures/sd/skill/";
        case SpriteType::SD_QUEST:
            return "partial/textures/sd/quest/";
        case SpriteType::SD_REHEARSAL:
            return "partial/textures/sd/rehearsal/";
        case SpriteType::SKILL_BG:
            return "partial/textures/bg/skill/";
        case SpriteType::PATROL_BG:
            return "partial/textures/patrol/patrol_select/";
        case SpriteType::STORY_BG:
            return "partial/textures/bg/story/";
        case SpriteType::TROPHY:
            return "partial/textures/trophy/";
        default:
            return {};
    }
}

// Returns an owned string, so callers may pass views of temporaries such as a std::to_string
// result.
std::string Join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

}  // namespace

// A single pass over the bytes; bytes of multi-byte UTF-8 characters never equal a backslash or a
// blank, so they are copied unchanged.
std::string AC::ReplaceNewlineCode(std::string_view text) {
    static constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test comes before the look at the next byte, so a backslash at the very end
        // is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n as well, otherwise it would appear at the start of the new line.
            ++i;
        } else if (text[i] == ' ') {
            out += NO_BREAK_SPACE;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string AC::GetTexturePath(SpriteType type, std::string_view name) {
    auto prefix = TexturePrefix(type);
    // An unknown kind must not return the bare name, which would look like a usable path.
    return prefix.empty() ? std::string{} : Join(prefix, name);
}

std::string AC::GetDummyIconImagePath(SpriteType type) {
    switch (type) {
        // Icons and items share the small card's placeholder.
        case SpriteType::Icon:
        case SpriteType::Item:
        case SpriteType::CardS:
            return "textures/icon/card_s_dummy";
        case SpriteType::CardM:
            return "textures/icon/card_m_dummy";
        case SpriteType::CardL:
            return "textures/icon/card_l_dummy";
        default:
            return {};
    }
}

std::string AC::GetMemberStoryImageName(int charaId, int imageId, std::string_view expression) {
    std::string name = "p" + std::to_string(charaId) + "_" + std::to_string(imageId) + "_";
    name += expression;
    return name;
}

std::string AC::GetMemberStoryImageFilePath(std::string_view name) {
    // The same folder as the Member entry in TexturePrefix; a change to one has to be made in the
    // other too.
    return Join("partial/textures/member/story/", name);
}

std::string AC::GetMemberStoryImageFilePath(int charaId, int imageId, std::string_view expression) {
    return GetMemberStoryImageFilePath(GetMemberStoryImageName(charaId, imageId, expression));
}

std::string AC::GetPageAssetPath(std::string_view page) {
    std::string out = Join("page/", page);
    // A page name without a slash means the index of its folder: "home" becomes "page/home/index",
    // while "home/sub" becomes "page/home/sub".
    if (page.find('/') == std::string_view::npos) out += "/index";
    return out;
}

std::string AC::GetBaseSDAssetPath(SDType type) {
    switch (type) {
        case SDType::GACHA:
            return "initial/sdchara/basesd/gacha_sd";
        case SDType::REHEARSAL:
            return "initial/sdchara/basesd/rehearsal_sd";
        case SDType::PRACTICE:
            return "initial/sdchara/basesd/quest_sd";
        case SDType::UI:
            return "initial/sdchara/basesd/uisd";
        case SDType::COMMON:
        // Unlisted kinds get the common figure, so the result is never empty.
        default:
            return "initial/sdchara/basesd/common_sd";
    }
}

// Each id matters to one kind of branch only: eventId to birthday events, chapterId to the
// default. Birthday event 12 ends in "quest_sda_birthday_12" and chapter 3 in "quest_sda_3";
// daily, event and tutorial quests ignore both ids.
std::string AC::GetSkeletonDataAssetPath(QuestType type, int chapterId, int eventId) {
    static constexpr std::string_view FOLDER = "partial/marrow/skeleton_data_asset/";
    switch (type) {
        // The daily bundle really is spelled "sd", not "sda".
        case QuestType::DAILY:
            return Join(FOLDER, "quest_sd_daily");
        case QuestType::EVENT:
            return Join(FOLDER, "quest_sda_event");
        case QuestType::BIRTHDAY_EVENT:
            return Join(FOLDER, "quest_sda_birthday_" + std::to_string(eventId));
        case QuestType::TUTORIAL:
            // The same bundle the default branch gives for chapter 2.
            return Join(FOLDER, "quest_sda_2");
        default:
            return Join(FOLDER, "quest_sda_" + std::to_string(chapterId));
    }
}

std::string AC::GetQuestBackgroundPath(std::string_view name) {
    return Join("partial/textures/bg/quest/", name);
}

std::string AC::GetTrophyImagePath(int trophyId) {
    return "partial/textures/trophy/" + std::to_string(trophyId);
}

std::string AC::GetCharaNameImagePath() {
    return "initial/textures/page/ingame/name/";
}

std::string AC::GetSkillPrefabPath(int charaId) {
    return "partial/animations/cutin/skill_cutin_" + std::to_string(charaId);
}

// textureId is used only for SD_CHARA and stageType only for the quest and rehearsal kinds.
std::string AC::GetSDTexturePath(SpriteType type, int id, int textureId, QuestType stageType) {
    switch (type) {
        case SpriteType::SD_CHARA: {
            // "100{0}0{1:D2}": the id keeps at least two digits.
            char digits[16];
            // With textureId 2, id 7 gives "1002007" and id 123 gives "10020123", since the width
            // is a minimum. The buffer holds any 32-bit int with its sign and terminator.
            std::snprintf(digits, sizeof digits, "%02d", id);
            return GetTexturePath(type, "100" + std::to_string(textureId) + "0" + digits);
        }
        case SpriteType::SD_SKILL:
            return GetTexturePath(type, std::to_string(id));
        case SpriteType::SD_QUEST:
        case SpriteType::SD_REHEARSAL:
            // From here stageType alone picks the folder: SD_QUEST with REHEARSAL_MAIN still leads
            // to the rehearsal textures.
            return GetSDQuestTexturePath(std::to_string(id), stageType);
        default:
            return {};
    }
}

std::string AC::GetSDTexturePath(std::string_view actionName) {
    return GetSDQuestTexturePath(actionName);
}

// The stage type chooses both the sprite kind, and so the root folder, and the subfolder. Stage
// "5" of EVENT gives "partial/textures/sd/quest/event/5", of REHEARSAL_EVENT
// "partial/textures/sd/rehearsal/event/5".
std::string AC::GetSDQuestTexturePath(std::string_view stage, QuestType stageType) {
    switch (stageType) {
        case QuestType::MAIN:
        // Tutorial stages share the main quest's textures.
        case QuestType::TUTORIAL:
            return GetTexturePath(SpriteType::SD_QUEST, Join("main/", stage));
        case QuestType::DAILY:
            return GetTexturePath(SpriteType::SD_QUEST, Join("daily/", stage));
        case QuestType::EVENT:
            return GetTexturePath(SpriteType::SD_QUEST, Join("event/", stage));
        case QuestType::REHEARSAL_MAIN:
            return GetTexturePath(SpriteType::SD_REHEARSAL, Join("main/", stage));
        case QuestType::REHEARSAL_EVENT:
            return GetTexturePath(SpriteType::SD_REHEARSAL, Join("event/", stage));
        default:
            return {};
    }
}

// Without a stage type the name is looked up among the main quest textures, as for MAIN above.
std::string AC::GetSDQuestTexturePath(std::string_view actionName) {
    return GetTexturePath(SpriteType::SD_QUEST, Join("main/", actionName));
}
