/*
 * Fills the quest top page: the titled bars, the doors to the lessons, the rehearsal and the story
 * event, the concierge panel and the music. Create clears the loading flag and gives Initialize a
 * callback that sets it, so the page counts as loaded once SetConcierge has reported back. A page
 * that holds this one inside can call Initialize directly with its own callback. The event door's
 * lock is worked out once, in Initialize, while participation is asked again at the tap.
 */
#include "pages/quest/QuestTopScene.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "masterdata/accessors/CharaConciergeQuestMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/quest/QuestSound.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Quest {

namespace {

using Zelvin::Game::MasterDataAccessor;
constexpr const char* TITLE = "王子教育 一覧";

// A story event between its start and its end, both included.
bool StoryEventRunning() {
    // One reading of the clock serves the whole loop, so the rows are all compared with the same
    // moment.
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    for (const auto& event : AppliEventManager::GetEventMaster(AppliEventManager::EventType::STORY,
                                                               AppliEventManager::TermType::NONE, 0)) {
        const auto startAt = Engine::DateTime::TryParse(event.startAt);
        const auto endAt = Engine::DateTime::TryParse(event.endAt);
        // An event whose start or end did not parse does not count as running. With an end of
        // 12:00:00, a clock at exactly 12:00:00 still passes.
        if (startAt && endAt && *startAt <= now && now <= *endAt) return true;
    }
    return false;
}

}  // namespace

void QuestTopScene::Create(std::shared_ptr<SceneChangeParam::QuestParam>) {
    // This has to come before Initialize: without a concierge view the callback runs inside that
    // call, and clearing the flag afterwards would leave the page loading.
    setIsLoadingFinish(false);
    Engine::ObjectRef<QuestTopScene> self(this);
    Initialize([self] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    });
}

void QuestTopScene::Initialize(std::function<void()> callback) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    PageKit::Bind(_lessonButton.Get(), *this, &QuestTopScene::OnClickLesson);
    PageKit::Bind(_rehearsalButton.Get(), *this, &QuestTopScene::OnClickRehearsal);
    PageKit::Bind(_eventButton.Get(), *this, &QuestTopScene::OnClickEvent);
    const bool running = StoryEventRunning();
    if (!running && _eventButton) _eventButton->SetEnable(false);
    if (_eventLockObject) _eventLockObject->SetActive(!running);
    SetConcierge(std::move(callback));
    PlayOutgameBgm();
}

void QuestTopScene::SetConcierge(std::function<void()> callback) {
    const int charaId = LocalData::User ? LocalData::User->nominateCharaId : 0;
    const auto row =
        DTO::DTOCharaConciergeQuest::ForChara(MasterDataAccessor::charaConciergeQuest->All(), charaId);
    Components::CharacterConciergeView* view = nullptr;
    if (_characterConciergeTemplate && _characterConciergeArea) {
        auto* made =
            Engine::Instantiate(_characterConciergeTemplate->GetGameObject(), _characterConciergeArea.Get());
        if (made) {
            made->SetActive(true);
            view = made->GetComponent<Components::CharacterConciergeView>();
        }
    }
    if (!view) {
        // No view means no picture to wait for, so the callback runs at once; returning without it
        // would keep the caller waiting.
        if (callback) callback();
        return;
    }
    // Name and picture both follow the row's character rather than the user's id, so they agree
    // with the row's line whichever row was chosen.
    const std::string name = MasterDataAccessor::chara->Find(row.charaId).name;
    const std::string image = AC::GetMemberStoryImageName(row.charaId, row.imageId, row.expression);
    // A picture that fails still finishes the page: it would stay behind the loading mask.
    view->SetData(name, row.serif, image, callback, callback);
}

void QuestTopScene::OnClickLesson() {
    if (auto* scenes = AppliSceneManager::Instance())
        scenes->ChangePrefabSceneHistory("quest/chapter_and_stage_list");
}

void QuestTopScene::OnClickRehearsal() {
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabSceneHistory("rehearsal/list");
}

void QuestTopScene::OnClickEvent() {
    if (AppliEventManager::IsEventParticipation()) {
        AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::TOP, nullptr);
    } else {
        AppliEventManager::ShowLimitPopup();
    }
}

}  // namespace Page::Quest
