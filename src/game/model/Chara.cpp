/*
 * Works out a character's love level, story progress, spoken line and image from master tables and
 * the held player's record. Experience gives the level, and the level together with the last story
 * read gives the story to open. The line and the image then come from that story's step. Master
 * lists are copied into the object on first use, while read progress is taken afresh from
 * LocalData each time.
 */
#include "model/Chara.h"

#include <algorithm>

#include "app/AC.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/CharaLevelMasterAccessor.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryStoryCharaCardMasterAccessor.h"
#include "masterdata/accessors/MemoryVoiceMasterAccessor.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"

namespace Logic {

namespace {
using Zelvin::Game::MasterDataAccessor;

// The last step of the story, or null.
const DTO::DTOCharaLove* LastStepOf(const std::vector<DTO::DTOCharaLove>& steps, int storyId) {
    // Several steps may share a story id, so the search runs from the back and the last in table
    // order wins. The pointer leads into `steps` and holds only while that list is unchanged.
    auto it =
        std::find_if(steps.rbegin(), steps.rend(), [&](const auto& row) { return row.storyId == storyId; });
    return it == steps.rend() ? nullptr : &*it;
}

// A level without a row gives 0, which is how NextExp() reports that the table has ended.
int ExperienceOfLevel(const std::vector<DTO::DTOCharaLevel>& rows, int level) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id == level; });
    return it == rows.end() ? 0 : it->totalExperience;
}
}  // namespace

// An unknown masterId leaves the id at 0, so the table is searched again on the next call.
const DTO::DTOChara& Chara::Master() {
    if (master.id == 0) {
        const auto& rows = MasterDataAccessor::chara->All();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id == masterId; });
        if (it != rows.end()) master = *it;
    }
    return master;
}

const std::vector<DTO::DTOCharaLevel>& Chara::LevelMaster() {
    if (levelMaster.empty()) levelMaster = MasterDataAccessor::charaLevel->All();
    return levelMaster;
}

int Chara::Level() {
    if (experience == 0) return 1;
    int raw = 0;
    // Has no early exit, so the last qualifying row counts. With totals 0, 100 and 250 for levels
    // 1 to 3, an experience of 120 gives 2, before the character's limit is applied.
    for (const auto& row : LevelMaster())
        if (row.totalExperience <= experience) raw = row.id;
    return std::min(raw, Master().levelUpperLimit);
}

// Gives the next level's total, not the amount still lacking; the difference to `experience` is
// what remains.
int Chara::NextExp() {
    return ExperienceOfLevel(LevelMaster(), Level() + 1);
}

int Chara::TotalExp() {
    return ExperienceOfLevel(LevelMaster(), Level());
}

// Every missing link (no player, no story record, no entry for this character) counts as nothing
// read.
int Chara::ReadedStoryId() {
    const auto& user = LocalData::User;
    if (!user || !user->Story) return 0;
    for (const auto& love : user->Story->Love)
        if (love && love->charaId == masterId) return love->readedStoryId;
    return 0;
}

// Take stories 1, 2, 3 needing levels 1, 3, 5. With story 1 read, level 2 gives 1 again because
// story 2 needs 3, and level 3 gives 2. With story 3 read the answer is 0. When nothing is read,
// the first story is returned without a level check.
int Chara::OpenStoryId() {
    const int read = ReadedStoryId();
    const auto& steps = LoveStoryMasterList();
    if (steps.empty()) return 0;
    if (read == 0) return steps.front().storyId;
    auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& row) { return row.storyId == read; });
    // A read story the table lacks counts as index -1: the first step is the next one.
    const std::size_t next = it == steps.end() ? 0 : static_cast<std::size_t>(it - steps.begin()) + 1;
    if (next >= steps.size()) return 0;
    return steps[next].level > Level() ? read : steps[next].storyId;
}

// Returns the first higher requirement in table order, which is the nearest one only while the
// rows rise by level. 0 means no step needs more than the current level.
int Chara::NeedNextStoryLevel() {
    const int level = Level();
    for (const auto& row : LoveStoryMasterList())
        if (row.level > level) return row.level;
    return 0;
}

// The term has no end, so only the start of chapter 1, number 1 matters. A character without that
// step counts as released.
bool Chara::IsReleasedLoveStory() {
    const auto& steps = LoveStoryMasterList();
    auto it = std::find_if(steps.begin(), steps.end(),
                           [](const auto& row) { return row.chapter == 1 && row.no == 1; });
    if (it == steps.end()) return true;
    return Utils::DateTimeUtil::IsInTerm(it->startAt, {});
}

// The member has three states: an empty text means not looked up, absent means looked up without
// finding a step, and anything else is the line. An absent result is therefore kept and not
// searched again.
const Engine::OptionalText& Chara::Serif() {
    if (serif && serif->empty()) {
        int story = OpenStoryId();
        if (story == 0) story = ReadedStoryId();
        const auto* step = LastStepOf(LoveStoryMasterList(), story);
        serif = step ? Engine::OptionalText(step->serif) : std::nullopt;
    }
    return serif;
}

// Here absent means not built yet, unlike in Serif(). With neither an open nor a read story it
// falls back to story 1, and without a step to a default record, so a name is always built.
const std::string& Chara::Image() {
    if (!image) {
        int story = OpenStoryId();
        if (story == 0) story = ReadedStoryId();
        if (story == 0) story = 1;
        const auto* step = LastStepOf(LoveStoryMasterList(), story);
        const DTO::DTOCharaLove none{};
        if (!step) step = &none;
        image = AC::GetMemberStoryImageName(masterId, step->imageId, step->expression);
    }
    return *image;
}

// Emptiness marks the list as not loaded, so a character without rows asks the accessor again on
// each call. The other list getters work the same way.
const std::vector<DTO::DTOCharaLove>& Chara::LoveStoryMasterList() {
    if (loveStoryMasterList.empty()) loveStoryMasterList = MasterDataAccessor::charaLove->All(masterId);
    return loveStoryMasterList;
}

const std::vector<DTO::DTOMemoryStoryCharaCard>& Chara::CardStoryMasterList() {
    if (cardStoryMasterList.empty())
        cardStoryMasterList = MasterDataAccessor::memoryStoryCharaCard->All(masterId);
    return cardStoryMasterList;
}

const std::vector<DTO::DTOCard>& Chara::CardMasterList() {
    if (cardMasterList.empty())
        for (const auto& row : MasterDataAccessor::card->All())
            if (row.charaId == masterId) cardMasterList.push_back(row);
    return cardMasterList;
}

const std::vector<DTO::DTOMemoryVoice>& Chara::VoiceMasterList() {
    if (voiceMasterList.empty()) voiceMasterList = MasterDataAccessor::memoryVoice->All(masterId);
    return voiceMasterList;
}

}  // namespace Logic
