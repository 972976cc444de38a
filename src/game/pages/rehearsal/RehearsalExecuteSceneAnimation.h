/*
 * Declares the component that owns the visible side of a rehearsal. Initialize must come first and
 * its callback be awaited, since it makes the figures and fills the controllers that the play
 * methods use; after that the opening is played, then the animation for the same result. Prefabs,
 * areas and scales are settings, while the controllers, animators and figures are produced from
 * them at run time. Empty references are allowed and shorten the playback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "Core/Routine.h"
#include "Tween/Sequence.h"
#include "model/Battle.h"
#include "model/Deck.h"
#include "model/Raid.h"

// Declarations are enough here, as these types appear only inside references and pointers; the
// source file includes what it needs.
class Card;
namespace Engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Page::Rehearsal {

class RehearsalExecuteCutinAnimationController;
class RehearsalExecuteOpeningAnimationController;

// Everything the player sees while a rehearsal plays back: the team's SD figures, the opening, the
// lead's walk and stage motion, the cut-in on a win and the closing success or failure animation.
class RehearsalExecuteSceneAnimation
    : public Engine::Copyable<RehearsalExecuteSceneAnimation, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    // Each of the four prefabs is paired with the field below it, which CreateAnimation fills from
    // the copy. That field stays empty if the prefab is unset, the component is absent or the
    // other result was passed.
    Engine::ObjectRef<Engine::GameObject> _openingAnimationPrefab;
    Engine::ObjectRef<RehearsalExecuteOpeningAnimationController> _openingAnimationController;
    Engine::ObjectRef<Engine::GameObject> _cutinAnimationPrefab;
    Engine::ObjectRef<RehearsalExecuteCutinAnimationController> _cutinAnimationController;
    Engine::ObjectRef<Engine::GameObject> _successAnimationPrefab;
    Engine::ObjectRef<Engine::Animator> _successAnimator;
    Engine::ObjectRef<Engine::GameObject> _failedAnimationPrefab;
    Engine::ObjectRef<Engine::Animator> _failedAnimator;
    // The walk moves this area to _mainSdCharaWalkFinishPosX.
    Engine::ObjectRef<Engine::RectTransform> _mainSdCharaAreaRect;
    // The lead's defaults are larger than the supporting members' (0.5 against 0.4), and its layer
    // order is one higher (10 against 9).
    float _mainSdCharaScale = 0.5f;
    int _mainSdCharaOrderInLayer = 10;
    Engine::ObjectRef<Engine::GameObject> _mainSdChara;
    // An anchored X position, not a distance: where the area starts does not change where the walk
    // ends.
    float _mainSdCharaWalkFinishPosX = 0.0f;
    // The length of this list caps the supporting figures; with four areas a fifth card gets none.
    std::vector<Engine::ObjectRef<Engine::RectTransform>> _subSdCharaAreaRectList;
    float _subSdCharaScale = 0.4f;
    int _subSdCharaOrderInLayer = 9;
    // Holds only figures that were really made, without gaps, so its size is also the index of the
    // next free area.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _subSdCharaList;
    Logic::Raid _raid{};

    // isSuccess decides which closing parts are built, so the play method chosen later has to
    // match it. The callback does not come if the component is destroyed meanwhile.
    void Initialize(int eventId, int rehearsalStageId, const Deck& deck,
                    std::vector<Logic::Battle::BattleSkillList> skillList, bool isSuccess, Callback callback);
    void PlayOpeningAnimation(Callback callback);
    void PlaySuccessRehearsalAnimation(Callback callback);
    void PlayFailedRehearsalAnimation(Callback callback);

    void CreateSdChara(const std::vector<std::shared_ptr<Card>>& cardList, Callback callBack);
    [[nodiscard]] Engine::Routine CreateAnimation(Deck deck,
                                                  std::vector<Logic::Battle::BattleSkillList> skillList,
                                                  bool isSuccess, Callback callback);
    // Returns the sequence with its end still open, so that win and loss can hang their own steps
    // on it.
    Platform::Tween::Sequence CreateMainMemberWalkSequence();
    [[nodiscard]] Engine::Routine PlayAnimator(Engine::ObjectRef<Engine::Animator> animator,
                                               Callback onComplete);

    // RunTime wraps exactly the references that CreateSdChara and CreateAnimation assign; the
    // plain ones come with the prefab. A new field filled by code belongs in the first group.
    static constexpr auto REFS =
        Engine::Refs(&RehearsalExecuteSceneAnimation::_openingAnimationPrefab,
                     Engine::RunTime(&RehearsalExecuteSceneAnimation::_openingAnimationController),
                     &RehearsalExecuteSceneAnimation::_cutinAnimationPrefab,
                     Engine::RunTime(&RehearsalExecuteSceneAnimation::_cutinAnimationController),
                     &RehearsalExecuteSceneAnimation::_successAnimationPrefab,
                     Engine::RunTime(&RehearsalExecuteSceneAnimation::_successAnimator),
                     &RehearsalExecuteSceneAnimation::_failedAnimationPrefab,
                     Engine::RunTime(&RehearsalExecuteSceneAnimation::_failedAnimator),
                     &RehearsalExecuteSceneAnimation::_mainSdCharaAreaRect,
                     Engine::RunTime(&RehearsalExecuteSceneAnimation::_mainSdChara),
                     &RehearsalExecuteSceneAnimation::_subSdCharaAreaRectList,
                     Engine::RunTime(&RehearsalExecuteSceneAnimation::_subSdCharaList));

private:
    // With no figure to move, onComplete is called immediately, even for a loop.
    void PlayLead(const std::string& motion, bool loop, Callback onComplete = {});
    void LoopSupporting(const std::string& prefix);
    int _eventId = 0;
    int _stageId = 0;
    // Kept past the coroutine's own copy because the cut-in's data is taken from it once the
    // opening has been prepared.
    Deck _deck = Deck::Empty();
};

}  // namespace Page::Rehearsal
