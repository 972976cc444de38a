/*
 * Fills one row of a stage's milestone reward list. Initialize builds the icon once and scales it
 * to the row. SetData then draws one reward for one player: icon, goal text, progress text and
 * bar, and the received mark. GoalText and ProgressOf are static and choose by the same two reward
 * types, so the sentence and the numbers of a row agree.
 */
#include "pages/rehearsal/RehearsalRewardListItem.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/User.h"
#include "ui/icon/Icon.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

void RehearsalRewardListItem::Initialize() {
    if (_isInitialized) return;
    // Set before the checks below, so a row without a prefab or an area is not tried again and
    // simply stays without an icon.
    _isInitialized = true;
    auto* prefab = _iconPrefab.Get();
    auto* area = _rewardIconArea.Get();
    if (!prefab || !area) return;
    auto* made = Engine::Instantiate(prefab->GetGameObject(), area);
    if (!made) return;
    made->SetActive(true);
    _rewardIcon = made->GetComponent<Icon>();
    auto* rect = made->GetTransform()->AsRect();
    const float width = rect ? rect->SizeDelta().x : 0.0f;
    if (width > 0.0f) {
        // Scales by the prefab's own width: with the default size 72, an icon 144 wide gets 0.5. A
        // width of 0 keeps the prefab's scale and avoids a division by zero.
        const float scale = _rewardIconSize / width;
        made->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    }
}

// A level goal names its target in `condition`, a clear goal in `value`; ProgressOf reads the same
// fields. Any other type gives an empty text.
std::string RehearsalRewardListItem::GoalText(const Logic::DTOBattleReward& reward) {
    if (reward.type == RehearsalStaticClass::REWARD_TYPE_STRING_LEVEL)
        return "Lv." + std::to_string(reward.condition) + "をクリアしよう";
    if (reward.type == RehearsalStaticClass::REWARD_TYPE_STRING_CLEAR)
        return std::to_string(reward.value) + "回クリアしよう";
    return {};
}

RehearsalRewardListItem::Progress RehearsalRewardListItem::ProgressOf(int eventId, int stageId,
                                                                      const Logic::DTOBattleReward& reward,
                                                                      const User& user) {
    // A level goal is all or nothing: condition 10 gives 0/1 with level 9 cleared and 1/1 from
    // level 10 on.
    if (reward.type == RehearsalStaticClass::REWARD_TYPE_STRING_LEVEL)
        return {user.GetClearedRehearsalStageLevel(eventId, stageId) >= reward.condition ? 1 : 0, 1};
    // Wins beyond the goal are capped, so the bar never passes full: for a value of 5, 3 wins give
    // 3/5 and 8 wins give 5/5.
    if (reward.type == RehearsalStaticClass::REWARD_TYPE_STRING_CLEAR)
        return {std::min(user.GetRehearsalStageProgress(eventId, stageId)->winCount, reward.value),
                reward.value};
    return {};
}

void RehearsalRewardListItem::SetData(int eventId, int rehearsalStageId,
                                      const Logic::DTOBattleReward& rewardMaster,
                                      const User& rehearsalUserData) {
    if (auto* icon = _rewardIcon.Get()) {
        Logic::Reward reward;
        reward.assetId = rewardMaster.assetId1;
        reward.referenceId = rewardMaster.referenceId1;
        reward.assetNumber = rewardMaster.assetNumber1;
        icon->Create(Zelvin::Game::EnumList::SpriteType::Icon, reward);
    }
    if (auto* text = _descriptionText.Get()) text->SetText(GoalText(rewardMaster));
    const Progress progress = ProgressOf(eventId, rehearsalStageId, rewardMaster, rehearsalUserData);
    if (auto* text = _progressText.Get())
        text->SetText(std::to_string(progress.done) + "/" + std::to_string(progress.total));
    // A goal of no known kind has nothing to show: an empty bar rather than 0/0.
    if (auto* slider = _progressSlider.Get())
        slider->SetValue(progress.total > 0
                             ? static_cast<float>(progress.done) / static_cast<float>(progress.total)
                             : 0.0f);
    // Set both ways on each call, so a row filled earlier with a received reward loses its mark
    // when it now shows an open one.
    if (auto* got = _gotView.Get())
        got->SetActive(
            rehearsalUserData.IsReceivedRehearsalReward(eventId, rehearsalStageId, rewardMaster.id));
}

}  // namespace Page::Rehearsal
