#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SingletonFixture.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOEventPointReward.h"
#include "masterdata/records/DTOEventRankingReward.h"
#include "masterdata/records/DTOStoryEventMaster.h"
#include "model/Reward.h"
#include "model/User.h"

namespace Engine {
class Transform;
}
namespace Zelvin::Game::Scene {
class TransferParam;
}
namespace API::Event {
struct EventPoint;
}

// Which events run on the server clock, and the story event's login, rewards and entries. One
// instance for the run (kept across pages); the rules that need no instance are static.
class AppliEventManager : public Zelvin::Util::SingletonFixture<AppliEventManager> {
public:
    enum class EventType : int { ALL = 0, STORY = 1, BIRTHDAY = 2 };
    enum class TermType : int { NONE = 0, BEFORE_END = 1, BEFORE_FORCE_END = 2, BEFORE_COMPLETE = 3 };
    enum class EventStoryScene : int {
        NONE = 0,
        TOP = 1,
        STORY = 2,
        PRACTICE = 3,
        REHEARSAL = 4,
        REWARD = 5
    };
    using Action = std::function<void()>;

    // By id when `masterid` is not 0 (type and term ignored); else by type and running term, in
    // table order. A new list each call.
    static std::vector<DTO::DTOEventMaster> GetEventMaster(EventType type, TermType term, int masterid);
    // The story event every event page works on: the first running story row; none outside terms.
    static std::optional<DTO::DTOEventMaster> StoryEvent();
    // False for id 0 and for an unknown event.
    static bool IsEventEnd(int eventId);
    static bool IsEventForcedEnd(int eventId);
    // The player's participation flag (bit 0 of flagLimitation); false without a player.
    static bool IsEventParticipation();

    // The rest reach pages and popups; the event pages define them.

    // The story event's banner under `area`, its reward tables loaded; then `finish` (also when
    // there is no banner to show, and after a failed load).
    static void SetStoryEventBanner(Engine::Transform* area, Action finish);
    // "eventstory/login" for the story event: merged, saved and kept; then `callback`. Nothing is
    // sent without a story event.
    static void LoginStoryEvent(Action callback);
    // Routes into the story event's pages.
    static void SceneChange(EventStoryScene scene, std::shared_ptr<Zelvin::Game::Scene::TransferParam> param);
    // Plays the next waiting login story (condition type 1 before 2); the top page when none is.
    static void ShowStory();
    // The waiting stories become the master rows of `story`, in order.
    static void ConvertStoryMasterList(const ::User::List<::User::EventStory>& story);
    // The event last used (banner or login) is past its completion time.
    static bool IsStoryCompletion();
    static void ShowCompletionPopup();
    // The entry-condition popup of every event door.
    static void ShowLimitPopup();
    // How many entry-condition popups were asked for (tests and diagnostics).
    [[nodiscard]] static int LimitPopupCount();
    static void ResetLimitPopupCount();

    [[nodiscard]] const std::vector<DTO::DTOEventPointReward>& EventRewardMaster() const {
        return _eventRewardMaster;
    }
    [[nodiscard]] const std::vector<DTO::DTOEventRankingReward>& EventRankingRewardMaster() const {
        return _eventRankingRewardMaster;
    }
    // Rewards of the last event login still to be announced; none when nothing is pending.
    [[nodiscard]] const std::optional<std::vector<Logic::Reward>>& EventLoginReward() const {
        return _eventLoginReward;
    }
    void SetEventLoginReward(std::optional<std::vector<Logic::Reward>> rewards) {
        _eventLoginReward = std::move(rewards);
    }
    [[nodiscard]] const std::string& EventName() const { return _eventName; }
    // The player's own ranking row from the last login; null when the login carried none.
    [[nodiscard]] const API::Event::EventPoint* EventPoint() const { return _eventPoint.get(); }
    // The rank as shown: the number, or "-" without a row.
    [[nodiscard]] std::string RankText() const;
    [[nodiscard]] const std::vector<DTO::DTOStoryEventMaster>& StoryList() const { return _storyList; }
    [[nodiscard]] bool IsRankConfirm() const { return _isRankConfirm; }
    void SetIsRankConfirm(bool confirmed) { _isRankConfirm = confirmed; }
    // The story event's id the manager last used; 0 before any.
    [[nodiscard]] int LastEventId() const { return _lastEventId; }

    // Back to the state of a new instance (tests).
    static void Reset();

private:
    std::vector<DTO::DTOEventPointReward> _eventRewardMaster;
    std::vector<DTO::DTOEventRankingReward> _eventRankingRewardMaster;
    std::optional<std::vector<Logic::Reward>> _eventLoginReward;
    std::string _eventName;
    std::shared_ptr<API::Event::EventPoint> _eventPoint;
    std::vector<DTO::DTOStoryEventMaster> _storyList;
    bool _isRankConfirm = false;
    int _lastEventId = 0;
};
