/*
 * Registers the templates that the story, story list and memory pages are built from, and installs
 * the step that GallanData runs before a request.
 */
#include "pages/story/RegisterStory.h"

#include "front/AppliAPIManager.h"
#include "pages/story/MemoryTemplate.h"
#include "pages/story/StoryListTemplate.h"
#include "pages/story/StoryTemplate.h"
#include "ui/gallan/GallanData.h"
#include "ui/story/LoveStoryPopupTemplate.h"
#include "ui/story/StoryListTemplates.h"

namespace Page {

void RegisterStory() {
    Story::RegisterStoryTemplates();
    StoryList::RegisterStoryListTemplates();
    MemoryTopScene::RegisterMemoryTemplates();
    Components::StoryListItem::RegisterStoryListTemplates();
    Components::RegisterLoveStoryPopupTemplate();
    // The lambda captures nothing, so it depends on no page being alive when it runs.
    Gallan::GallanData::BeforeRequest().Install([] { AppliAPIManager::PreSettingCreateRequest(); }).Release();
}

}  // namespace Page
