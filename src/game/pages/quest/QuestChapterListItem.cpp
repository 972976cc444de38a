/*
 * Draws one chapter card and handles its buttons. Awake wires the event buttons once, while
 * SetData may run many times as the cell is reused, so it sets the visibility of each part again
 * and the click handlers read _quest at the moment of the tap. The card shows either an event's
 * remaining time or mission progress, then the interrupted and locked marks that apply to both
 * kinds.
 */
#include "pages/quest/QuestChapterListItem.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Core/GameObject.h"
#include "Text/Strings.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "front/QuestStaticClass.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/AppliEventManager.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/StoryListParam.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"

namespace Page::Quest {

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
constexpr int DAILY_RESET_HOUR = 5;

bool IsEvent(QuestType type) {
    return type == QuestType::EVENT || type == QuestType::BIRTHDAY_EVENT;
}

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const Engine::ObjectRef<ButtonBase>& button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

// The next 05:00 on the server clock.
Engine::DateTime NextDailyReset(const Engine::DateTime& now) {
    // At 03:30 the reset is today at 05:00, an hour and a half away; at exactly 05:00 it is
    // already tomorrow's. AddDays takes care of month and year ends.
    const Engine::DateTime today(now.Year(), now.Month(), now.Day(), DAILY_RESET_HOUR, 0, 0);
    return now.Hour() < DAILY_RESET_HOUR ? today : today.AddDays(1);
}

}  // namespace

// Days and hours appear only when at least one, and minutes always do, with seconds dropped. A
// span of 1 day, 0 hours and 5 minutes gives "1日5分". A span of 45 seconds, or one already past,
// gives "0分".
std::string QuestChapterListItem::RemainingTimeText(Engine::TimeSpan span) {
    std::string text;
    if (span.TotalDays() >= 1.0)
        text += std::to_string(static_cast<long long>(std::floor(span.TotalDays()))) + "日";
    if (span.Hours() >= 1) text += std::to_string(span.Hours()) + "時間";
    return text + std::to_string(std::max(span.Minutes(), 0)) + "分";
}

// These listeners are added here rather than in SetData, which would add another set at each reuse
// of the cell.
void QuestChapterListItem::Awake() {
    CellView::Awake();
    Engine::ObjectRef<QuestChapterListItem> self(this);
    if (_eventTopButton)
        _eventTopButton->onClick.AddListener(
            [] { AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::TOP, nullptr); });
    if (_challengeButton)
        _challengeButton->onClick.AddListener([] {
            if (auto* scenes = AppliSceneManager::Instance())
                scenes->ChangePrefabSceneHistory("challenge/list");
        });
    if (_storyButton)
        _storyButton->onClick.AddListener([self] {
            auto* cell = self.Get();
            auto* scenes = AppliSceneManager::Instance();
            if (!cell || !scenes) return;
            // The two event types open different story pages. A birthday event passes its eventId
            // as the initial chapter of the campaign story list.
            if (cell->_quest.questType == QuestType::EVENT) {
                auto param = std::make_shared<SceneChangeParam::EventStoryParam>();
                param->eventId = cell->_quest.eventId;
                scenes->ChangePrefabSceneHistory("event/story/storymap", param);
            } else if (cell->_quest.questType == QuestType::BIRTHDAY_EVENT) {
                auto param = std::make_shared<SceneChangeParam::StoryListParam>();
                param->storyListType = SceneChangeParam::StoryListParam::StoryListTypes::CAMPAIGN_STORY;
                param->initialChapterId = cell->_quest.eventId;
                scenes->ChangePrefabSceneHistory("story_list", param);
            }
        });
}

