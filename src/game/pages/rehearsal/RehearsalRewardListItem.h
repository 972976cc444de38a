/*
 * Declares the list row that the reward popup clones and fills, with its scene references and the
 * two static helpers that turn a reward into a goal text and a progress.
 */
#pragma once

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/DTOBattleReward.h"

class Icon;
class User;
namespace Engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Page::Rehearsal {

// One milestone reward: its icon, the goal, how far the player is and whether it was received.
class RehearsalRewardListItem
    : public Engine::Copyable<RehearsalRewardListItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Transform> _rewardIconArea;
    Engine::ObjectRef<Icon> _iconPrefab;
    // The width the icon is scaled to; Initialize applies it once, so a later change has no effect
    // on an icon already made.
    float _rewardIconSize = 72.0f;
    // The icon made by Initialize; while it is empty, SetData skips the icon and still fills the
    // rest.
    Engine::ObjectRef<Icon> _rewardIcon;
    Engine::ObjectRef<Engine::Text> _descriptionText;
    Engine::ObjectRef<Engine::Text> _progressText;
    Engine::ObjectRef<Engine::Slider> _progressSlider;
    Engine::ObjectRef<Engine::GameObject> _gotView;
    bool _isInitialized = false;

    // Call before SetData if the row is to show an icon; repeated calls do nothing.
    void Initialize();
    void SetData(int eventId, int rehearsalStageId, const Logic::DTOBattleReward& rewardMaster,
                 const User& rehearsalUserData);

    // `total` is the divisor of the bar, and 0 marks a goal of unknown type, which SetData must
    // not divide by.
    struct Progress {
        int done = 0;
        int total = 0;
    };
    // How far `user` is with the reward's goal.
    [[nodiscard]] static Progress ProgressOf(int eventId, int stageId, const Logic::DTOBattleReward& reward,
                                             const User& user);
    [[nodiscard]] static std::string GoalText(const Logic::DTOBattleReward& reward);

    static constexpr auto REFS =
        Engine::Refs(&RehearsalRewardListItem::_rewardIconArea, &RehearsalRewardListItem::_iconPrefab,
                     Engine::RunTime(&RehearsalRewardListItem::_rewardIcon),
                     &RehearsalRewardListItem::_descriptionText, &RehearsalRewardListItem::_progressText,
                     &RehearsalRewardListItem::_progressSlider, &RehearsalRewardListItem::_gotView);
};

}  // namespace Page::Rehearsal
