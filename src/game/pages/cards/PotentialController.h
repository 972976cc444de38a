/*
 * Declares the page that shows one card's potential board and animates the opening of its cells.
 * Work that spans frames is declared as static routines, which reach the page's shared state
 * (card, block list, reward list, popup flag) through a reference handed to them. The block strip
 * can be built in batches: the end index is exclusive, so a batch that ends at 4 is followed by
 * one that starts at 4, and the strip is complete only after the batch that reaches the count.
 * REFS names the object references the page holds.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "model/PotentialPiece.h"
#include "scene/SceneRoot.h"
#include "scene/params/PotentialParam.h"

namespace Engine {
// Declared only, which is enough for the references and pointers in this header; a source file
// that calls into these objects has to include their own headers.
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
// These three live in the global namespace, so they must be declared before Page::CardTop opens;
// declared inside it they would name different types.
class Card;
class SkeletonAnimationController;
class PotentialPopUpAnimation;

namespace Page::CardTop {

class PotentialBlockMng;
class RewardPlayPopup;

// The potential board "potential" of one card: its picture, figure, stats, open rate, reward row
// and the strip of blocks; an opened cell is animated here and its reward offered for replay.
class PotentialController
    : public Engine::WithRefs<PotentialController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::PotentialParam>> {
public:
    using PotentialParam = SceneChangeParam::PotentialParam;
    static constexpr float SPEED = 0.5f;
    static constexpr float COUNT_TIME = 0.4f;
    static constexpr float NEXT_BLOCK_DELAY = 1.4f;
    static constexpr float MOTION_DELAY = 0.5f;
    static constexpr int OPEN_MOTION = 7;

    Engine::ObjectRef<Engine::Image> CharaIamge;
    Engine::ObjectRef<Engine::CanvasGroup> SceneMask;
    Engine::ObjectRef<Engine::Transform> CharaFrame, MarrowFrame;
    Engine::ObjectRef<Engine::GameObject> MentalUp, BeautyUp, VitalUp;
    Engine::ObjectRef<Engine::Text> MentalText, BeautyText, VitalText, PotentialOpenRateText;
    Engine::ObjectRef<Engine::Image> RewardInfo;
    Engine::ObjectRef<Engine::Transform> RewardInfoPosition;
    Engine::ObjectRef<PotentialBlockMng> PotentialBlock;
    Engine::ObjectRef<Engine::Transform> PotentialBlockPosition;
    Engine::ObjectRef<Engine::GameObject> RewardButtonParts, AvaterParts, EffectFrame, ScrollParts,
        StatusParts, EndBlock;
    std::vector<Engine::ObjectRef<Engine::GameObject>> MarrowEffectList;
    Engine::ObjectRef<Engine::GameObject> MarrowTextEffect, RewardAnimationCanvas;
    Engine::ObjectRef<PotentialPopUpAnimation> RewardPopupAnimation;
    // Inside this class the string hides the type RewardPlayPopup declared above, so member code
    // that means the type has to write "class RewardPlayPopup" or its qualified name.
    std::string RewardPlayPopup;

    // The object references from here to rewardAnimation are the ones REFS wraps in
    // Engine::RunTime; those above are listed plain.
    Engine::ObjectRef<Engine::GameObject> _marrow;
    Engine::ObjectRef<SkeletonAnimationController> _animationController;
    std::vector<Engine::ObjectRef<PotentialBlockMng>> blockMngList;
    std::vector<Logic::BlockReward> rewardList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> sdEffectList;
    // Shared ownership: the card stays alive for as long as the page holds it, even if other
    // holders let go.
    std::shared_ptr<Card> card;
    // Starts true because a fresh page has no reward popup on screen.
    bool isRewardPopupClosed = true;
    Engine::ObjectRef<PotentialPopUpAnimation> rewardAnimation;

    using PrefabSceneRoot<PotentialParam>::Create;
    // The using line above keeps the base's other Create overloads callable on this class; without
    // it this override would hide them.
    void Create(std::shared_ptr<PotentialParam> param) override;
    void PotentialOpen(Logic::PotentialPiece mass);
    void TouchScreenRewardAnimation();
    void PlayReward(Logic::PotentialPiece mass);
    void PlayVoice(const std::string& sheet, const std::string& cue);
    // Makes blocks `from` to `to` (exclusive) of the board's `count`; the last call also closes the
    // strip with its end block and lays it out.
    void GetPotentialBlockList(int from, int to, int count);
    void GetRewardInfo();

    // Opens finished since the page was built (their animations ended).
    [[nodiscard]] int OpensAnimated() const { return _opensAnimated; }

    // Holds the ObjectRef fields and the lists of them. Plain data such as card, rewardList and
    // the popup flag stays out, so a new ObjectRef field belongs here while a new value field does
    // not.
    static constexpr auto REFS = Engine::Refs(
        &PotentialController::CharaIamge, &PotentialController::SceneMask, &PotentialController::CharaFrame,
        &PotentialController::MarrowFrame, &PotentialController::MentalUp, &PotentialController::BeautyUp,
        &PotentialController::VitalUp, &PotentialController::MentalText, &PotentialController::BeautyText,
        &PotentialController::VitalText, &PotentialController::PotentialOpenRateText,
        &PotentialController::RewardInfo, &PotentialController::RewardInfoPosition,
        &PotentialController::PotentialBlock, &PotentialController::PotentialBlockPosition,
        &PotentialController::RewardButtonParts, &PotentialController::AvaterParts,
        &PotentialController::EffectFrame, &PotentialController::ScrollParts,
        &PotentialController::StatusParts, &PotentialController::EndBlock,
        &PotentialController::MarrowEffectList, &PotentialController::MarrowTextEffect,
        &PotentialController::RewardAnimationCanvas, &PotentialController::RewardPopupAnimation,
        Engine::RunTime(&PotentialController::_marrow),
        Engine::RunTime(&PotentialController::_animationController),
        Engine::RunTime(&PotentialController::blockMngList),
        Engine::RunTime(&PotentialController::sdEffectList),
        Engine::RunTime(&PotentialController::rewardAnimation));

private:
    void WriteStats();
    void WriteOpenRate();
    void RebuildBlock(int depth);
    // Const, yet it returns a writable cell: a caller can change the piece through the pointer
    // without the compiler objecting.
    [[nodiscard]] Logic::PotentialPiece* Piece(int depth, int position) const;
    // Static with an ObjectRef rather than a member using this: the page can be destroyed while a
    // routine waits, and the reference can then be tested, where a raw this would dangle.
    static Engine::Routine StartAnimation(Engine::ObjectRef<PotentialController> self);
    // Fetches `bundles`, has their pictures decoded on a worker thread over the next frames, then
    // runs `show`: the frame that shows them does not decode them.
    static Engine::Routine ShowWarmed(Engine::ObjectRef<PotentialController> self,
                                      std::vector<std::string> bundles, std::function<void()> show);
    // The cell is taken by value, so the routine keeps its own copy and does not depend on the
    // caller's cell outliving the wait.
    static Engine::Routine OpenAnimation(Engine::ObjectRef<PotentialController> self,
                                         Logic::PotentialPiece mass);
    static Engine::Routine RewardAnimation(Engine::ObjectRef<PotentialController> self,
                                           Logic::PotentialPiece mass);
    // word and colour are bare pointers; if counting continues after the call returns, they must
    // point to text that lives on, as string literals do.
    void CountUp(int from, int to, Engine::ObjectRef<Engine::Text> text,
                 Engine::ObjectRef<Engine::GameObject> mark, const char* word, const char* colour);
    void ShowRewardPlayPopup(const Logic::PotentialPiece& mass);
    // Counted per page object, so a newly built page starts again from zero.
    int _opensAnimated = 0;
};

}  // namespace Page::CardTop
