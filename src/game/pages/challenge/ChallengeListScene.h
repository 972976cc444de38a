/*
 * Ties the challenge page's state, its object references and its list together in one scene
 * component, which also serves as the data source of its own scroller. The page template attaches
 * the component and fills most of the references. The chosen tab and the rows for it are kept side
 * by side, and the scroller's callbacks address those rows by index. Receiving all rewards is
 * split into steps that hand the remaining position and the collected rewards on as arguments,
 * with a flag telling whether a pass is running.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Challenge.h"
#include "model/Reward.h"
#include "scene/SceneRoot.h"
#include "scene/params/ChallengeListParam.h"

namespace Engine {
class Transform;
}
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class TabButton;
}
class ButtonBase;

namespace Page::Challenge {

class ChallengeListItem;
class ChallengeListLabelItem;
class ChallengeRemainingTimeBalloon;

// The page "challenge/list": the limited, daily and cumulative tabs, the steps of the tab's
// challenges with their progress and rewards, and receiving one reward or all of the tab's.
class ChallengeListScene
    : public Engine::WithRefs<ChallengeListScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ChallengeListParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    // NONE is the starting value of _currentChallengeTab, so it stands for "no tab chosen yet" and
    // not for a fourth list.
    enum class ChallengeTab { NONE = 0, LIMITED = 1, DAILY = 2, COMMON = 3 };

    // One row of the list: a group heading or a challenge step. A default-made row has isLabel
    // false and yet no challenge, so test the optional before reading it.
    struct ChallengeListItemData {
        bool isLabel = false;
        int labelEventId = 0;
        std::optional<Logic::Challenge> challenge;
    };

    Engine::ObjectRef<Engine::Transform> _tabArea;
    Engine::ObjectRef<Components::TabButton> _tabButtonTemplate;
    // BuildChallengeList leaves these three unset; it supplies only _tabButtonTemplate, and REFS
    // marks them as RunTime.
    Engine::ObjectRef<Components::TabButton> _limitedChallengeButton, _dailyChallengeButton,
        _commonChallengeButton;
    Engine::ObjectRef<Platform::Scroller::Scroller> _challengeListScroller;
    Engine::ObjectRef<ChallengeListItem> _challengeListItemTemplate;
    // BuildChallengeList overwrites both row heights with the constants its rows are built from,
    // so changing a default here alone does not alter a page built that way.
    float _challengeListItemHeight = 150.0f;
    Engine::ObjectRef<ChallengeListLabelItem> _challengeListLabelItemTemplate;
    float _challengeListLabelItemHeight = 56.0f;
    Engine::ObjectRef<ButtonBase> _receiveAllRewardsButton;
    Engine::ObjectRef<ChallengeRemainingTimeBalloon> _challengeRemainingTimeBalloon;

    ChallengeTab _currentChallengeTab = ChallengeTab::NONE;
    std::vector<ChallengeListItemData> _currentChallengeList;
    // Three states: empty while nothing has been stored, then true or false. Empty must not be
    // read as false.
    std::optional<bool> _existLimitedChallenge;

    using PrefabSceneRoot::Create;
    // Declaring this override would hide the base class's other Create overloads; the
    // using-declaration above keeps them visible.
    void Create(std::shared_ptr<SceneChangeParam::ChallengeListParam> param) override;
    void CreateUi(std::shared_ptr<SceneChangeParam::ChallengeListParam> param);

    bool ExistLimitedChallenge();
    std::vector<int> GetChallengeIdListBy(ChallengeTab tab);
    bool ExistReceivableChallengeRewardBy(ChallengeTab tab);
    std::vector<ChallengeListItemData> CreateChallengeList(int challengeId);
    void ChangeChallengeList(ChallengeTab tab);
    void OnClickChallengeTabButton(ChallengeTab tab, bool isReload);
    void UpdateButtonBadge();
    void ShowChallengeRemainingTimeBallon(ChallengeTab tab);
    void OnClickChallengeButton(Logic::Challenge challenge);
    void OnClickReceiveSingleRewardButton(Logic::Challenge challenge);
    void OnClickReceiveAllRewardButton();
    void ReceiveRewardPopup(std::vector<Logic::Reward> rewards);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // Receive-all passes still sending (tests and the walk wait on them).
    [[nodiscard]] bool IsReceiving() const { return _receiving; }

private:
    // One step of the receive-all chain: challenge `index` of `ids`, the rewards so far.
    void ReceiveAllFrom(std::vector<int> ids, std::size_t index, std::vector<Logic::Reward> collected);
    // Takes the collected rewards together with the failure flag, so a pass that stops midway can
    // still report what earlier challenges gave.
    void EndReceiveAll(std::vector<Logic::Reward> collected, bool failed);
    // The rows on screen of the steps of `challengeId` receivable now.
    std::vector<int> ReceivableStepsShown(int challengeId) const;
    void SetReceiveAllEnabled(ChallengeTab tab);
    bool _receiving = false;

public:
    // Names all ten ObjectRef members of the class; keep it in step when one is added or removed.
    static constexpr auto REFS = Engine::Refs(
        &ChallengeListScene::_tabArea, &ChallengeListScene::_tabButtonTemplate,
        Engine::RunTime(&ChallengeListScene::_limitedChallengeButton),
        Engine::RunTime(&ChallengeListScene::_dailyChallengeButton),
        Engine::RunTime(&ChallengeListScene::_commonChallengeButton),
        &ChallengeListScene::_challengeListScroller, &ChallengeListScene::_challengeListItemTemplate,
        &ChallengeListScene::_challengeListLabelItemTemplate, &ChallengeListScene::_receiveAllRewardsButton,
        &ChallengeListScene::_challengeRemainingTimeBalloon);
};

}  // namespace Page::Challenge
