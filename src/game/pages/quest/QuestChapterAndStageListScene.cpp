/*
 * Runs one page that shows either the chapters of a quest type or the stages of a chosen chapter.
 * Create prepares the stage list and the music, then CreateUi wires the tabs, the back buttons and
 * chapter selection, and ShowInitialView picks the first list from the scene param.
 * ShowChapterList and ShowStageList switch between the two afterwards and record the result in
 * _currentListType and _currentQuestType, which the back handling and the repeat checks read.
 * Deferred callbacks hold an ObjectRef and look the page up again before touching it.
 */
#include "pages/quest/QuestChapterAndStageListScene.h"

#include <utility>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "front/QuestStaticClass.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/quest/QuestChapterList.h"
#include "pages/quest/QuestSound.h"
#include "pages/quest/QuestStageList.h"
#include "scene/AppliSceneManager.h"
#include "scene/ScreenFitting.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/TabButton.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Quest {

namespace {

using TipsPageType = Zelvin::Game::EnumList::TipsPageType;
using EventType = AppliEventManager::EventType;
using TermType = AppliEventManager::TermType;

constexpr const char* TITLE = "練習";
constexpr const char* STORY_SAVED = "ストーリーは思い出に保存されました";
constexpr const char* DAILY_LOCK_TITLE = "解放条件";
constexpr const char* DAILY_LOCK_TEXT = "日替わり練習はユーザーランク5で解放します";

// Birthday events share the event tab and the event checks, so both types count as events here.
bool IsEvent(Zelvin::Game::EnumList::QuestType type) {
    using T = Zelvin::Game::EnumList::QuestType;
    return type == T::EVENT || type == T::BIRTHDAY_EVENT;
}

bool AnyEventBeforeEnd() {
    return !AppliEventManager::GetEventMaster(EventType::ALL, TermType::BEFORE_END, 0).empty();
}

// With no user loaded this is false, so the daily tab is not treated as locked.
bool LimitedUser() {
    return LocalData::User && LocalData::User->IsLimitationContent();
}

// The header is reached through a callback, so tips is captured by value and stays valid whenever
// that runs.
void SetTitle(int tips) {
    Bars::WhenHeaderReady([tips](Components::Header& header) { header.SetTitle(TITLE, tips); });
}

}  // namespace

void QuestChapterAndStageListScene::Create(std::shared_ptr<SceneChangeParam::QuestParam> param) {
    // Until CreateUi's last callback sets this to true, OnNativeBackButton ignores presses.
    setIsLoadingFinish(false);
    if (param) _isBackToEventTop = param->isBackToEventTop;
    Engine::ObjectRef<QuestChapterAndStageListScene> self(this);
    Preparation([self, param] {
        if (auto* page = self.Get()) page->CreateUi(param);
    });
}

// The stage list is initialized before the callback is handed on, so it is ready when CreateUi may
// open it directly through ShowInitialView.
void QuestChapterAndStageListScene::Preparation(std::function<void()> callback) {
    if (_questStageList) _questStageList->Initialize();
    PlayOutgameBgm(std::move(callback));
}

