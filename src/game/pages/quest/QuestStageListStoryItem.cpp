/*
 * Fills a story row and reports taps on it, with no set-up step before SetData.
 */
#include "pages/quest/QuestStageListStoryItem.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "model/User.h"
#include "ui/ButtonBase.h"

namespace Page::Quest {

void QuestStageListStoryItem::SetData(const Logic::Stage& stage, const User& user) {
    _stage = stage;
    if (_numberText) _numberText->SetText("第" + std::to_string(_stage.StoryNumber()) + "話");
    if (_titleText) _titleText->SetText(_stage.StoryTitle());
    // New here means unlocked and not yet read, looked up by the master's storyId rather than by
    // cleared stage.
    if (_newIcon)
        _newIcon->SetActive(user.IsUnlockStage(_stage.stageId, _stage.questType) &&
                            !user.IsAlreadyReadStory(_stage.Master().storyId));
}

void QuestStageListStoryItem::AddOnClickEventOnce(std::function<void(const Logic::Stage&)> onClick) {
    if (_isAddedOnClickEvent || !_clickable) return;
    _isAddedOnClickEvent = true;
    Engine::ObjectRef<QuestStageListStoryItem> self(this);
    // _stage is read at the tap, so a refilled row reports the story it shows now.
    _clickable->onClick.AddListener([self, onClick = std::move(onClick)] {
        if (auto* cell = self.Get(); cell && onClick) onClick(cell->_stage);
    });
}

void QuestStageListStoryItem::OnDestroy() {
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

}  // namespace Page::Quest
