/*
 * Runs the story map of an event: it loads the map, marks each episode as open or closed, and lets
 * the player open or play episodes. Create starts a chain in which the map bundle loads first,
 * then the player's progress is requested, and its answer sets up the icons. A tap on an open icon
 * plays the story; a tap on a closed one leads through a confirmation to an open request.
 * `eventMemory` holds the opened episodes that these steps consult, and it is updated from the
 * answers. Handlers hold the page through an ObjectRef and check it, since it may be gone when an
 * answer arrives.
 */
#include "pages/event/EventStoryMapScene.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "front/QuestStaticClass.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "net/api/messages/EventProgress.h"
#include "net/api/messages/EventStoryOpenStoryRequest.h"
#include "net/api/messages/StoryView.h"
#include "pages/event/EventRequests.h"
#include "pages/event/EventStoryMapIcon.h"
#include "pages/event/EventStoryOpenStoryConfirmPopup.h"
#include "pages/event/EventStoryTopPage.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/FacadeBundles.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Event {
namespace {

using Zelvin::Game::MasterDataAccessor;
// The placeholder takes the event's path name, so each event has its own map bundle.
constexpr const char* MAP_BUNDLE = "partial/page/event/{0}/storymap/map";
constexpr const char* TITLE = "確認";
constexpr int STORY_TYPE_EVENT = 5;

// The small popup with a single OK, shared by the result and error messages.
PageKit::PopupLayout SmallOk() {
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::S;
    layout.ok = PageKit::Ok();
    return layout;
}

}  // namespace

void EventStoryMapScene::Create(std::shared_ptr<SceneChangeParam::EventStoryParam> param) {
    setIsLoadingFinish(false);
    // An explicit event wins; a missing parameter or id 0 falls back to the current story event,
    // and to 0 if there is none.
    if (param && param->eventId != 0) {
        eventId = param->eventId;
    } else {
        const auto event = AppliEventManager::StoryEvent();
        eventId = event ? event->id : 0;
    }
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::HomeTitle), "イベントストーリー", true);
    CreateEpisodeObject();
    UpdateTicketNum();
    using Names = Zelvin::Game::Sound::CueSheetNames;
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith({Names::OUTGAME}, {});
}

// Loads the map, places it in the scroll view, then asks for the progress. The icons are set up in
// the last step, because whether they are open is known only from that answer.
void EventStoryMapScene::CreateEpisodeObject() {
    Engine::ObjectRef<EventStoryMapScene> self(this);
    FacadeBundles::Load(
        Engine::Format(MAP_BUNDLE, QuestStaticClass::GetEventPathName(eventId)),
        [self](const FacadeBundles::Data& data) {
            auto* page = self.Get();
            auto asset = FacadeBundles::Template(data);
            auto* scroll = page ? page->episodeScroll.Get() : nullptr;
            // The page, the asset and the scroll content are all needed from here on; without any
            // one of them no progress is requested.
            if (!page || !asset || !scroll || !scroll->content) return;
            auto* map = Engine::Instantiate(*asset, scroll->content.Get());
            if (!map) return;
            page->_map = map;
            // The content takes on the map's size, so that the scroll range covers the whole map.
            if (auto* rect = map->GetTransform()->AsRect()) scroll->content->SetSizeDelta(rect->SizeDelta());
            Page::Event::Send<API::Memory::EventProgress>(
                API::Memory::EventProgressPost{page->eventId},
                [self](const API::Memory::MemoryGetResponse& response) {
                    auto* live = self.Get();
                    // The answer is of use only while both the page and its map still exist.
                    auto* mapObject = live ? live->_map.Get() : nullptr;
                    if (!mapObject) return;
                    // Emptied first, so an answer without event memory leaves no rows from before.
                    live->eventMemory = {};
                    if (response.User && response.User->Event && response.User->Event->Memory)
                        live->eventMemory = *response.User->Event->Memory;
                    const auto& episodes = MasterDataAccessor::storyEventMaster->All(live->eventId);
                    const auto next = live->GetNextStoryIds(episodes);
                    // Of the episodes that could be opened next, the one with the smallest id gets
                    // the new mark: if 12 and 13 both follow the open 11, it goes to 12. The empty
                    // case is tested first because there would be no element to read.
                    const int newest = next.empty() ? 0 : *std::min_element(next.begin(), next.end());
                    // Passing true includes icons on inactive objects.
                    const auto icons = mapObject->GetComponentsInChildren<EventStoryMapIcon>(true);
                    for (const auto& episode : episodes) {
                        const auto found = std::find_if(
                            icons.begin(), icons.end(),
                            [&](const EventStoryMapIcon* icon) { return icon->MasterId() == episode.id; });
                        // An episode without an icon on this map is skipped.
                        if (found == icons.end()) continue;
                        const bool open = live->OpenRow(episode.id) != nullptr;
                        // The handler keeps its own copy of the episode and a reference to the
                        // icon, which SendOpen later uses to show it as open.
                        Engine::ObjectRef<EventStoryMapIcon> iconRef(*found);
                        (*found)->Initialize(live->eventId, episode, open, !open && episode.id == newest,
                                             [self, episode, iconRef](bool isOpen) {
                                                 if (auto* p = self.Get())
                                                     p->OnIconClick(episode, iconRef, isOpen);
                                             });
                    }
                    // Loading counts as finished only now, with the icons in their final state.
                    live->setIsLoadingFinish(true);
                });
        },
        [](const std::string&) {});
}

