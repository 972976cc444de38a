/*
 * Leads the player into a story event: SceneChange logs in to the event first, and the top page
 * opens only from the success callback, once the user in the answer has been merged and saved.
 */
#include <memory>
#include <utility>

#include "Base/Debug.h"
#include "front/AppliAPIManager.h"
#include "model/AppliEventManager.h"
#include "net/api/messages/EventStoryLoginRequest.h"
#include "scene/AppliSceneManager.h"

namespace {
constexpr const char* EVENT_TOP_PAGE = "event/story/top";
int limitPopups = 0;
}  // namespace

void AppliEventManager::ShowLimitPopup() {
    ++limitPopups;
    Engine::Debug::Log("events: the entry-condition popup is not built yet");
}

int AppliEventManager::LimitPopupCount() {
    return limitPopups;
}

void AppliEventManager::ResetLimitPopupCount() {
    limitPopups = 0;
}

void AppliEventManager::LoginStoryEvent(std::function<void()> callback) {
    const auto events = GetEventMaster(EventType::STORY, TermType::NONE, 0);
    // Without a story event no request is sent and the callback does not run, so the player stays
    // on the current page.
    if (events.empty()) return;
    const int eventId = events.front().id;
    // A maker is passed instead of a finished request, because the retry popup may have to build
    // the request again with the same event id.
    AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<API::Event::EventStoryLoginRequest>(
                                         API::Event::EventStoryLoginPost{eventId}),
                                     std::move(callback));
}

void AppliEventManager::SceneChange(EventStoryScene scene,
                                    std::shared_ptr<Zelvin::Game::Scene::TransferParam>) {
    switch (scene) {
        case EventStoryScene::TOP:
            // FIXME: the stories the login hands back play before the top page once the story
            // player takes them.
            LoginStoryEvent([] {
                // Looked up when the answer arrives, as the scene manager may be absent by then.
                if (auto* scenes = AppliSceneManager::Instance())
                    scenes->ChangePrefabSceneHistory(EVENT_TOP_PAGE);
            });
            break;
        default:
            // FIXME: the rehearsal and reward entries come with the event pages.
            break;
    }
}
