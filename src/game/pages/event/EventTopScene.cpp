/*
 * Builds the story event's top page. Create marks the page as loading and CreateUi shows the bars,
 * then loads the layout bundle whose path holds the event's asset word. When the bundle arrives,
 * its template is instantiated under this page, and the layout's own callback ends the loading
 * state. Pending login rewards open in a popup without waiting for the bundle.
 */
#include "pages/event/EventTopScene.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "app/AC.h"
#include "front/QuestStaticClass.h"
#include "model/AppliEventManager.h"
#include "pages/event/EventStoryTopPage.h"
#include "ui/BarsWhenReady.h"
#include "ui/FacadeBundles.h"
#include "ui/header/Header.h"
#include "ui/popup/AssetPopups.h"

namespace Page::Event {
namespace {

// {0} takes the result of EventWord, so the word "abc" loads "partial/page/event/abc/top/top".
constexpr const char* TOP_BUNDLE = "partial/page/event/{0}/top/top";

// The asset word of the story event: the one the banner set, else made from its id (the top is
// also reached from the quests, without the banner).
std::string EventWord(int eventId) {
    const std::string& word = AppliEventManager::Instance()->EventName();
    return word.empty() ? QuestStaticClass::GetEventPathName(eventId) : word;
}

}  // namespace

void EventTopScene::Create() {
    setIsLoadingFinish(false);
    CreateUi();
}

void EventTopScene::CreateUi() {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::NoTitle), "", true);
    // Without a running story event a default record stands in, so the type and id below come from
    // that record's defaults.
    eventMaster = AppliEventManager::StoryEvent().value_or(DTO::DTOEventMaster{});
    _eventType = eventMaster.typeId;
    _eventId = eventMaster.id;

    Engine::ObjectRef<EventTopScene> self(this);
    FacadeBundles::Load(
        Engine::Format(TOP_BUNDLE, EventWord(_eventId)),
        [self](const FacadeBundles::Data& data) {
            auto* page = self.Get();
            auto asset = FacadeBundles::Template(data);
            if (!page || !asset) return;
            auto* go = Engine::Instantiate(*asset, page->GetTransform());
            auto* top = go ? go->GetComponent<EventStoryTopPage>() : nullptr;
            // An instance without the expected component is destroyed, so no unusable layout stays
            // under the page.
            if (!top) {
                if (go) Engine::Object::Destroy(go);
                return;
            }
            top->Initialize(
                [self] {
                    if (auto* live = self.Get()) live->setIsLoadingFinish(true);
                },
                AppliEventManager::Instance()->EventPoint());
        },
        // The download layer reports the failure and offers the retry.
        [](const std::string&) {});

    // Closing the popup clears the stored reward, which keeps it from being shown again on the
    // next visit.
    const auto& rewards = AppliEventManager::Instance()->EventLoginReward();
    if (rewards && !rewards->empty())
        AC::ShowReceiveAssetPopup(
            *rewards, "イベントログイン報酬", "報酬を受け取りました",
            static_cast<int>(
                Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT),
            [] { AppliEventManager::Instance()->SetEventLoginReward(std::nullopt); });
}

}  // namespace Page::Event