// Finds the player's row for an episode; having a row is what makes it open. Null means closed, or
// no progress at all. The pointer belongs to `eventMemory`, so it should not be kept across a
// reload of it.
const ::User::EventStory* EventStoryMapScene::OpenRow(int masterId) const {
    if (!eventMemory.Story) return nullptr;
    for (const auto& row : *eventMemory.Story)
        if (row && row->masterId == masterId) return row.get();
    return nullptr;
}

// Collects the closed episodes whose predecessor is open. With 11 open and 12 and 13 following in
// a chain, the result is 12 alone, as 13 still waits for 12.
std::vector<int> EventStoryMapScene::GetNextStoryIds(
    const std::vector<DTO::DTOStoryEventMaster>& episodes) const {
    std::vector<int> ids;
    for (const auto& episode : episodes)
        if (!OpenRow(episode.id) && OpenRow(episode.previousId)) ids.push_back(episode.id);
    return ids;
}

// Keeps the count in `ticketNum` as well as on screen, because OpenConfirm compares it with the
// price.
void EventStoryMapScene::UpdateTicketNum() {
    ticketNum = EventStoryTopPage::TicketCount(eventId);
    if (auto* text = ticketNumber.Get()) text->SetText(std::to_string(ticketNum));
}

void EventStoryMapScene::OnIconClick(const DTO::DTOStoryEventMaster& episode,
                                     Engine::ObjectRef<EventStoryMapIcon> icon, bool isOpen) {
    if (isOpen) {
        PlayStory(episode);
        return;
    }
    // A closed episode needs its predecessor first opened and then viewed; each case has its own
    // message. A row without a viewing time, or with an empty one, counts as not viewed.
    const auto* previous = OpenRow(episode.previousId);
    if (!previous) {
        OpenError("直前のストーリーを解放してください");
    } else if (!previous->viewedAt || previous->viewedAt->empty()) {
        OpenError("直前のストーリーを再生してください");
    } else if (auto* live = icon.Get()) {
        OpenConfirm(episode, *live);
    }
}

