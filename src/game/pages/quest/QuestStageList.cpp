/*
 * Feeds a scroller with the stages of one chapter and decides what a tap on them opens. Initialize
 * prepares the head cell and a hidden stage cell that serves as the scroller's template, so it has
 * to run before SetData fills the list and reloads. SetData also takes a snapshot of the
 * unfinished game, and the taps are judged by it: a stage opens its detail page, resumes the game,
 * or first asks whether to give the old one up. Story stages use their own cell and popup.
 */
#include "pages/quest/QuestStageList.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "Text/Strings.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/BirthdayEventQuestCancelRequest.h"
#include "net/api/messages/DailyQuestCancelRequest.h"
#include "net/api/messages/EventQuestCancelRequest.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "pages/quest/QuestChapterList.h"
#include "pages/quest/QuestChapterListItem.h"
#include "pages/quest/QuestStageListAnimation.h"
#include "pages/quest/QuestStageListStageItem.h"
#include "pages/quest/QuestStageListStoryItem.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/GameParam.h"
#include "scene/params/QuestParam.h"
#include "scene/params/StoryParam.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"

namespace Page::Quest {

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using StageType = Zelvin::Game::EnumList::StageType;

constexpr const char* ABANDON_TITLE = "教育中止確認";
// "{0}" takes the place name of the unfinished stage.
constexpr const char* ABANDON_TEXT =
    "「{0}"
    "」をプレイ中です。新たな教育を開始すると、以前の教育中に獲得したものがなくなってしまいますが、よろしいで"
    "すか？";
constexpr const char* STORY_TITLE = "ストーリー再生";
constexpr const char* STORY_TEXT = "ストーリーを再生しますか？\r\n※再生後、思い出に保存されます";

// The types for which the event id is part of a stage's identity.
bool IsEvent(QuestType type) {
    return type == QuestType::EVENT || type == QuestType::BIRTHDAY_EVENT;
}

// In this list only the cancel buttons pass backKey, so the back key never starts, resumes or
// plays anything.
PopupTypes::ButtonInfo ButtonOf(std::string title, PopupTypes::ButtonImageTypes look,
                                std::function<void()> onClick, bool backKey = false) {
    PopupTypes::ButtonInfo button;
    button.title = std::move(title);
    button.imageType = look;
    button.onClick = std::move(onClick);
    button.isNativeBackButton = backKey;
    return button;
}

// The closer holds a ref, so it can be copied into several buttons and called late: once the popup
// is gone it does nothing.
std::function<void()> Closer(Popup* popup) {
    Engine::ObjectRef<Popup> ref(popup);
    return [ref] {
        if (auto* live = ref.Get()) live->Close();
    };
}

// Automatic closing is off, so each button's own callback has to close the popup. The options are
// set before Open, which shows the popup with them.
void OpenWithButtons(Popup* popup, std::vector<PopupTypes::ButtonInfo> buttons) {
    PopupOptions options;
    options.allowAutoClose = false;
    options.size = PopupTypes::Size::M;
    options.buttonInfoList = std::move(buttons);
    popup->SetOptions(std::move(options));
    popup->Open();
}

void ForgetCancelledGame(const Logic::Stage& cancelled) {
    auto& user = LocalData::User;
    // Saves only when the user really had this stage noted as unfinished; without a user or a
    // match nothing is written.
    if (user && user->ForgetInterruptedStage(cancelled.stageId, cancelled.questType, cancelled.eventId))
        static_cast<void>(LocalData::Save());  // a failed save is logged and raised by the store
}

// Sends the cancel of the unfinished game's quest type, merges and saves; then `done`.
void SendCancel(const Logic::Stage& cancelled, std::function<void()> then) {
    const QuestType type = cancelled.questType;
    const API::QuestCancelPost post{cancelled.eventId};
    // The stage is captured by value, because the answer comes after this function has returned.
    // The game is forgotten before the next step runs, so that step already finds the user without
    // it.
    auto done = [cancelled, then = std::move(then)] {
        ForgetCancelledGame(cancelled);
        if (then) then();
    };
    // The body is the same for each type and only the request differs. The main quest, like any
    // type not named here, takes the default.
    switch (type) {
        case QuestType::DAILY:
            AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<API::DailyQuestCancelRequest>(post),
                                             done);
            break;
        case QuestType::EVENT:
            AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<API::EventQuestCancelRequest>(post),
                                             done);
            break;
        case QuestType::BIRTHDAY_EVENT:
            AppliAPIManager::SendMergingUser(
                AppliAPIManager::Creator<API::BirthdayEventQuestCancelRequest>(post), done);
            break;
        default:
            AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<API::QuestCancelRequest>(post), done);
            break;
    }
}

}  // namespace

