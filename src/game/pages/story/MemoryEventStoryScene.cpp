/*
 * Builds the page that lists the started events of one category and opens the one tapped. Create
 * hands the category to CreateUi, which sets the title, hooks up the strip, collects the matching
 * events and shows either banners or a no-data message. Taps come back through the strip's event
 * to OnSelectItem, which picks the target page by event type.
 */
#include "pages/story/MemoryEventStoryScene.h"

#include <vector>

#include "Core/GameObject.h"
#include "Text/Strings.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/EventTypeMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "net/api/GameDateTime.h"
#include "pages/story/MemoryEventStoryList.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/StoryListParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::MemoryTopScene {

namespace {
using Zelvin::Game::MasterDataAccessor;
}

void MemoryEventStoryScene::Create(std::shared_ptr<Param> param) {
    // Lowered before the build and raised again as CreateUi's last step, so the page counts as
    // loaded once its rows and message are set.
    setIsLoadingFinish(false);
    // A null param falls back to a default one instead of failing.
    CreateUi(param ? *param : Param{});
}

void MemoryEventStoryScene::OnDestroy() {
    if (_memoryEventStoryList) _memoryEventStoryList->OnSelectItemEvent.RemoveAllListeners();
}

void MemoryEventStoryScene::CreateUi(const Param& param) {
    // Any category other than STORY gets the campaign title, while the filter below still uses the
    // exact number.
    const bool story = param.eventCategory == static_cast<int>(Zelvin::Game::EnumList::EventCategory::STORY);
    const char* title = story ? EVENT_TITLE : CAMPAIGN_TITLE;
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), title, true);

    if (_memoryEventStoryList) {
        Engine::ObjectRef<MemoryEventStoryScene> self(this);
        _memoryEventStoryList->OnSelectItemEvent.AddListener([self](const DTO::DTOEventMaster& event) {
            if (auto* page = self.Get()) page->OnSelectItem(event);
        });
        // The template leaves the strip inactive, so it is shown here, before it receives its
        // rows.
        _memoryEventStoryList->GetGameObject()->SetActive(true);
    }

    // Started strictly before now; ended events stay.
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    std::vector<DTO::DTOEventMaster> shown;
    for (const auto& type : MasterDataAccessor::eventType->All()) {
        // Events carry a type but no category here, so the match goes through the type table. The
        // result is therefore grouped by type: all events of the first matching type come before
        // those of the next.
        if (type.category != param.eventCategory) continue;
        for (const auto& event : MasterDataAccessor::eventMaster->All()) {
            if (event.typeId != type.id) continue;
            // An event whose start time can't be parsed is left out, as is one starting exactly
            // now.
            const auto startAt = Engine::DateTime::TryParse(event.startAt);
            if (startAt && *startAt < now) shown.push_back(event);
        }
    }
    // Read before the move below, after which the vector's contents can't be relied on.
    const bool empty = shown.empty();
    if (_memoryEventStoryList) _memoryEventStoryList->SetData(std::move(shown));
    if (_noDataMessage) _noDataMessage->SetActive(empty);
    if (_noDataMessageText)
        _noDataMessageText->SetText(Engine::Strings::Replace(NO_DATA_FORMAT, "{0}", title));
    setIsLoadingFinish(true);
}

void MemoryEventStoryScene::OnSelectItem(const DTO::DTOEventMaster& event) {
    // The event's own type decides, not the page's category. A campaign event's id doubles as the
    // initial chapter id of the story list, and a type other than these two opens nothing.
    if (event.typeId == CAMPAIGN_EVENT_TYPE) {
        auto param = std::make_shared<SceneChangeParam::StoryListParam>();
        param->storyListType = SceneChangeParam::StoryListParam::StoryListTypes::CAMPAIGN_STORY;
        param->initialChapterId = event.id;
        PageKit::Go("story_list", param);
    } else if (event.typeId == STORY_EVENT_TYPE) {
        auto param = std::make_shared<SceneChangeParam::EventStoryParam>();
        param->eventId = event.id;
        if (auto* scenes = AppliSceneManager::Instance())
            scenes->ChangePrefabScene("event/story/storymap", param);
    }
}

}  // namespace Page::MemoryTopScene