// Shows a copy of the confirmation template with the episode's name, the tickets held and the
// price. OK is offered only if the tickets suffice.
void EventStoryMapScene::OpenConfirm(const DTO::DTOStoryEventMaster& episode, EventStoryMapIcon& icon) {
    auto* source = confirmTemplate.Get();
    if (!source) return;
    auto* body = Engine::Instantiate(source->GetGameObject());
    auto* confirm = body ? body->GetComponent<EventStoryOpenStoryConfirmPopup>() : nullptr;
    if (!confirm) return;
    // Centred in the popup's body area, whatever its place on the page.
    if (auto* rect = body->GetTransform()->AsRect()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    // A copy of an inactive template is inactive too, so it is switched on here.
    body->SetActive(true);
    confirm->Create(episode.name, ticketNum, episode.conditionValue);
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::Cancel();
    // The OK handler is built before the popup exists. This shared holder is filled once the popup
    // is open, and the handler reads it at the click.
    auto popupRef = std::make_shared<Engine::ObjectRef<Engine::GameObject>>();
    // Equality is enough: 3 tickets pay a price of 3, while with 2 the popup has just Cancel.
    if (ticketNum >= episode.conditionValue) {
        Engine::ObjectRef<EventStoryMapScene> self(this);
        Engine::ObjectRef<EventStoryMapIcon> iconRef(&icon);
        PageKit::PopupButton ok = PageKit::Ok([self, episode, iconRef, popupRef] {
            if (auto* page = self.Get()) page->SendOpen(episode, iconRef, *popupRef);
        });
        // The popup stays until the answer: it closes once the episode is open.
        ok.keepOpen = true;
        layout.ok = std::move(ok);
    }
    if (auto* popup = PageKit::OpenBody(TITLE, body, std::move(layout))) *popupRef = popup->GetGameObject();
}

void EventStoryMapScene::SendOpen(const DTO::DTOStoryEventMaster& episode,
                                  Engine::ObjectRef<EventStoryMapIcon> icon,
                                  Engine::ObjectRef<Engine::GameObject> popup) {
    // A second OK while the first is answered sends nothing.
    if (_opening) return;
    // Set before the request goes out, so a further tap is turned away by the test above until the
    // answer clears it.
    _opening = true;
    Engine::ObjectRef<EventStoryMapScene> self(this);
    Page::Event::Send<API::Event::EventStoryOpenStoryRequest>(
        API::Event::EventStoryOpenStoryPost{eventId, episode.id},
        [self, episode, icon, popup](const API::Event::EventStoryOpenStoryResponse& response) {
            auto* page = self.Get();
            if (!page) return;
            page->_opening = false;
            // The user data is updated before UpdateTicketNum runs below, so that the count is
            // taken after the answer is in.
            if (LocalData::User) LocalData::User->UpdateValue(response.User);
            const auto& user = response.User;
            if (user && user->Event && user->Event->Memory && user->Event->Memory->Story) {
                // A player with no opened episodes may have no list yet, so it is created before
                // rows are added.
                if (!page->eventMemory.Story) page->eventMemory.Story.emplace();
                // Adds the rows not yet held and leaves existing ones alone, so no episode is
                // entered twice. The new row also lets OnIconClick accept this episode as the
                // predecessor of the next.
                for (const auto& row : *user->Event->Memory->Story)
                    if (row && !page->OpenRow(row->masterId)) page->eventMemory.Story->push_back(row);
            }
            // Only this icon is switched; the map is not built again.
            if (auto* live = icon.Get()) live->SetEpisodeOpenDisplay();
            page->UpdateTicketNum();
            page->OpenResult(episode);
            // The confirmation was kept open past OK, so it has to be closed here. It may already
            // be gone, hence the check.
            if (auto* go = popup.Get())
                if (auto* confirm = go->GetComponent<Popup>()) confirm->Close();
        });
}

void EventStoryMapScene::OpenResult(const DTO::DTOStoryEventMaster& episode) {
    (void)PageKit::OpenText(TITLE, Engine::Format("「{0}」を解放しました", episode.name), SmallOk());
}

void EventStoryMapScene::OpenError(const std::string& message) {
    (void)PageKit::OpenText(TITLE, message, SmallOk());
}

// Reports the viewing to the server and changes to the story scene once the answer has come.
void EventStoryMapScene::PlayStory(const DTO::DTOStoryEventMaster& episode) {
    Engine::ObjectRef<EventStoryMapScene> self(this);
    // Copied so that the handler uses the event this request was made for.
    const int id = eventId;
    Page::Event::Send<API::Memory::StoryView>(
        API::Memory::StoryPost{episode.id, STORY_TYPE_EVENT},
        [self, id, episode](const API::Memory::StoryResponse& response) {
            // The user data is updated even if the page is gone by now; only the scene change
            // depends on the page.
            if (LocalData::User) LocalData::User->UpdateValue(response.User);
            if (!self) return;
            auto param = std::make_shared<SceneChangeParam::StoryParam>();
            param->type = SceneChangeParam::StoryParam::Type::EVENT;
            param->storyId = episode.id;
            // Tells the story scene that it was entered from the map; the event id goes along with
            // it.
            param->fromScene = SceneChangeParam::StoryParam::FromScene::EVENT_STORY_MAP;
            param->alreadyRead = false;
            param->eventId = id;
            if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene("story", param);
        });
}

}  // namespace Page::Event
