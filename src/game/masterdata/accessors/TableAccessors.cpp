#include "masterdata/accessors/TableAccessors.h"

namespace Zelvin::MasterData {

std::string EventTableFolder(std::string_view filePath, int eventId, Game::EnumList::QuestType type,
                             bool title) {
    return EventTableFolder(filePath, std::to_string(eventId), type, title);
}

std::string EventTableFolder(std::string_view filePath, std::string_view eventId,
                             Game::EnumList::QuestType type, bool title) {
    std::string folder;
    switch (type) {
        case Game::EnumList::QuestType::BIRTHDAY_EVENT:
            folder = "quest/event/talk/birthday/event";
            break;
        case Game::EnumList::QuestType::EVENT:
            folder = "quest/event/talk/story/event";
            break;
        default:
            return std::string(filePath);
    }
    folder += eventId;
    if (title) folder += "/title";
    return folder;
}

}  // namespace Zelvin::MasterData
