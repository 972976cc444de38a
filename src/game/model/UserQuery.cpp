// The quest progress, unlock and lookup queries of User.
#include <algorithm>

#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyMasterAccessor.h"
#include "masterdata/accessors/QuestEventStageMasterAccessor.h"
#include "masterdata/accessors/QuestMainChapterMasterAccessor.h"
#include "masterdata/accessors/QuestMainMasterAccessor.h"
#include "masterdata/records/DTOQuestMain.h"
#include "model/AppliEventManager.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

using Zelvin::Game::EnumList;
using Zelvin::Game::MasterDataAccessor;
using QuestType = EnumList::QuestType;

namespace {

// Both kinds share one progress list, and their rows are told apart by event id as well. For the
// other types the callers ignore the event id they are given.
bool IsEventKind(QuestType type) {
    return type == QuestType::EVENT || type == QuestType::BIRTHDAY_EVENT;
}

// The progress branch of a quest type, or null.
const User::UserQuestMain* Branch(const User& user, QuestType type) {
    if (!user.Quest) return nullptr;
    switch (type) {
        case QuestType::MAIN:
            return user.Quest->Main.get();
        case QuestType::DAILY:
            return user.Quest->Daily.get();
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            return user.Quest->Event.get();
        default:
            return nullptr;
    }
}

// Returns the first matching row, shared with the user's list rather than copied. Null covers a
// missing branch as well as a stage without a record.
std::shared_ptr<Logic::MainQuest> StageRecord(const User& user, int stageId, QuestType type, int eventId) {
    const auto* branch = Branch(user, type);
    if (!branch) return nullptr;
    for (const auto& row : branch->Stage)
        if (row && row->masterId == stageId && (!IsEventKind(type) || row->eventId == eventId)) return row;
    return nullptr;
}

// The main story unlock queries use this as a guard: without main progress, only their shortcuts
// for the first chapter or stage can open anything.
bool HasMainStages(const User& user) {
    return user.Quest && user.Quest->Main && !user.Quest->Main->Stage.empty();
}

// Null entries are skipped and the first of several equal ids wins. The returned pointer shares
// the row with the list, so a change made through it is a change to the user's data.
template <class T>
std::shared_ptr<T> FirstWithMaster(const User::List<T>& list, int masterId) {
    for (const auto& row : list)
        if (row && row->masterId == masterId) return row;
    return nullptr;
}

}  // namespace

bool User::IsClearedStage(int stageId, QuestType questType, int eventId) const {
    const auto* branch = Branch(*this, questType);
    if (!branch) return false;
    return std::any_of(branch->Stage.begin(), branch->Stage.end(), [&](const auto& row) {
        // A record alone does not mean cleared; its clear count must be above 0. Unlike
        // StageRecord, which stops at the first match, this accepts a clear from any matching row.
        return row && row->masterId == stageId && row->clearCount > 0 &&
               (!IsEventKind(questType) || row->eventId == eventId);
    });
}

bool User::IsClearedMission(int stageId, int missoinIndex, QuestType questType, int eventId) const {
    auto row = StageRecord(*this, stageId, questType, eventId);
    if (!row) return false;
    // The index counts from 0 while the fields count from 1, so index 2 reads the third mission.
    // Other indexes are reported as not cleared.
    switch (missoinIndex) {
        case 0:
            return row->isAchievedMission1 == 1;
        case 1:
            return row->isAchievedMission2 == 1;
        case 2:
            return row->isAchievedMission3 == 1;
        default:
            return false;
    }
}

int User::MissionClearCount(int stageId, int missoinIndex, QuestType questType, int eventId) const {
    auto row = StageRecord(*this, stageId, questType, eventId);
    if (!row) return 0;
    // The index maps to the fields as in IsClearedMission, and an unknown index counts as 0.
    switch (missoinIndex) {
        case 0:
            return row->missionCount1;
        case 1:
            return row->missionCount2;
        case 2:
            return row->missionCount3;
        default:
            return 0;
    }
}

// The new list holds the same row objects as the user's progress, in their original order. It is
// empty when the branch is missing.
User::List<User::UserQuestMainTalk> User::GetQuestTalkList(QuestType questType, int masterId,
                                                           int eventId) const {
    List<UserQuestMainTalk> talks;
    const auto* branch = Branch(*this, questType);
    if (!branch) return talks;
    for (const auto& row : branch->Talk)
        if (row && row->masterId == masterId && (!IsEventKind(questType) || row->eventId == eventId))
            talks.push_back(row);
    return talks;
}

std::shared_ptr<Logic::MainQuest> User::GetUserQuestData(QuestType questType, int masterId) const {
    const auto* branch = Branch(*this, questType);
    // There is no event id to filter by, so for the event types the first row with this master id
    // is returned, whichever event it belongs to.
    return branch ? FirstWithMaster(branch->Stage, masterId) : nullptr;
}

