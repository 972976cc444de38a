#pragma once

#include <functional>
#include <optional>

#include "app/Singleton.h"
#include "app/Slot.h"
#include "masterdata/records/DTOCharaLove.h"
#include "model/Chara.h"
#include "model/Reward.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Page::Gallan {

// Which character the memory page shows, with the love-story rules its lists share. Lives from
// its first read until Dispose.
class GallanData : public Zelvin::Util::Singleton<GallanData> {
public:
    using Callback = std::function<void()>;
    // Readies the API client before a request (server address, the app-wide error handling);
    // the API front installs it. Empty: the client as it is.
    using PrepareRequest = ::Slot<void()>;

    static constexpr const char* LOCK_TEXT_FORMAT = "第{0}話を読むと解放";
    static constexpr int LOVE_STORY_TYPE_ID = 2;

    [[nodiscard]] int CharaId() const { return _charaId; }
    // Also takes the player's record of that character (a fresh one when the player has none).
    void SetCharaId(int charaId);
    [[nodiscard]] Logic::Chara& UserChara() { return _userChara; }

    // The reward of the love step of `storyId`; none when the step grants nothing (asset 0).
    [[nodiscard]] static std::optional<Logic::Reward> GetReward(int charaId, int storyId);
    [[nodiscard]] static bool IsUnlockStory(int storyId);
    // The list row of one love step, locked by rank or by the step before it.
    [[nodiscard]] GallanMemoryListItem CreateLoveStoryItem(const DTO::DTOCharaLove& row);
    // Reports the first reading of a love story; `callback` after the answer is merged (not
    // saved). A failed request takes the app-wide error popup and never calls back.
    static void StoryViewRequest(int storyId, Callback callback);
    // The same for a story of another kind (3: a card story).
    static void StoryViewRequest(int storyId, int storyTypeId, Callback callback);
    static PrepareRequest& BeforeRequest();
    // The next read builds a fresh instance with no character.
    static void Dispose() { Reset(); }

private:
    friend class Zelvin::Util::Singleton<GallanData>;
    GallanData() = default;

    int _charaId = 0;
    Logic::Chara _userChara{};
};

}  // namespace Page::Gallan