void QuestChapterAndStageListScene::CreateUi(std::shared_ptr<SceneChangeParam::QuestParam> param) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    SetTitle(static_cast<int>(TipsPageType::QuestChapterList));
    for (auto* tab : {_mainQuestButton.Get(), _dailyQuestButton.Get(), _eventQuestButton.Get()})
        if (tab && tab->Badge()) tab->Badge()->GetGameObject()->SetActive(false);
    Engine::ObjectRef<QuestChapterAndStageListScene> self(this);
    // The chapter list raises this event only after its own unlock and open checks, so the page
    // can go straight to the stages.
    if (_questChapterList)
        _questChapterList->OnSelectChapterItemEvent.AddListener([self](const Logic::Quest& quest) {
            if (auto* page = self.Get()) page->OnSelectChapterItem(quest);
        });
    const std::pair<Components::TabButton*, QuestType> tabs[] = {{_mainQuestButton.Get(), QuestType::MAIN},
                                                                 {_dailyQuestButton.Get(), QuestType::DAILY},
                                                                 {_eventQuestButton.Get(), QuestType::EVENT}};
    // Each listener keeps its own copy of the type, since the loop variables are gone by the time
    // a tab is tapped.
    for (const auto& [tab, type] : tabs)
        if (tab && tab->Button())
            tab->Button()->onClick.AddListener([self, which = type] {
                if (auto* page = self.Get()) page->ShowChapterList(which);
            });
    Bars::WhenFooterReady([self](Footer& footer) {
        footer.backButtonAction = [self] {
            if (auto* page = self.Get()) page->OnClickFooterBackButton();
        };
    });
    // The native button gets its own handler rather than the footer's, because it must first offer
    // the press to open popups.
    if (auto* scenes = AppliSceneManager::Instance())
        scenes->onNativeBackButton = [self] {
            if (auto* page = self.Get()) page->OnNativeBackButton();
        };
    // This callback runs once the first list has been requested. On the stage path the background
    // may still be loading then, as ShowStageList loads it separately.
    ShowInitialView(param, [self, param] {
        auto* page = self.Get();
        if (!page) return;
        if (param && param->showStorySaveMessage) AC::SimpleMessage(STORY_SAVED);
        if (page->_dailyLock) page->_dailyLock->SetActive(LimitedUser());
        // The event tab has three states: hidden when no event is left before its end, locked when
        // one exists but the user cannot take part, and open otherwise.
        if (AnyEventBeforeEnd()) {
            if (page->_eventLock) page->_eventLock->SetActive(!AppliEventManager::IsEventParticipation());
        } else if (page->_eventQuestButton) {
            page->_eventQuestButton->GetGameObject()->SetActive(false);
        }
        page->setIsLoadingFinish(true);
    });
}

// Chooses the first list. No param, or a type of NONE, gives the main chapters; a positive
// chapterId opens that chapter's stages; otherwise the chapters of the requested type appear. For
// example, DAILY with chapterId 0 shows the daily chapters, and DAILY with chapterId 7 shows the
// stages of chapter 7.
void QuestChapterAndStageListScene::ShowInitialView(
    const std::shared_ptr<SceneChangeParam::QuestParam>& param, std::function<void()> callback) {
    QuestType type = QuestType::MAIN;
    if (param && param->questType != QuestType::NONE) {
        Logic::Quest chapter;
        chapter.chapterId = param->chapterId;
        chapter.questType = static_cast<QuestType>(param->questType);
        chapter.eventId = param->eventId;
        // An event request that outlives the last event falls back to the main chapters, even when
        // it names a chapter.
        if (IsEvent(chapter.questType) && !AnyEventBeforeEnd()) {
            type = QuestType::MAIN;
        } else if (chapter.chapterId > 0) {
            Engine::ObjectRef<QuestChapterAndStageListScene> self(this);
            QuestStaticClass::GetQuestHistory(chapter, [self, chapter, callback = std::move(callback)] {
                if (auto* page = self.Get()) page->ShowStageList(chapter.questType, chapter);
                if (callback) callback();
            });
            // The callback has been moved into the history request above, so this path must not
            // reach the shared ending below.
            return;
        } else {
            type = chapter.questType;
        }
    }
    ShowChapterList(type);
    if (callback) callback();
}

// A null sprite leaves the current background in place. Scaling uses the sprite's own pixel size,
// so it follows each image change.
void QuestChapterAndStageListScene::ShowBackground(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!_backgroundImage || !sprite) return;
    _backgroundImage->SetSprite(sprite);
    if (_backgroundScaler)
        _backgroundScaler->Scaling(static_cast<int>(sprite->Rect().width),
                                   static_cast<int>(sprite->Rect().height));
}

void QuestChapterAndStageListScene::SelectTabs(QuestType questType) {
    if (_mainQuestButton) _mainQuestButton->SetIsSelected(questType == QuestType::MAIN);
    if (_dailyQuestButton) _dailyQuestButton->SetIsSelected(questType == QuestType::DAILY);
    if (_eventQuestButton) _eventQuestButton->SetIsSelected(IsEvent(questType));
}

