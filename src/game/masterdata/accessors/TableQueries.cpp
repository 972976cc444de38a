/*
 * Answers lookups on the loaded master tables by scanning their records in file order, and loads
 * the per-event talk tables. The single-record lookups go through FirstOf, which returns a
 * reference into the accessor's own list or the shared zero record, so a miss shows as id 0 and
 * not as an error. The list-building queries return copies instead. All() loads a table on first
 * use, and a table that cannot be loaded yet simply looks empty here.
 */
#include "masterdata/accessors/ChallengeContentMasterAccessor.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/QuestDailyMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkTitleMasterAccessor.h"
#include "masterdata/accessors/QuestMainMasterAccessor.h"
#include "masterdata/accessors/QuestMainTalkMasterAccessor.h"
#include "masterdata/tables/DTOQuestMainTalkContainer.h"
#include "masterdata/tables/DTOQuestMainTalkTitleContainer.h"

#include <string>

namespace DTO::Accessor {

namespace {

// The first record in file order that passes `match`, or the all-zero record.
template <class DTO, class Match>
const DTO& FirstOf(const std::vector<DTO>& records, Match match) {
    // Linear, and with duplicates the earliest record wins. The reference is good only as long as
    // the list it came from, so `records` must not be a temporary.
    for (const DTO& record : records) {
        if (match(record)) return record;
    }
    return Zelvin::DTO::ZeroRecord<DTO>();
}

}  // namespace

const DTOItem& ItemMasterAccessor::FindJewel(int rarity, int attribute) {
    return FirstOf(All(), [&](const DTOItem& item) {
        return item.type == JEWEL_TYPE && item.rarity == rarity && item.attribute == attribute;
    });
}

// The copies stay usable after the accessor is cleared; no match gives an empty list.
std::vector<DTOItem> ItemMasterAccessor::FindByType(std::string_view type) {
    std::vector<DTOItem> found;
    for (const DTOItem& item : All()) {
        if (item.type == type) found.push_back(item);
    }
    return found;
}

const DTOCharaLove& CharaLoveMasterAccessor::Find(int charaId, int storyId) {
    return FirstOf(All(charaId), [&](const DTOCharaLove& step) { return step.storyId == storyId; });
}

const DTOCharaLove& CharaLoveMasterAccessor::NextStory(int charaId, int storyId) {
    const std::vector<DTOCharaLove>& steps = All(charaId);
    // Steps are chained by id, not by position or story id: if the story sits in the step with id
    // 4, the step with id 5 is returned, wherever it lies in the file. The last step has no
    // successor and gives the zero record. A story that is not found yields id 0, so the search is
    // then for id 1.
    const int current = FirstOf(steps, [&](const DTOCharaLove& step) { return step.storyId == storyId; }).id;
    return FirstOf(steps, [&](const DTOCharaLove& step) { return step.id == current + 1; });
}

const DTOQuestMain& QuestMainMasterAccessor::FindById(int id) {
    return FirstOf(All(), [&](const DTOQuestMain& stage) { return stage.id == id; });
}

const DTOQuestMain& QuestDailyMasterAccessor::FindById(int id) {
    return FirstOf(All(), [&](const DTOQuestMain& stage) { return stage.id == id; });
}

const DTOChallengeContent& ChallengeContentMasterAccessor::FindById(int id) {
    return FirstOf(All(), [&](const DTOChallengeContent& content) { return content.id == id; });
}

// The map orders the groups by ascending sequence, whatever their order in the file; lines with
// sequences 2, 1, 2 give group 1 with one line and group 2 with two.
std::map<int, std::vector<DTOQuestMainTalk>> QuestMainTalkMasterAccessor::FindEventGroupData(int id) {
    std::map<int, std::vector<DTOQuestMainTalk>> groups;
    for (const DTOQuestMainTalk& line : All(id))
        groups[line.sequence].push_back(line);
    return groups;
}

std::shared_ptr<DTOQuestMainTalkContainer> QuestEventTalkMasterAccessor::CreateContainer(int eventId,
                                                                                         int index,
                                                                                         QuestType type) {
    // Event 12 of type EVENT with index 3 reads the key "quest/event/talk/story/event12/3". A null
    // result is not kept by the manager, so a later call tries again.
    return Zelvin::Game::MasterDataManager::Instance().FindOrLoad<DTOQuestMainTalkContainer>(
        std::to_string(index), Folder(std::to_string(eventId), type));
}

std::shared_ptr<DTOQuestMainTalkTitleContainer> QuestEventTalkTitleMasterAccessor::CreateContainer(
    int eventId, int index, QuestType type) {
    // The same path with the "title" folder between event and number, as in
    // "quest/event/talk/story/event12/title/3".
    return Zelvin::Game::MasterDataManager::Instance().FindOrLoad<DTOQuestMainTalkTitleContainer>(
        std::to_string(index), Folder(std::to_string(eventId), type));
}

}  // namespace DTO::Accessor
