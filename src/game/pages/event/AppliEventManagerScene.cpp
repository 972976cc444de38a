/*
 * Takes the player through a story event: the home banner, the event login, the stories to play,
 * the event pages and their popups. The state sits on the AppliEventManager singleton. A login
 * stores the player's point row and the story list, and the change to the top scene then either
 * plays a story from that list or opens the top page. Banner and popup bodies come from bundles
 * through LoadBody and are set up in its callback.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "masterdata/accessors/EventPointRewardMasterAccessor.h"
#include "masterdata/accessors/EventRankingRewardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/EventStoryLoginRequest.h"
#include "pages/event/EventCompletionPopup.h"
#include "pages/event/EventEntryConditionPopup.h"
#include "pages/event/EventRequests.h"
#include "pages/event/EventStoryBanner.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/EventRewardParam.h"
#include "scene/params/StoryParam.h"
#include "ui/FacadeBundles.h"
#include "ui/page/PageKit.h"

namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr const char* EVENT_TOP_PAGE = "event/story/top";
constexpr const char* EVENT_REWARD_PAGE = "event/reward";
constexpr const char* REHEARSAL_PAGE = "rehearsal/detail";
constexpr const char* STORY_PAGE = "story";
constexpr const char* BANNER_BUNDLE = "partial/page/event/{0}/banner/banner";
constexpr const char* LIMIT_POPUP_BUNDLE = "components/event/limit_popup";
constexpr const char* COMPLETE_POPUP_BUNDLE = "components/event/complete_popup";
constexpr const char* STORY_WORD = "story";
// These are conditionTypeId values; ShowStory tries them in this order.
constexpr int PLAYS_FIRST = 1;
constexpr int PLAYS_SECOND = 2;

// Counts calls to ShowLimitPopup, not popups on screen: it rises before the bundle loads, so a
// failed load counts too.
int limitPopups = 0;

AppliSceneManager* Scenes() {
    return AppliSceneManager::Instance();
}

void OpenTop() {
    if (auto* scenes = Scenes()) scenes->ChangePrefabSceneHistory(EVENT_TOP_PAGE);
}

// Instantiates the bundle's template under `parent` and hands its `Body` on; a bundle without
// one is dropped.
template <class Body>
void LoadBody(const std::string& bundle, Engine::Transform* parent, std::function<void(Body&)> then,
              std::function<void()> onError = {}) {
    // The parent is held as a reference and resolved in the callback, since it may be destroyed
    // before the bundle arrives.
    Engine::ObjectRef<Engine::Transform> under(parent);
    FacadeBundles::Load(
        bundle,
        [under, then = std::move(then), onError](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data);
            auto* go = asset ? Engine::Instantiate(*asset, under.Get()) : nullptr;
            auto* body = go ? go->GetComponent<Body>() : nullptr;
            if (!body) {
                // Without this the instance would stay under the parent with nobody to set it up.
                // The error callback runs here as well as on a failed load, so a caller has one
                // path for both.
                if (go) Engine::Object::Destroy(go);
                if (onError) onError();
                return;
            }
            then(*body);
        },
        [onError](const std::string&) {
            if (onError) onError();
        });
}

}  // namespace

std::string AppliEventManager::RankText() const {
    return _eventPoint ? std::to_string(_eventPoint->rank) : std::string("-");
}

// Calls finish at once when no banner is due: no user, an empty tutorial date, or no event with a
// non-zero id. Otherwise finish is handed to the banner, or runs when the load fails.
void AppliEventManager::SetStoryEventBanner(Engine::Transform* area, Action finish) {
    const auto& user = LocalData::User;
    const auto event = StoryEvent();
    if (!user || !user->tutorialAt || user->tutorialAt->empty() || !event || event->id == 0) {
        if (finish) finish();
        return;
    }
    auto& manager = *Instance();
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    manager._lastEventId = event->id;
    // Event 12 gives "story12", and the banner bundle becomes
    // "partial/page/event/story12/banner/banner".
    manager._eventName = STORY_WORD + std::to_string(event->id);
    const auto completion = Engine::DateTime::TryParse(event->completionAt);
    // A completion time that cannot be parsed gives the banner a remaining time of zero.
    const Engine::TimeSpan remaining = completion ? *completion - now : Engine::TimeSpan::Zero;
    Engine::ObjectRef<Engine::Transform> under(area);
    // A failed load still ends the home chain, without a banner, once the error is reported.
    LoadBody<Page::Event::EventStoryBanner>(
        Engine::Format(BANNER_BUNDLE, manager._eventName), area,
        [under, remaining, finish](Page::Event::EventStoryBanner& banner) {
            auto* transform = banner.GetTransform();
            transform->SetLocalScale({1.0f, 1.0f, 1.0f});
            transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
            banner.Initialize(remaining, finish);
        },
        finish);
    // The reward rows are stored whether or not the banner loads, as they do not depend on its
    // callback.
    manager._eventRewardMaster = MasterDataAccessor::eventPointReward->All(event->id);
    manager._eventRankingRewardMaster = MasterDataAccessor::eventRankingReward->All(event->id);
}

// Without a current event nothing is sent and the callback does not run, so a caller must not rely
// on it for cleanup.
void AppliEventManager::LoginStoryEvent(Action callback) {
    const auto event = StoryEvent();
    if (!event || event->id == 0) return;
    // Copied before sending, so the answer is filed under the event it was requested for even if
    // the current event changes meanwhile.
    const int eventId = event->id;
    Page::Event::Send<API::Event::EventStoryLoginRequest>(
        API::Event::EventStoryLoginPost{eventId},
        [eventId, callback = std::move(callback)](const API::Event::EventStoryLoginResponse& response) {
            AppliAPIManager::MergeUser(response.User);
            auto& manager = *Instance();
            manager._lastEventId = eventId;
            // A login without the player's row keeps none: the pages show the rank as "-".
            if (response.Ranking && !response.Ranking->EventPoint.empty()) {
                manager._eventPoint =
                    std::make_shared<API::Event::EventPoint>(response.Ranking->EventPoint.front());
            } else {
                manager._eventPoint.reset();
            }
            // Unlike the point row, the reward is replaced only by a non-empty list; an answer
            // without rewards keeps the stored one.
            if (response.Reward && !response.Reward->empty()) manager._eventLoginReward = response.Reward;
            // Each level of the user data may be absent. When one is, or the list is empty, the
            // story list stays as it was.
            const auto& user = response.User;
            if (user && user->Event && user->Event->Memory && user->Event->Memory->Story &&
                !user->Event->Memory->Story->empty())
                ConvertStoryMasterList(*user->Event->Memory->Story);
            if (callback) callback();
        });
}

// Rebuilds the list from the start, so a repeated login adds no duplicates. Null rows are skipped,
// and without a current event each remaining row becomes a default entry.
void AppliEventManager::ConvertStoryMasterList(const ::User::List<::User::EventStory>& story) {
    const auto event = StoryEvent();
    const int eventId = event ? event->id : 0;
    auto& list = Instance()->_storyList;
    list.clear();
    for (const auto& row : story) {
        if (!row) continue;
        list.push_back(eventId != 0 ? MasterDataAccessor::storyEventMaster->Find(eventId, row->masterId)
                                    : DTO::DTOStoryEventMaster{});
    }
}

void AppliEventManager::ShowStory() {
    auto& list = Instance()->_storyList;
    int storyId = 0;
    // With stories of types 2, 1 and 1, the first type 1 story is played and both type 1 entries
    // are removed; the type 2 entry stays in the list.
    for (const int type : {PLAYS_FIRST, PLAYS_SECOND}) {
        const auto first = std::find_if(list.begin(), list.end(),
                                        [type](const auto& story) { return story.conditionTypeId == type; });
        if (first == list.end()) continue;
        // The id is copied before the erase, which invalidates the iterator.
        storyId = first->id;
        std::erase_if(list, [type](const auto& story) { return story.conditionTypeId == type; });
        break;
    }
    // Stories of other kinds never play at once: story 0 would open an empty story page.
    if (storyId == 0) {
        OpenTop();
        return;
    }
    const auto event = StoryEvent();
    auto param = std::make_shared<SceneChangeParam::StoryParam>();
    param->type = SceneChangeParam::StoryParam::Type::EVENT;
    param->storyId = storyId;
    param->fromScene = SceneChangeParam::StoryParam::FromScene::EVENT_STORY_TOP;
    param->alreadyRead = false;
    param->eventId = event ? event->id : 0;
    if (auto* scenes = Scenes()) scenes->ChangePrefabScene(STORY_PAGE, param);
}

// The completion popup does not stop the scene change that follows it. TOP ignores the parameter,
// while REHEARSAL and REWARD pass it on unchanged.
void AppliEventManager::SceneChange(EventStoryScene scene,
                                    std::shared_ptr<Zelvin::Game::Scene::TransferParam> param) {
    if (IsStoryCompletion()) ShowCompletionPopup();
    switch (scene) {
        case EventStoryScene::TOP:
            // The list is read inside the login callback because the login itself may have just
            // filled it.
            LoginStoryEvent([] {
                if (Instance()->_storyList.empty()) {
                    OpenTop();
                } else {
                    ShowStory();
                }
            });
            break;
        case EventStoryScene::REHEARSAL:
            if (auto* scenes = Scenes()) scenes->ChangePrefabSceneHistory(REHEARSAL_PAGE, param);
            break;
        case EventStoryScene::REWARD: {
            using PageType = Zelvin::Game::EnumList::EventRewardPageType;
            // Null when the parameter is missing or of another type; the ranking check is then
            // skipped and the reward page opens with the original parameter.
            auto reward = std::dynamic_pointer_cast<SceneChangeParam::EventRewardParam>(param);
            const auto event = StoryEvent();
            // Only the ranking tab is held back, and only between the end of the event and the
            // confirmation of the ranks. Other reward tabs still open in that time.
            if (reward && reward->pageType == PageType::RANKING && event && IsEventEnd(event->id) &&
                !Instance()->_isRankConfirm) {
                PageKit::PopupLayout layout;
                layout.allowAutoClose = false;
                layout.ok = PageKit::Ok();
                (void)PageKit::OpenText("ランキング集計中", "ランキング確定までお待ちください。",
                                        std::move(layout));
                break;
            }
            if (auto* scenes = Scenes()) scenes->ChangePrefabSceneHistory(EVENT_REWARD_PAGE, param);
            break;
        }
        case EventStoryScene::NONE:
        case EventStoryScene::STORY:
        case EventStoryScene::PRACTICE:
            break;
    }
}

void AppliEventManager::ShowCompletionPopup() {
    // The name of the event that is over, not its asset word.
    const auto rows = GetEventMaster(EventType::ALL, TermType::NONE, Instance()->_lastEventId);
    // An event without a master row gives an empty name, and the popup still opens.
    const std::string name = rows.empty() ? std::string() : rows.front().name;
    LoadBody<Page::Event::EventCompletionPopup>(
        COMPLETE_POPUP_BUNDLE, Instance()->GetTransform(), [name](Page::Event::EventCompletionPopup& body) {
            body.Initialize(name);
            (void)PageKit::OpenBody("イベント終了", body.GetGameObject(), PageKit::PopupLayout{});
        });
}

// The body is initialized before it is handed to the popup, so the marks are already set when it
// opens.
void AppliEventManager::ShowLimitPopup() {
    ++limitPopups;
    LoadBody<Page::Event::EventEntryConditionPopup>(
        LIMIT_POPUP_BUNDLE, Instance()->GetTransform(), [](Page::Event::EventEntryConditionPopup& body) {
            body.Initialize();
            PageKit::PopupLayout layout;
            layout.allowAutoClose = false;
            layout.ok = PageKit::Ok();
            (void)PageKit::OpenBody("確認", body.GetGameObject(), std::move(layout));
        });
}

int AppliEventManager::LimitPopupCount() {
    return limitPopups;
}

// The counter belongs to the program rather than to a manager instance, so it keeps growing until
// this call.
void AppliEventManager::ResetLimitPopupCount() {
    limitPopups = 0;
}