void QuestChapterListItem::OnDestroy() {
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

// The first callback stays for the life of the cell and later ones are ignored. Without a
// clickable button the flag remains false, so a later call can still succeed.
void QuestChapterListItem::AddOnClickEventOnce(std::function<void(const Logic::Quest&)> onClick) {
    if (_isAddedOnClickEvent || !_clickable) return;
    _isAddedOnClickEvent = true;
    Engine::ObjectRef<QuestChapterListItem> self(this);
    _clickable->onClick.AddListener([self, onClick = std::move(onClick)] {
        if (auto* cell = self.Get(); cell && onClick) onClick(cell->_quest);
    });
}

void QuestChapterListItem::IsButton(bool value) {
    if (_clickable) _clickable->SetEnable(value);
}

// Stores the quest and redraws the whole card. With isStageListView true, event quests also get
// their navigation buttons; other quests look the same either way.
void QuestChapterListItem::SetData(const Logic::Quest& quest, const User& user, bool isStageListView) {
    _quest = quest;
    if (_image) {
        auto color = _image->GetColor();
        // The image is made transparent so the previous chapter's picture does not show while the
        // new one loads. If the load fails or brings no sprite, it stays transparent.
        color.a = 0.0f;
        _image->SetColor(color);
        Engine::ObjectRef<Engine::Image> image = _image;
        FacadeBundles::Load(
            QuestStaticClass::GetChapterImageName(_quest),
            [image](const FacadeBundles::Data& data) {
                auto* target = image.Get();
                auto sprite = FacadeBundles::FirstSprite(data);
                if (!target || !sprite) return;
                target->SetSprite(sprite);
                auto shown = target->GetColor();
                shown.a = 1.0f;
                target->SetColor(shown);
            },
            [](const std::string&) {});
    }
    // All three buttons are hidden first, since a reused cell may have shown them for its last
    // quest; only the event branch turns them on again.
    Show(_eventTopButton, false);
    Show(_challengeButton, false);
    Show(_storyButton, false);

    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    if (IsEvent(_quest.questType)) {
        Show(_missionObject, false);
        Show(_limitObject, true);
        const auto& event = Zelvin::Game::MasterDataAccessor::eventMaster->Find(_quest.eventId);
        const auto endAt = Engine::DateTime::TryParse(event.endAt);
        // An end time that cannot be parsed is treated as a zero span and reads "0分".
        if (_limitText) _limitText->SetText(RemainingTimeText(endAt ? *endAt - now : Engine::TimeSpan()));
        if (isStageListView) {
            // A normal event offers its top page and a birthday event offers the challenge list;
            // both offer the story.
            const bool story = _quest.questType == QuestType::EVENT;
            Show(_eventTopButton, story);
            Show(_challengeButton, !story);
            Show(_storyButton, true);
        }
    } else {
        Show(_missionObject, true);
        const bool daily = _quest.questType == QuestType::DAILY;
        // Only daily quests carry a time limit here, counted to the next reset, so main quests
        // hide the limit.
        Show(_limitObject, daily);
        if (daily && _limitText) _limitText->SetText(RemainingTimeText(NextDailyReset(now) - now));
        // Totals run over all stages of the chapter. Two stages with three missions each, four of
        // them cleared, put 4 in place of {0} and 6 in place of {1}.
        int cleared = 0;
        int missions = 0;
        for (auto stage : _quest.Stages()) {
            const int count = static_cast<int>(stage.Missions().size());
            missions += count;
            for (int i = 0; i < count; ++i)
                if (user.IsClearedMission(stage.stageId, i, stage.questType, stage.eventId)) ++cleared;
        }
        if (_missionProgressText)
            _missionProgressText->SetText(Engine::Strings::Replace(
                Engine::Strings::Replace(missionProgressFormat, "{0}", std::to_string(cleared)), "{1}",
                std::to_string(missions)));
    }

    // The mark needs stage, quest type and event to match together, so the same stage id under
    // another event does not light it.
    bool interrupted = false;
    if (const auto info = user.GetInterruptedStageInfo()) {
        for (const auto& stage : _quest.Stages())
            if (stage.stageId == info->masterId && stage.questType == info->questType &&
                stage.eventId == info->eventId)
                interrupted = true;
    }
    Show(_interruptedIcon, interrupted);

    const bool unlocked = user.IsUnlockChapter(_quest.chapterId, _quest.questType);
    Show(_lockedView, !unlocked);
    // A locked card loses only its press animation and still takes taps, which lets
    // QuestChapterList answer with the locked popup.
    if (_clickable)
        _clickable->animationParam =
            unlocked ? ButtonBase::animationList::scale : ButtonBase::animationList::none;
}

}  // namespace Page::Quest
