/*
 * Runs the memory top page: shows a line from the user's nominated character and sends four
 * buttons to their pages. Create sets the header, places the concierge view, binds the buttons and
 * starts the music, and OnDestroy removes the button listeners again. The event and campaign
 * buttons open the same page and differ only in the category they pass.
 */
#include "pages/story/MemoryTopScene.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "masterdata/accessors/CharaConciergeMemoryMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "scene/params/GallanParam.h"
#include "scene/params/MemoryStoryParam.h"
#include "scene/params/StoryListParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::MemoryTopScene {

namespace {

using Zelvin::Game::MasterDataAccessor;
using Category = Zelvin::Game::EnumList::EventCategory;

// The category travels as a plain int, which MemoryEventStoryScene compares with each event type's
// category and uses to choose its title.
std::shared_ptr<SceneChangeParam::MemoryStoryParam> ForCategory(Category category) {
    auto param = std::make_shared<SceneChangeParam::MemoryStoryParam>();
    param->eventCategory = static_cast<int>(category);
    return param;
}

// Skips a button that is unset or already gone, so OnDestroy doesn't depend on the order in which
// the page's objects go away.
void Unbind(const Engine::ObjectRef<ButtonBase>& button) {
    if (button) button->onClick.RemoveAllListeners();
}

}  // namespace

void MemoryTopScene::Create() {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    SetConcierge();
    // The character area takes the tap so nothing under it does; it leads nowhere.
    PageKit::Bind(_gallanMemoryButton.Get(), *this, &MemoryTopScene::OnClickGallanMemory);
    PageKit::Bind(_mainStoryButton.Get(), *this, &MemoryTopScene::OnClickMainStory);
    PageKit::Bind(_eventStoryButton.Get(), *this, &MemoryTopScene::OnClickEventStory);
    PageKit::Bind(_campaignStoryButton.Get(), *this, &MemoryTopScene::OnClickCampaignStory);
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith({Zelvin::Game::Sound::CueSheetNames::OUTGAME}, {});
}

void MemoryTopScene::OnDestroy() {
    Unbind(_characterClickable);
    Unbind(_gallanMemoryButton);
    Unbind(_mainStoryButton);
    Unbind(_eventStoryButton);
    Unbind(_campaignStoryButton);
}

// Clones the concierge pattern into its area and fills it with the character's row. Each call adds
// another clone and removes none; Create calls it once.
void MemoryTopScene::SetConcierge() {
    // Without a user the id is 0, the same value that marks a missing row below.
    const int charaId = LocalData::User ? LocalData::User->nominateCharaId : 0;
    const auto row =
        DTO::DTOCharaConciergeMemory::ForChara(MasterDataAccessor::charaConciergeMemory->All(), charaId);
    // A page lacking the pattern or the area just goes without a concierge; Create carries on with
    // the buttons.
    if (!_characterConciergePrefab || !_characterConciergeArea) return;
    auto* made =
        Engine::Instantiate(_characterConciergePrefab->GetGameObject(), _characterConciergeArea.Get());
    if (!made) return;
    // The pattern is inactive, so its clone must be switched on.
    made->SetActive(true);
    auto* view = made->GetComponent<Components::CharacterConciergeView>();
    if (!view) return;
    // A row with charaId 0 counts as no row, so the character table isn't searched for id 0 and
    // the name stays empty.
    const std::string name =
        row.charaId == 0 ? std::string() : MasterDataAccessor::chara->Find(row.charaId).name;
    // Without a row the view stays empty, picture included.
    const std::string image = row.charaId == 0
                                  ? std::string()
                                  : AC::GetMemberStoryImageName(row.charaId, row.imageId, row.expression);
    view->SetData(name, row.serif, image, {});
}

void MemoryTopScene::OnClickGallanMemory() {
    PageKit::Go("gallan_list", std::make_shared<SceneChangeParam::GallanParam>());
}

// Sets only the list type, leaving the initial chapter at the param's default, unlike the campaign
// route in MemoryEventStoryScene, which passes an event id.
void MemoryTopScene::OnClickMainStory() {
    auto param = std::make_shared<SceneChangeParam::StoryListParam>();
    param->storyListType = SceneChangeParam::StoryListParam::StoryListTypes::MAIN_STORY;
    PageKit::Go("story_list", param);
}

// Opens the shared event page with the STORY category, so that it lists story events under the
// event title.
void MemoryTopScene::OnClickEventStory() {
    PageKit::Go("memory_top/event_story", ForCategory(Category::STORY));
}

void MemoryTopScene::OnClickCampaignStory() {
    PageKit::Go("memory_top/event_story", ForCategory(Category::CAMPAIGN));
}

}  // namespace Page::MemoryTopScene
