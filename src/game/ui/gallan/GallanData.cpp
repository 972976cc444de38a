/*
 * Supplies a character's story list with lock states, lock reasons and rewards, and reports a
 * viewed story to the server. SetCharaId has to come before CreateLoveStoryItem, which compares
 * each row with the chosen character's level. Lock states come from the user's story records, and
 * StoryViewRequest merges its reply into that same user, so items must be built again to show the
 * change.
 */
#include "ui/gallan/GallanData.h"

#include <utility>

#include "Base/Debug.h"
#include "Text/Strings.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/messages/StoryView.h"

namespace Page::Gallan {

using Zelvin::Game::MasterDataAccessor;

// One hook shared by all callers, created on first use and returned by reference so that it can be
// replaced; an empty one is skipped.
GallanData::PrepareRequest& GallanData::BeforeRequest() {
    static PrepareRequest prepare;
    return prepare;
}

void GallanData::SetCharaId(int charaId) {
    _charaId = charaId;
    if (LocalData::User) {
        // Taken as a copy, so a level gained later counts only after another SetCharaId.
        _userChara = *LocalData::User->FindChara(charaId);
    } else {
        _userChara = Logic::Chara{};
        _userChara.masterId = charaId;
    }
}

std::optional<Logic::Reward> GallanData::GetReward(int charaId, int storyId) {
    const auto& row = MasterDataAccessor::charaLove->Find(charaId, storyId);
    // Asset id 0 marks a story without a reward.
    if (row.assetId == 0) return std::nullopt;
    return Logic::Reward{row.assetId, row.referenceId, row.assetNumber};
}

bool GallanData::IsUnlockStory(int storyId) {
    // Having a record is enough, whatever its state.
    return LocalData::User && LocalData::User->FindMemoryStory(storyId) != nullptr;
}

GallanMemoryListItem GallanData::CreateLoveStoryItem(const DTO::DTOCharaLove& row) {
    GallanMemoryListItem item;
    item.masterId = row.storyId;
    item.number = row.id;
    item.title = row.title;
    const auto record = LocalData::User ? LocalData::User->FindMemoryStory(row.storyId) : nullptr;
    const MemoryState state = MemoryStateOf(record.get());
    if (state != MemoryState::LOCKED) {
        item.isLock = false;
        item.isNew = state == MemoryState::NEW;
        return item;
    }
    item.isLock = true;
    // The level is checked first: a row of level 5 for a level 3 character sets unlockExp to 5.
    // Once the level is reached, the text names the preceding story instead, so row 4 points to 3.
    if (row.level > _userChara.Level()) {
        item.unlockExp = row.level;
    } else {
        item.lockText = Engine::Strings::Replace(LOCK_TEXT_FORMAT, "{0}", std::to_string(row.id - 1));
    }
    return item;
}

void GallanData::StoryViewRequest(int storyId, Callback callback) {
    StoryViewRequest(storyId, LOVE_STORY_TYPE_ID, std::move(callback));
}

void GallanData::StoryViewRequest(int storyId, int storyTypeId, Callback callback) {
    // Runs before the request is created, so whatever the hook prepares is already in place, even
    // if creation then fails.
    if (auto& prepare = BeforeRequest()) prepare();
    auto created = Zelvin::Game::APIManager::Instance().CreateRequest<API::Memory::StoryView>();
    // The callback is not called on this path; it runs only when a response arrives.
    if (!created.Ok()) {
        Engine::Debug::LogError("[GallanData] memory/story/view: no session");
        return;
    }
    auto request = created.Value();
    request->SetData(API::Memory::StoryPost{storyId, storyTypeId});
    request->Send(
        [callback = std::move(callback)](const API::Memory::StoryResponse& response) {
            // Merged, not saved: the viewing mark is the server's.
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            // Called after the merge, so the callback sees the updated user.
            if (callback) callback();
        },
        {});
}

}  // namespace Page::Gallan
