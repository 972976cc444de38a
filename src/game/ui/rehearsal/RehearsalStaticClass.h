#pragma once

#include <string>

class Popup;

namespace Page::Rehearsal {

// What every rehearsal screen shares: the constants, the bundle paths of a stage's images, the
// voices' cue sheet, the common error popup and the way back to an event's quest screen.
class RehearsalStaticClass {
public:
    static constexpr int REHEARSAL_STAGE_MAX_LEVEL = 50;
    static constexpr const char* REWARD_TYPE_STRING_LEVEL = "Level";
    static constexpr const char* REWARD_TYPE_STRING_CLEAR = "Clear";
    static constexpr const char* SPECIAL_REHEARSAL_LINE_PREFAB_PATH =
        "partial/page/event/common/prefabs/event_emergency_4";
    static constexpr const char* REHEARSAL_TEXTURE_PATH = "partial/textures/page/rehearsal";

    [[nodiscard]] static std::string GetRehearsalEventTexturePath(int eventId);
    [[nodiscard]] static std::string GetRehearsalStageThumbnailPath(int eventId, int stageId);
    [[nodiscard]] static std::string GetRehearsalTitleImagePath(int eventId, int stageId);
    [[nodiscard]] static std::string GetRehearsalBackgroundImagePath(int eventId, int stageId);
    [[nodiscard]] static std::string GetRehearsalSdTexturePath(int eventId, int stageId);
    [[nodiscard]] static std::string GetRehearsalCueSheet(bool isEvent, int charaId);

    // A text popup without title whose OK leads to "mypage".
    static Popup* ShowRehearsalErrorPopup(const std::string& message);
    // Resumes the unfinished practice game of this event, else opens the event's quest list.
    static void BackToEventQuestScene(int eventId);
};

}  // namespace Page::Rehearsal