// Switches to the chapters of a type. The repeat check and both refusals come before any state is
// written, so a refused tab leaves the current list, its type and the selected tab as they were.
void QuestChapterAndStageListScene::ShowChapterList(QuestType questType) {
    if (_currentListType == ListType::CHAPTER_LIST && _currentQuestType == questType) return;
    if (questType == QuestType::DAILY && LimitedUser()) {
        PageKit::PopupLayout layout;
        // Auto close is turned off for this notice, which is given an OK button.
        layout.allowAutoClose = false;
        layout.ok = PageKit::Ok();
        PageKit::OpenText(DAILY_LOCK_TITLE, DAILY_LOCK_TEXT, layout);
        return;
    }
    if (IsEvent(questType) && !AppliEventManager::IsEventParticipation()) {
        AppliEventManager::ShowLimitPopup();
        return;
    }
    // State is recorded before the views change, so a second tap on the same tab returns at the
    // top instead of replaying the animation.
    _currentListType = ListType::CHAPTER_LIST;
    _currentQuestType = questType;
    ShowBackground(_backgroundDefaultSprite);
    SelectTabs(questType);
    if (_questChapterList) _questChapterList->GetGameObject()->SetActive(true);
    if (_questStageList) _questStageList->GetGameObject()->SetActive(false);
    if (_questChapterList) {
        // Data goes in before the animation starts, because the animation first brings the layout
        // of the loaded cells up to date.
        _questChapterList->SetData(questType);
        _questChapterList->PlayStartAnimation();
    }
    if (questType == QuestType::MAIN) {
        SetTitle(static_cast<int>(TipsPageType::QuestChapterList));
    } else if (questType == QuestType::DAILY) {
        AC::ShowTipsPopup(TipsPageType::DailyQuest, true, {});
        SetTitle(static_cast<int>(TipsPageType::DailyQuest));
    } else {
        SetTitle(static_cast<int>(TipsPageType::None));
    }
}

// The quest is copied into the callback, since the reference passed in may not outlive the history
// request.
void QuestChapterAndStageListScene::OnSelectChapterItem(const Logic::Quest& quest) {
    Engine::ObjectRef<QuestChapterAndStageListScene> self(this);
    QuestStaticClass::GetQuestHistory(quest, [self, quest] {
        if (auto* page = self.Get()) page->ShowStageList(quest.questType, quest);
    });
}

// Records the new state at once but changes the views only when the background load answers. Until
// then the chapter list stays visible while _currentListType already says STAGE_LIST, so a
// repeated call for the same type returns early.
void QuestChapterAndStageListScene::ShowStageList(QuestType questType, const Logic::Quest& quest) {
    if (_currentListType == ListType::STAGE_LIST && _currentQuestType == questType) return;
    _currentQuestType = questType;
    _currentListType = ListType::STAGE_LIST;
    Engine::ObjectRef<QuestChapterAndStageListScene> self(this);
    auto show = [self, questType, quest](const std::shared_ptr<Engine::Sprite>& sprite) {
        auto* page = self.Get();
        if (!page) return;
        page->ShowBackground(sprite);
        page->SelectTabs(questType);
        if (page->_questChapterList) page->_questChapterList->GetGameObject()->SetActive(false);
        if (auto* list = page->_questStageList.Get()) {
            list->GetGameObject()->SetActive(true);
            list->SetData(quest);
            list->PlayStartAnimation();
        }
    };
    // Success and failure both end in show. A failed load passes null, which keeps the old
    // background but still opens the stage list.
    FacadeBundles::Load(
        QuestStaticClass::GetBackgroundImageName(quest),
        [show](const FacadeBundles::Data& data) { show(FacadeBundles::FirstSprite(data)); },
        [show](const std::string&) { show(nullptr); });
}

// From the stages, back normally returns to the chapters of the same type. When the param set
// isBackToEventTop, or when the chapters are already showing, it leaves the page through the scene
// history.
void QuestChapterAndStageListScene::OnClickFooterBackButton() {
    if (_currentListType == ListType::STAGE_LIST && !_isBackToEventTop) {
        ShowChapterList(_currentQuestType);
        return;
    }
    if (auto* scenes = AppliSceneManager::Instance()) scenes->HistoryPopBackScene();
}

// One press does one thing: an open popup takes it first, then a tabbed popup, and only if neither
// handles it does the page go back.
void QuestChapterAndStageListScene::OnNativeBackButton() {
    if (!isLoadingFinish()) return;
    if (Popup::OnNativeBackButton()) return;
    if (PopupTab::OnNativeBackButton()) return;
    OnClickFooterBackButton();
}

// CreateUi put this page's handler on the scene manager, so the native back button is reset once
// the page has animated out.
void QuestChapterAndStageListScene::OnOutAnimationFinish(
    const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ResetNativeBackButton();
}

}  // namespace Page::Quest
