/*
 * Turns an event and its quest type into a table folder, and checks a table key against a pattern
 * in which "#" stands for a number. The two belong together: a folder built with "#" as its event
 * id becomes part of such a pattern.
 */
#include "masterdata/accessors/TableAccessors.h"

#include <charconv>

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
            // Neither the event id nor `title` enters this folder.
            return std::string(filePath);
    }
    // Event 12 of type EVENT gives "quest/event/talk/story/event12", with "/title" appended for
    // titles.
    folder += eventId;
    if (title) folder += "/title";
    return folder;
}

bool MatchTablePattern(std::string_view pattern, std::string_view key, std::vector<int>* numbers) {
    if (numbers) numbers->clear();
    std::size_t k = 0;
    for (const char p : pattern) {
        if (p != '#') {
            if (k >= key.size() || key[k] != p) return false;
            ++k;
            continue;
        }
        const std::size_t start = k;
        while (k < key.size() && key[k] >= '0' && key[k] <= '9')
            ++k;
        int number = 0;
        const auto [end, error] = std::from_chars(key.data() + start, key.data() + k, number);
        // Rejects an empty digit run and a number too large for int. `numbers` may then still hold
        // earlier matches.
        if (k == start || error != std::errc()) return false;
        if (numbers) numbers->push_back(number);
    }
    // Leftover text fails: "chara/love/#" matches "chara/love/12" but not "chara/love/12/3".
    return k == key.size();
}

}  // namespace Zelvin::MasterData