void QuestStageList::Initialize() {
    // A second call would clone the cells and add the listener again.
    if (_isInitialized) return;
    _isInitialized = true;
    if (_chapterListItemTemplate && _chapterListItemArea) {
        auto* made =
            Engine::Instantiate(_chapterListItemTemplate->GetGameObject(), _chapterListItemArea.Get());
        if (made) {
            made->SetActive(true);
            _chapterListItem = made->GetComponent<QuestChapterListItem>();
            // This cell is a heading for the chapter already open, so it does not react as a
            // button.
            if (_chapterListItem) _chapterListItem->IsButton(false);
        }
    }
    if (_stageListStageItemTemplate) {
        auto* made = Engine::Instantiate(_stageListStageItemTemplate->GetGameObject(), GetTransform());
        _initializedStageListStageItem = made ? made->GetComponent<QuestStageListStageItem>() : nullptr;
        if (_initializedStageListStageItem) {
            // Initialized once and then hidden: this object is not a row itself, but the template
            // GetCellView hands to the scroller.
            _initializedStageListStageItem->Initialize();
            made->SetActive(false);
        }
    }
    // The listener captures nothing, so it does not depend on the list's lifetime. Cells going out
    // of view are passed over, and story cells fail the cast and are left alone.
    if (_stageListScroller)
        _stageListScroller->cellViewVisibilityChanged.AddListener([](Platform::Scroller::CellView& cell) {
            if (!cell.active) return;
            if (auto* stageCell = dynamic_cast<QuestStageListStageItem*>(&cell))
                stageCell->RestartMissionIconAnimation();
        });
}

void QuestStageList::SetData(const Logic::Quest& quest) {
    const User* user = LocalData::User.get();
    // A copy taken at this moment; a later change in the user reaches the taps only through
    // another SetData.
    _interruptedInfo = user ? user->GetInterruptedStageInfo() : std::nullopt;
    if (_chapterListItem && user) _chapterListItem->SetData(quest, *user, true);
    // Stages() is called on a copy, as the caller's quest is const.
    Logic::Quest chapter = quest;
    std::vector<Logic::Stage> stages = chapter.Stages();
    // Highest stage id first: 101, 103, 102 become 103, 102, 101. Equal ids keep the order they
    // came in.
    std::stable_sort(stages.begin(), stages.end(),
                     [](const auto& a, const auto& b) { return a.stageId > b.stageId; });
    // Only the main quest is thinned out: locked stages go, and so do stories already read. Other
    // types show their whole list.
    if (quest.questType == QuestType::MAIN && user) {
        std::erase_if(stages, [user](Logic::Stage& stage) {
            if (!user->IsUnlockStage(stage.stageId, stage.questType)) return true;
            return stage.Type() == StageType::STORY && user->IsAlreadyReadStory(stage.Master().storyId);
        });
    }
    // The list must be in place before ReloadData, which makes the scroller ask for counts, sizes
    // and cells.
    _stageDataList = std::move(stages);
    if (!_stageListScroller) return;
    _stageListScroller->SetDataSource(this);
    _stageListScroller->ReloadData();
}

void QuestStageList::PlayStartAnimation() {
    // The layout is brought up to date first, so the animation starts from the cells' final
    // places.
    ForceLayout(_stageListScroller.Get());
    if (_animationComponent) _animationComponent->PlayStartAnimation();
}