bool User::IsUnlockChapter(int chapterId, QuestType questType) const {
    // Only main chapters can be locked, and the first of them is open from the start. This test
    // comes first so that a new user without any progress still has a chapter to play.
    if (questType != QuestType::MAIN || chapterId == 1) return true;
    return HasMainStages(*this) && IsClearedPreviewChapterAllStage(chapterId) &&
           IsOverUserLevelForChapterUnlock(chapterId);
}

// Looks only at the stage with the highest id in the preceding chapter and takes its clear for the
// whole chapter. If chapter 2 holds stages 11 to 20, chapter 3 asks just for stage 20.
bool User::IsClearedPreviewChapterAllStage(int chapterId) const {
    if (chapterId == 1) return true;
    if (!HasMainStages(*this)) return false;
    const DTO::DTOQuestMain* last = nullptr;
    for (const auto& row : MasterDataAccessor::questMain->All())
        if (row.chapterId == chapterId - 1 && (!last || row.id >= last->id)) last = &row;
    // With no stage in the preceding chapter there is nothing to clear, and the answer is false.
    return last && IsClearedStage(last->id, QuestType::MAIN, 0);
}

bool User::IsOverUserLevelForChapterUnlock(int chapterId) const {
    // Reaching the required level exactly is enough.
    return Level() >= MasterDataAccessor::questMainChapter->Find(chapterId).openConditionUserLevel;
}

bool User::IsUnlockStage(int stageId, QuestType questType) const {
    if (questType != QuestType::MAIN || stageId == 1) return true;
    if (!HasMainStages(*this)) return false;
    // Stage ids are taken to run on without gaps, across chapters too: stage 21 needs stage 20
    // cleared.
    if (!IsClearedStage(stageId - 1, QuestType::MAIN, 0)) return false;
    // The level demanded is that of the stage's own chapter, so the first stage of a new chapter
    // already asks for the new chapter's level.
    return IsOverUserLevelForChapterUnlock(MasterDataAccessor::questMain->FindById(stageId).chapterId);
}

std::optional<Logic::Stage> User::GetPrevStage(int stageId) const {
    const auto& row = MasterDataAccessor::questMain->Find(stageId - 1);
    // An id of 0 marks a lookup that found no row.
    if (row.id == 0) return std::nullopt;
    Logic::Stage stage;
    stage.stageId = row.id;
    return stage;
}

// Only the first progress row is considered. Each branch fills the local values from its master
// table, and a stage id left at 0 means that nothing can be resumed.
std::optional<QuestInterruptionData> User::GetInterruptedStageInfo() const {
    if (!Quest || Quest->Progress.empty() || !Quest->Progress.front()) return std::nullopt;
    const auto& p = *Quest->Progress.front();
    int stageId = 0;
    int storyId = 0;
    int eventId = 0;
    QuestType type = QuestType::NONE;
    if (p.questTypeId == static_cast<int>(QuestType::MAIN)) {
        const auto& row = MasterDataAccessor::questMain->FindById(p.masterId);
        stageId = row.id;
        storyId = row.storyId;
        type = QuestType::MAIN;
    } else if (p.questTypeId == static_cast<int>(QuestType::DAILY)) {
        const auto& row = MasterDataAccessor::questDaily->FindById(p.masterId);
        stageId = row.id;
        storyId = row.storyId;
        type = QuestType::DAILY;
    } else if (p.questTypeId == static_cast<int>(QuestType::EVENT)) {
        const auto& row = MasterDataAccessor::questEventStage->Find(p.eventId, p.masterId);
        // An event stage without a master row leaves the stage id at 0 and so ends in the empty
        // result below.
        if (row.id != 0) {
            // A stage of an event that was forced to end is not offered for resuming, although its
            // progress row is still there.
            if (AppliEventManager::IsEventForcedEnd(p.eventId)) return std::nullopt;
            stageId = row.id;
            storyId = row.storyId;
            eventId = p.eventId;
            // Progress rows of both event kinds arrive here as EVENT; the type in the event's
            // master row decides which kind is reported.
            type = MasterDataAccessor::eventMaster->Find(p.eventId).typeId == 1 ? QuestType::EVENT
                                                                                : QuestType::BIRTHDAY_EVENT;
        }
    }
    // A stage with a story id is not reported as interrupted. An unknown quest type also ends
    // here, with the stage id still 0.
    if (storyId != 0 || stageId <= 0) return std::nullopt;
    return QuestInterruptionData{
        .masterId = stageId, .deckNo = p.deckNo, .eventId = eventId, .questType = type};
}

bool User::ForgetInterruptedStage(int stageId, QuestType questType, int eventId) {
    const auto held = GetInterruptedStageInfo();
    // The comparison is against the resolved values, so a birthday event must be named as
    // BIRTHDAY_EVENT although its progress row says EVENT. Without a full match nothing is
    // removed.
    if (!held || held->masterId != stageId || held->questType != questType || held->eventId != eventId)
        return false;
    // Quest needs no check here, because a held stage can only have come from it. The whole list
    // is emptied, not just its first row.
    Quest->Progress.clear();
    return true;
}

