/*
 * Declares the controller that shows a rehearsal's opening on top of an animator clip. The scene
 * animation finds it on its copied prefab, pauses it, passes the stage, the deck, the fired skills
 * and the lead's figure through SetData, and waits for the callback before the opening may start.
 * From then on the clip sets the pace: its events reach the four public handlers, which share the
 * skill list, the voice cues and the current index. The fields therefore have to be filled before
 * playback begins.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "model/Battle.h"
#include "model/Deck.h"
#include "scene/AnimationController.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Page::Rehearsal {

// The opening of a rehearsal: the stage title and the lead, then one segment per fired team skill
// (its name, the members' pictures, one member's voice, the lead's power-up). The clip asks for
// each step by event; "card_num" picks the segment's layout and "end" closes the opening.
class RehearsalExecuteOpeningAnimationController
    : public Engine::Copyable<RehearsalExecuteOpeningAnimationController, AnimationController> {
public:
    using Callback = std::function<void()>;
    using Cue = std::pair<std::string, std::string>;

    // The handlers below carry the same names as these strings. The clip holds the names as well,
    // so a change on one side only would leave that step unrun.
    static constexpr const char* END_CHECK_EVENT = "EndCheck";
    static constexpr const char* CHANGE_SKILL_EVENT = "ChangeSkill";
    static constexpr const char* SKILL_VOICE_EVENT = "SkillVoice";
    static constexpr const char* MARROW_ACTION_EVENT = "MarrowAction";
    static constexpr const char* END_PARAMETER = "end";
    static constexpr const char* CARD_NUM_PARAMETER = "card_num";

    Engine::ObjectRef<Engine::Text> _mainMemberNameText;
    Engine::ObjectRef<Engine::Image> _mainMemberCardImage;
    std::vector<Engine::ObjectRef<Engine::Image>> _subMemberCardImageList;
    Engine::ObjectRef<Engine::Text> _skillNameText;
    Engine::ObjectRef<Engine::Image> _titleImage;
    Engine::ObjectRef<Engine::Animator> _animator;

    int _eventId = 0;
    int _rehearsalStageId = 0;
    // Deck is held by value, so it starts as the empty deck and can be read before SetData has
    // run.
    Deck _deck = Deck::Empty();
    // Shared ownership keeps the loaded sprites alive for as long as this map holds them.
    std::map<int, std::shared_ptr<Engine::Sprite>> _cardSpriteList;
    // Made by the scene animation and only referenced here. It stays empty when the team has no
    // lead or the figure could not be made.
    Engine::ObjectRef<Engine::GameObject> _sdMainMember;
    std::vector<Logic::Battle::BattleSkillList> _skillList;
    // An entry may be empty, which lets a skill without a voice be told apart from one with a cue.
    std::vector<std::optional<Cue>> _skillVoiceCueList;
    int _currentSkillIndex = 0;
    Deck::RehearsalSkillInfo _currentSkillDetailInfo;
    bool _isSetDataFinished = false;
    std::string _entryMotion;
    std::string _waitMotion;
    std::string _skillInvokeMotion;

    // The deck may be empty and sdMainMember may be null. The caller goes on building the cut-in,
    // and then reports the page ready, from `callback`, so a path that dropped it would leave the
    // page loading.
    void SetData(int eventId, int rehearsalStageId, const Deck& deck,
                 std::vector<Logic::Battle::BattleSkillList> skillList, Engine::GameObject* sdMainMember,
                 Callback callback);

    void EndCheck();
    void ChangeSkill();
    void SkillVoice();
    void MarrowAction();

    // RunTime marks the one reference that code fills in through SetData; the others belong to the
    // prefab.
    static constexpr auto REFS =
        Engine::Refs(&RehearsalExecuteOpeningAnimationController::_mainMemberNameText,
                     &RehearsalExecuteOpeningAnimationController::_mainMemberCardImage,
                     &RehearsalExecuteOpeningAnimationController::_subMemberCardImageList,
                     &RehearsalExecuteOpeningAnimationController::_skillNameText,
                     &RehearsalExecuteOpeningAnimationController::_titleImage,
                     &RehearsalExecuteOpeningAnimationController::_animator,
                     Engine::RunTime(&RehearsalExecuteOpeningAnimationController::_sdMainMember));

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The three loaders take their continuation as an argument, so work that finishes in a later
    // frame can still be run in a fixed order.
    void LoadTitle(Callback next);
    void LoadCards(Callback next);
    void PreloadVoices(Callback next);
    void Loop(const std::string& motion);
    std::vector<int> _handlers;
};

}  // namespace Page::Rehearsal