// Compares master id and quest type, and for event types the event id as well. If stage 12 of
// event 3 is unfinished, stage 12 of event 4 does not match; for other types the event id is
// ignored.
bool QuestStageList::IsInterrupted(const Logic::Stage& stage) const {
    if (!_interruptedInfo) return false;
    Logic::Stage copy = stage;
    if (_interruptedInfo->masterId != copy.Master().id || _interruptedInfo->questType != stage.questType)
        return false;
    return !IsEvent(stage.questType) || _interruptedInfo->eventId == stage.eventId;
}

void QuestStageList::OnClickStageItem(const Logic::Stage& stage) {
    if (_interruptedInfo) {
        // The unfinished stage itself is resumed without a question; any other stage leads to the
        // popup, since starting it would lose the old game.
        if (IsInterrupted(stage)) {
            ResumeStage(stage);
            return;
        }
        // Rebuilt from the snapshot, which gives no chapter here; ResumeStage therefore reads the
        // chapter from the master data.
        Logic::Stage interrupted;
        interrupted.stageId = _interruptedInfo->masterId;
        interrupted.questType = _interruptedInfo->questType;
        interrupted.eventId = _interruptedInfo->eventId;
        CancelInterruptedStageConfirmPopup(std::move(interrupted), stage);
        return;
    }
    OpenDetail(stage);
}

// Also called from the popup once the old game is cancelled, so it does not look at the unfinished
// game again.
void QuestStageList::OpenDetail(const Logic::Stage& stage) {
    auto param = std::make_shared<SceneChangeParam::QuestParam>();
    param->chapterId = stage.chapterId;
    param->stageId = stage.stageId;
    param->questType = stage.questType;
    param->eventId = stage.eventId;
    if (auto* scenes = AppliSceneManager::Instance())
        scenes->ChangePrefabSceneHistory("quest/stage_detail", param);
}

// Goes straight to "game", past the detail page and its checks of team and AP.
void QuestStageList::ResumeStage(const Logic::Stage& stage) {
    Logic::Stage copy = stage;
    auto param = std::make_shared<SceneChangeParam::GameParam>();
    param->chapterId = copy.Master().chapterId;
    param->stageId = stage.stageId;
    // The game goes on with the deck it was started with; 0 is passed when there is no snapshot.
    param->deckNo = _interruptedInfo ? _interruptedInfo->deckNo : 0;
    param->questType = stage.questType;
    param->eventId = stage.eventId;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene("game", param);
}

// The unfinished stage is taken by value, because Master() is called on it and two buttons keep a
// copy.
void QuestStageList::CancelInterruptedStageConfirmPopup(Logic::Stage interruptedStage,
                                                        const Logic::Stage& newStage) {
    const std::string text =
        Engine::Strings::Replace(ABANDON_TEXT, "{0}", interruptedStage.Master().placeName);
    auto* popup = AC::Popup(ABANDON_TITLE, text);
    if (!popup) return;
    // The buttons may be pressed when the list is gone; the ref then skips the scene change, and
    // the popup still closes.
    Engine::ObjectRef<QuestStageList> self(this);
    const auto close = Closer(popup);
    using Look = PopupTypes::ButtonImageTypes;
    OpenWithButtons(popup, {ButtonOf("キャンセル", Look::CANCEL_M, close, true),
                            ButtonOf("新教育を開始", Look::OK_M,
                                     [self, close, interruptedStage, newStage] {
                                         // The new stage opens only from the cancel's
                                         // continuation, so the detail page is not reached while
                                         // the old game still stands. The popup stays open until
                                         // then.
                                         SendCancel(interruptedStage, [self, close, newStage] {
                                             if (auto* list = self.Get()) list->OpenDetail(newStage);
                                             close();
                                         });
                                     }),
                            ButtonOf("以前の教育を再開", Look::OK_M, [self, close, interruptedStage] {
                                // Resuming sends no cancel and leaves the user's record as it is.
                                if (auto* list = self.Get()) list->ResumeStage(interruptedStage);
                                close();
                            })});
}

