/*
 * Declares a prefab scene whose selection, raid, figure and start state live in members, so the
 * click handlers, the refresh methods and the start request work on the same values instead of
 * passing them along. Preparation steps take the step after them as a callback, which makes the
 * order of the chain the caller's business. Engine objects are held through ObjectRef and listed
 * again in REFS at the end. The closing movement belongs to RehearsalDetailSceneAnimation, which
 * the scene reaches through a ref.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Time/TimeSpan.h"
#include "model/Raid.h"
#include "pages/rehearsal/RehearsalDetailRules.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/RehearsalParam.h"

class ButtonBase;
class Deck;
namespace API {
class BattleMainPlayResponse;
}
namespace Components {
class CountDownTimeText;
}
namespace Components::CommonDeckSelectScroller {
class CommonDeckSelectScroller;
}
namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Page::Rehearsal {

// These page types are used below just as ObjectRef arguments, so a declaration is enough. A
// source file that calls into one of them needs its full header.
class GallanPowerGauge;
class RehearsalDetailBoostButton;
class RehearsalDetailPsylliumPanel;
class RehearsalDetailSceneAnimation;
class RehearsalListItem;
class RehearsalRewardListPopup;

// The page "rehearsal/detail": a rehearsal team and a boost against the raid of one stage, the
// gauge's preview, the lead's figure reacting to it, and the start for BP.
class RehearsalDetailScene
    : public Engine::Copyable<RehearsalDetailScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::RehearsalParam>>,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneInAnimationBeginEventHandler {
public:
    using Param = SceneChangeParam::RehearsalParam;
    using Callback = std::function<void()>;

    // Ties one button to the BP it consumes and the boost value it stands for, so a position in
    // the list identifies all three. It has a REFS of its own because its ref sits inside a vector
    // element and not directly in the scene.
    struct BoostButtonInfo {
        Engine::ObjectRef<RehearsalDetailBoostButton> boostButton;
        int consumingBp = 0;
        int boostValue = 0;
        static constexpr auto REFS = Engine::Refs(&BoostButtonInfo::boostButton);
    };

    static constexpr const char* TITLE = "リハーサル詳細";
    static constexpr int TIPS_PAGE_TYPE = 14;  // RehersalDetail
    static constexpr const char* NOT_FOUND = "リハーサルが見つかりません";
    // The message carries its own line break and asks for a team with five cards set.
    static constexpr const char* NOT_FULL = "カードが5枚設定されたチームを\n選択してください";
    static constexpr const char* NO_TIME = "--:--:--";
    static constexpr const char* CANCEL_TITLE = "確認";
    static constexpr const char* CANCEL_TEXT = "緊急リハーサルを終了しますか？";
    static constexpr const char* EXECUTE_PAGE = "rehearsal/execute";
    static constexpr const char* PAGE = "rehearsal/detail";
    // The bundle's text asset holding the boost list.
    static constexpr const char* BOOST_ASSET = "battle";
    static constexpr int TUTORIAL_STEP = 6;

    Engine::ObjectRef<Engine::Transform> _rehearsalListItemArea;
    Engine::ObjectRef<RehearsalListItem> _rehearsalListItemPrefab;
    // These three belong together, as do the matching deck scroller fields: the transform for the
    // place, the prefab, and the instance, which starts out empty.
    Engine::ObjectRef<Engine::Transform> _gallanPowerGaugeArea;
    Engine::ObjectRef<GallanPowerGauge> _gallanPowerGaugePrefab;
    Engine::ObjectRef<GallanPowerGauge> _gallanPowerGauge;
    Engine::ObjectRef<Engine::Text> _deckNumber;
    Engine::ObjectRef<Engine::Text> _deckName;
    Engine::ObjectRef<Engine::Text> _deckPowerAttribute;
    Engine::ObjectRef<Engine::Text> _deckPowerNum;
    Engine::ObjectRef<Engine::Transform> _deckSelectScrollerArea;
    Engine::ObjectRef<Components::CommonDeckSelectScroller::CommonDeckSelectScroller>
        _deckSelectScrollerPrefab;
    Engine::ObjectRef<Components::CommonDeckSelectScroller::CommonDeckSelectScroller> _deckSelectScroller;
    Engine::ObjectRef<ButtonBase> _deckEditButton;
    std::vector<BoostButtonInfo> _boostButtonInfoList;
    Engine::ObjectRef<ButtonBase> _rewardInfoButton;
    Engine::ObjectRef<Components::CountDownTimeText> _remainingTimeText;
    Engine::ObjectRef<ButtonBase> _startButton;
    Engine::ObjectRef<Engine::GameObject> _sdCharaArea;
    float _sdCharaScale = 0.5f;
    int _sdCharaOrderInLayer = 10;
    // RehearsalDetailSceneAnimation keeps a separate ref to the figure, set through its SetData. A
    // figure replaced here has to be handed over there again, or the finish sequence animates the
    // earlier one.
    Engine::ObjectRef<Engine::GameObject> _sdChara;
    Engine::ObjectRef<Engine::Text> _sdCharaSpeakingText;
    Engine::ObjectRef<RehearsalRewardListPopup> _rehearsalRewardListPopupPrefab;
    // Its IsPlaying() turns true when the finish sequence starts and does not go back to false, so
    // it also tells that the page is on its way out.
    Engine::ObjectRef<RehearsalDetailSceneAnimation> _animationComponent;
    Engine::ObjectRef<Engine::GameObject> _eventSpecialBonusView;
    Engine::ObjectRef<Engine::Text> _eventSpecialBonusText;
    Engine::ObjectRef<RehearsalDetailPsylliumPanel> _psylliumPanel;
    Engine::ObjectRef<Engine::GameObject> _cancelEventRehearsalButtonArea;
    Engine::ObjectRef<ButtonBase> _cancelEventRehearsalButton;
    // Shared with whoever created the parameter, so a change made through this pointer is seen by
    // the other holders. It is null until assigned.
    std::shared_ptr<Param> _param;
    Logic::Raid _raid{};
    Engine::TimeSpan _remainingTime{};
    // A position in _boostButtonInfoList, not a boost value or a BP amount. The initial 0 names
    // the first entry, so it is valid just when the list has one.
    int _currentBoostButtonInfoListIndex = 0;
    bool _isSdCharaGoodReaction = false;
    bool _isStartedRehearsal = false;
    std::shared_ptr<Param> _nextSceneParam;
    std::string _sdCharaAnimationGood;
    std::string _sdCharaAnimationBad;
    bool _firestView = true;

    // Returns a plain pointer that can be null when the ref is unset or its object has gone; test
    // it at each use and don't store it.
    [[nodiscard]] ButtonBase* StartButton() const { return _startButton.Get(); }

    using PrefabSceneRoot<Param>::Create;
    // An override named Create would hide the base's other overloads; the using-declaration above
    // keeps them callable on this class.
    void Create(std::shared_ptr<Param> param) override;
    void Initialize(std::shared_ptr<Param> param, Callback callBack);
    void OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;
    // Static, so it has no access to the page's members; whatever it needs from a page must come
    // in through the callback.
    static void PlayBgm(Callback callback);

    // Takes the rest of the work as a continuation, as ReadBoosts and LoadFigure do. Code that
    // relies on their results belongs in that continuation, not after the call.
    void Prepare(Callback next);
    void CreateUi();
    void OnChangeSelectedDeck(const Deck& deck);
    void OnClickBoostButton(int index);
    void UpdateBoostButtonSelected();
    void UpdateGallanPowerGauge();
    void UpdateSdChara();
    void UpdateSdCharaReaction(bool forceUpdate);
    void UpdateEventSpecialBonus();
    void OnClickDeckEditButton();
    void OnClickStartButton();
    void PlayStartVoice(Callback callback);
    void FinishScene();
    void ShowRehearsalRewardListPopup();
    void CancelRehearsalConfirmPopup();
    void OnNativeBackButton();

    // The current damage the preview starts from: none once the raid had run out.
    [[nodiscard]] int CurrentDamage();
    // Hands out a reference and not a snapshot. Copy the deck if it must outlast a change of
    // selection.
    [[nodiscard]] const Deck& CurrentDeck() const;

protected:
    void OnDestroy() override;

private:
    void ReadBoosts(Callback next);
    void LoadFigure(Callback next);
    // The post comes in by reference, so a reply that arrives after this call has returned needs a
    // copy of it to pass to OnStartAnswer.
    void SendStart(const API::BattleMainPlayPost& post);
    void OnStartAnswer(const API::BattleMainPlayPost& post, std::shared_ptr<User> user,
                       std::vector<Logic::Reward> reward, std::shared_ptr<Logic::Battle> battle);
    void InstallBackKey();
    Engine::ListenerToken _deckChanged = 0;
    bool _isCancelling = false;

public:
    // Each ObjectRef member appears here once, and the boost list stands for the refs inside its
    // elements. Numbers, strings and shared pointers are left out. RunTime wraps the gauge, the
    // scroller and the figure, which are the live objects beside a prefab or area field.
    static constexpr auto REFS = Engine::Refs(
        &RehearsalDetailScene::_rehearsalListItemArea, &RehearsalDetailScene::_rehearsalListItemPrefab,
        &RehearsalDetailScene::_gallanPowerGaugeArea, &RehearsalDetailScene::_gallanPowerGaugePrefab,
        Engine::RunTime(&RehearsalDetailScene::_gallanPowerGauge), &RehearsalDetailScene::_deckNumber,
        &RehearsalDetailScene::_deckName, &RehearsalDetailScene::_deckPowerAttribute,
        &RehearsalDetailScene::_deckPowerNum, &RehearsalDetailScene::_deckSelectScrollerArea,
        &RehearsalDetailScene::_deckSelectScrollerPrefab,
        Engine::RunTime(&RehearsalDetailScene::_deckSelectScroller), &RehearsalDetailScene::_deckEditButton,
        &RehearsalDetailScene::_boostButtonInfoList, &RehearsalDetailScene::_rewardInfoButton,
        &RehearsalDetailScene::_remainingTimeText, &RehearsalDetailScene::_startButton,
        &RehearsalDetailScene::_sdCharaArea, Engine::RunTime(&RehearsalDetailScene::_sdChara),
        &RehearsalDetailScene::_sdCharaSpeakingText, &RehearsalDetailScene::_rehearsalRewardListPopupPrefab,
        &RehearsalDetailScene::_animationComponent, &RehearsalDetailScene::_eventSpecialBonusView,
        &RehearsalDetailScene::_eventSpecialBonusText, &RehearsalDetailScene::_psylliumPanel,
        &RehearsalDetailScene::_cancelEventRehearsalButtonArea,
        &RehearsalDetailScene::_cancelEventRehearsalButton);
};

}  // namespace Page::Rehearsal