bool User::IsInUseDeck(int deckNo, EnumList::DeckType type) const {
    // Only practice decks can be tied up by an interrupted stage; other types are free without a
    // lookup.
    if (type != EnumList::DeckType::PRACTICE) return false;
    auto game = GetInterruptedStageInfo();
    return game && game->deckNo == deckNo;
}

// The result is never null. The fallback deck is not added to the user's list, so changes to it
// stay with the caller, and only its deck number is filled in here, not the requested type.
std::shared_ptr<::Deck> User::GetDeck(int deckNo, EnumList::DeckType type) const {
    for (const auto& deck : Deck)
        if (deck && deck->masterId == static_cast<int>(type) && deck->deckNo == deckNo) return deck;
    // Empty slots: the creation ids 1 to 5 would name real cards of a new player.
    auto fresh = std::make_shared<::Deck>(::Deck::Empty());
    fresh->deckNo = deckNo;
    return fresh;
}

std::shared_ptr<::Card> User::FindCard(int userCardId) const {
    for (const auto& card : Card)
        if (card && card->id == userCardId) return card;
    return nullptr;
}

// Never null: a character without a row gets a temporary object that carries just the id and is
// not stored. HasUnreadMemory relies on this when it uses the result unchecked.
std::shared_ptr<Logic::Chara> User::FindChara(int charaId) const {
    if (auto held = FirstWithMaster(Chara, charaId)) return held;
    auto fresh = std::make_shared<Logic::Chara>();
    fresh->masterId = charaId;
    return fresh;
}

std::shared_ptr<User::UserMemoryVoice> User::FindMemoryVoice(int voiceId) const {
    return Memory ? FirstWithMaster(Memory->Voice, voiceId) : nullptr;
}

std::shared_ptr<User::UserMemoryMovie> User::FindMemoryMovie(int masterId) const {
    return Memory ? FirstWithMaster(Memory->Movie, masterId) : nullptr;
}

std::shared_ptr<User::UserMemoryStory> User::FindMemoryStory(int storyId) const {
    return Memory ? FirstWithMaster(Memory->Story, storyId) : nullptr;
}

std::shared_ptr<User::UserMemoryCard> User::FindMemoryCard(int cardId) const {
    return Memory ? FirstWithMaster(Memory->Card, cardId) : nullptr;
}

bool User::IsAlreadyReadStory(int storyId) const {
    auto row = FindMemoryStory(storyId);
    // A row with an unset or empty viewing time is not yet read.
    return row && row->viewedAt && !row->viewedAt->empty();
}

bool User::HasUnreadMemory() const {
    if (!Memory) return false;
    // Unread means set but empty. A row whose viewing time is unset is therefore neither unread
    // here nor read in IsAlreadyReadStory.
    const auto unread = [](const Engine::OptionalText& viewedAt) { return viewedAt && viewedAt->empty(); };
    for (const auto& character : MasterDataAccessor::chara->All()) {
        auto chara = FindChara(character.id);
        // Stories count only for characters whose love stories are released, while the voices
        // below count without such a condition.
        if (!chara->IsReleasedLoveStory()) continue;
        for (const auto& step : chara->LoveStoryMasterList()) {
            auto story = FindMemoryStory(step.storyId);
            if (story && unread(story->viewedAt)) return true;
        }
    }
    return std::any_of(Memory->Voice.begin(), Memory->Voice.end(),
                       [&](const auto& row) { return row && unread(row->viewedAt); });
}

int User::GetGachaPulledCountBy(int gachaId, int gachaDetailId) const {
    if (!Gacha) return 0;
    for (const auto& row : Gacha->Count)
        if (row && row->masterId == gachaId && row->gachaDetailId == gachaDetailId) return row->drawCount;
    return 0;
}

int User::GetTicketNumBy(int ticketMasterId) const {
    // The time is taken once, so that all tickets are measured against the same moment.
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    int count = 0;
    for (const auto& row : Ticket) {
        if (!row || row->masterId != ticketMasterId) continue;
        // A filled deletion time takes the ticket out of the count; an empty one does not.
        if (row->deletedAt && !row->deletedAt->empty()) continue;
        if (row->expiredAt) {
            auto expiry = Engine::DateTime::TryParse(*row->expiredAt);
            // A ticket still counts at the exact moment of expiry. An expiry that cannot be parsed
            // sets no limit.
            if (expiry && *expiry < now) continue;
        }
        ++count;
    }
    return count;
}

bool User::HasLoginBonus() const {
    if (!Login || !Login->Bonus) return false;
    const auto& bonus = *Login->Bonus;
    return !bonus.Daily.empty() || !bonus.Limited.empty() || !bonus.Beginner.empty() ||
           !bonus.Birthday.empty();
}

bool User::isUnlockTrophy(int trophyMasterId) const {
    // Holding a row is enough; nothing inside it is checked.
    return Trophy && FirstWithMaster(*Trophy, trophyMasterId) != nullptr;
}

int User::GetCount(EnumList::CountType countType) const {
    if (!Count) return 0;
    auto row = FirstWithMaster(*Count, static_cast<int>(countType));
    return row ? row->number : 0;
}