void QuestStageList::OnClickStoryItem(const Logic::Stage& stage) {
    auto* popup = AC::Popup(STORY_TITLE, STORY_TEXT);
    if (!popup) return;
    const auto close = Closer(popup);
    Logic::Stage copy = stage;
    // The values are read out now, so the button's callback needs neither the list nor the stage.
    const int chapterId = copy.Master().chapterId;
    const int stageId = stage.stageId;
    // Worked out before the story is played, as playing may change the answer. Without a user the
    // story counts as unread.
    const bool unread = !(LocalData::User && LocalData::User->IsAlreadyReadStory(copy.Master().storyId));
    using Look = PopupTypes::ButtonImageTypes;
    OpenWithButtons(popup, {ButtonOf("キャンセル", Look::CANCEL_M, close, true),
                            ButtonOf("OK", Look::OK_M, [close, chapterId, stageId, unread] {
                                close();
                                auto param = std::make_shared<SceneChangeParam::StoryParam>();
                                param->chapterId = chapterId;
                                param->stageId = stageId;
                                param->type = SceneChangeParam::StoryParam::Type::Main;
                                param->fromScene = SceneChangeParam::StoryParam::FromScene::QUEST;
                                // Only a first reading asks the quest list for its message about
                                // the saved story.
                                param->showStorySaveMessageOnQuestList = unread;
                                if (auto* scenes = AppliSceneManager::Instance())
                                    scenes->ChangePrefabScene("story", param);
                            })});
}

int QuestStageList::GetNumberOfCells(Platform::Scroller::Scroller&) {
    // Counts the stages left after the filter in SetData, not those of the chapter.
    return static_cast<int>(_stageDataList.size());
}

// Must choose by the same stage type as GetCellView, or a row's height would not fit its cell. An
// index outside the list gets the height of a stage row.
float QuestStageList::GetCellViewSize(Platform::Scroller::Scroller&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_stageDataList.size()))
        return _stageListStageItemHeight;
    return _stageDataList[dataIndex].Type() == StageType::STORY ? _stageListStoryItemHeight
                                                                : _stageListStageItemHeight;
}

Platform::Scroller::CellView* QuestStageList::GetCellView(Platform::Scroller::Scroller& scroller,
                                                          int dataIndex, int) {
    // No cell is given for an index outside the list or without a user, because SetData on both
    // kinds of cell takes the user by reference.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_stageDataList.size()) || !LocalData::User)
        return nullptr;
    auto& stage = _stageDataList[dataIndex];
    // Cells hold a ref to the list and not a bare pointer, so a tap after its end does nothing.
    Engine::ObjectRef<QuestStageList> self(this);
    if (stage.Type() == StageType::STORY) {
        auto* cell =
            dynamic_cast<QuestStageListStoryItem*>(scroller.GetCellView(_stageListStoryItemTemplate.Get()));
        // Null when the scroller gives no cell or one of another type.
        if (!cell) return nullptr;
        cell->SetData(stage, *LocalData::User);
        // The handler receives the tapped stage as an argument and captures no index, so it stays
        // right when a cell is reused for another row.
        cell->AddOnClickEventOnce([self](const Logic::Stage& tapped) {
            if (auto* list = self.Get()) list->OnClickStoryItem(tapped);
        });
        cell->GetGameObject()->SetActive(true);
        return cell;
    }
    auto* cell =
        dynamic_cast<QuestStageListStageItem*>(scroller.GetCellView(_initializedStageListStageItem.Get()));
    if (!cell) return nullptr;
    // The template was hidden in Initialize, so a cell made from it has to be switched on here.
    cell->GetGameObject()->SetActive(true);
    cell->SetData(stage, *LocalData::User);
    cell->AddOnClickEventOnce([self](const Logic::Stage& tapped) {
        if (auto* list = self.Get()) list->OnClickStageItem(tapped);
    });
    return cell;
}

}  // namespace Page::Quest
