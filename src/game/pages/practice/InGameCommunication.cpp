/*
 * Builds the script of a turn as a tree of sequences and parallels, whose leaves each carry one
 * character or UI event together with its target. A turn uses either CreateCommunication, driven
 * by the talk rows, or CreateSkillCommunication, with a fixed course; both hand the finished tree
 * to AddToRoot. ResetCommunication has to come before them, because AddToRoot appends to whatever
 * the manager already holds. StepCommunication then moves the tree on while the play is in
 * progress.
 */
#include "framework/bt/BTActionParallel.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/TurnActions.h"

namespace {

using UIEventType = InGameState::UIEventType;
using EventType = InGameState::CharacterEventType;

// The UI steps a talk row asks for by its `uiEvent`.
std::vector<UIEventType> StepsOfRow(const DTO::DTOQuestMainTalk& row) {
    if (row.uiEvent == "jewel")
        return {UIEventType::INPROGRESS, UIEventType::DROPITEM, UIEventType::SYNCROGUAGE};
    if (row.uiEvent == "experience")
        return {UIEventType::CARD_EXPERIENCE, UIEventType::CHARA_EXPERIENCE, UIEventType::EVENTPOINT};
    // Other values give an empty list, so the loops over it add no step.
    return {};
}

// A talk line carries the row's text and timing under type NONE, whereas StepOf sets the type
// alone.
InGameState::CharacterEventData LineOf(const DTO::DTOQuestMainTalk& row) {
    InGameState::CharacterEventData data;
    data.message = row.meessage;
    data.animationId = row.animationId;
    data.distance = row.distance;
    data.showTime = row.showTime;
    data.sequence = row.sequence;
    data.type = EventType::NONE;
    return data;
}

InGameState::CharacterEventData StepOf(EventType type) {
    InGameState::CharacterEventData data;
    data.type = type;
    return data;
}

}  // namespace

// Gives each action a context of its own, so two steps for the same figure do not share event
// data.
std::unique_ptr<BTAction> InGameController::GetCharacterEventAction(
    InGame::CharacterController* unit, const InGameState::CharacterEventData& data) {
    auto context = std::make_shared<CharacterEventAction::Context>();
    context->eventData = data;
    context->unit = unit;
    return std::make_unique<CharacterEventAction>(std::move(context));
}

// The target is whichever part performs the type: the callers pass the HUD, the skill mask or the
// background manager.
std::unique_ptr<BTAction> InGameController::GetUIEventAction(UIEventBase* unit,
                                                             InGameState::UIEventType type) {
    auto context = std::make_shared<UIEventAction::Context>();
    context->eventData.type = type;
    context->unit = unit;
    return std::make_unique<UIEventAction>(std::move(context));
}

void InGameController::AddToRoot(std::unique_ptr<BTAction> node) {
    if (!_communicationManager) _communicationManager = std::make_shared<CommunicationManager>();
    _communicationManager->action->AddChild(std::move(node));
}

// The order is the chosen figure's entry, one step per event group, the rehearsal band and the end
// action.
void InGameController::CreateCommunication() {
    auto& state = InGameState::instance();
    auto* chosen = state.SelectedCharacter();
    auto* partner = state.Partner();
    auto* hud = _inGameUIManager.Get();

    auto turn = std::make_unique<BTActionSequence>();
    turn->AddChild(GetCharacterEventAction(chosen, StepOf(EventType::ONSTAGE)));
    for (const auto& group : state.EventGroupData()) {
        auto step = std::make_unique<BTActionSequence>();
        // A lone row is played first and its UI steps follow together. In a larger group the lines
        // and UI steps share one parallel: a single "jewel" row gives a line and then three UI
        // steps, while two rows, one of them "jewel", give five children side by side.
        if (group.size() == 1) {
            const auto& row = group.front();
            step->AddChild(GetCharacterEventAction(row.isPartner == 1 ? partner : chosen, LineOf(row)));
            auto ui = std::make_unique<BTActionParallel>();
            for (auto type : StepsOfRow(row))
                ui->AddChild(GetUIEventAction(hud, type));
            step->AddChild(std::move(ui));
        } else {
            auto together = std::make_unique<BTActionParallel>();
            for (const auto& row : group) {
                together->AddChild(
                    GetCharacterEventAction(row.isPartner == 1 ? partner : chosen, LineOf(row)));
                for (auto type : StepsOfRow(row))
                    together->AddChild(GetUIEventAction(hud, type));
            }
            step->AddChild(std::move(together));
        }
        turn->AddChild(std::move(step));
    }
    turn->AddChild(GetUIEventAction(hud, UIEventType::EVENT_REHEARSAL_BAND));
    turn->AddChild(std::make_unique<CharacterEventEndAction>());
    AddToRoot(std::move(turn));
}

void InGameController::CreateSkillCommunication() {
    auto& state = InGameState::instance();
    auto* chosen = state.SelectedCharacter();
    auto* partner = state.Partner();
    auto* hud = _inGameUIManager.Get();
    auto* mask = _skillAnimationMask.Get();

    auto turn = std::make_unique<BTActionSequence>();
    // The figures and the background change in the same step as the mask's slide in: the chosen
    // figure is hidden and centred, the partner is hidden and the skill background is set.
    auto slideIn = std::make_unique<BTActionParallel>();
    slideIn->AddChild(GetUIEventAction(hud, UIEventType::HIDE_EVENT_RAID_BUTTON));
    slideIn->AddChild(GetUIEventAction(mask, UIEventType::SLIDEIN));
    slideIn->AddChild(GetCharacterEventAction(chosen, StepOf(EventType::HIDE)));
    slideIn->AddChild(GetCharacterEventAction(chosen, StepOf(EventType::CENTER)));
    slideIn->AddChild(GetCharacterEventAction(partner, StepOf(EventType::HIDE)));
    slideIn->AddChild(GetUIEventAction(_backgroundManager.Get(), UIEventType::SKILL_BG));
    turn->AddChild(std::move(slideIn));
    // Stands outside the parallel, so the mask leaves only after the whole slide-in step has
    // ended.
    turn->AddChild(GetUIEventAction(mask, UIEventType::SLIDEOUT));
    auto skill = std::make_unique<BTActionParallel>();
    skill->AddChild(GetCharacterEventAction(chosen, StepOf(EventType::SKILL)));
    skill->AddChild(GetUIEventAction(hud, UIEventType::SKILL_BG_ANIMATION));
    turn->AddChild(std::move(skill));
    // A skill turn reads no talk rows, so the six UI steps that "jewel" and "experience" rows
    // would ask for are all listed here, next to hiding the skill background.
    auto results = std::make_unique<BTActionParallel>();
    for (auto type : {UIEventType::SKILL_BG_ANIMATION_HIDE, UIEventType::INPROGRESS, UIEventType::DROPITEM,
                      UIEventType::CARD_EXPERIENCE, UIEventType::CHARA_EXPERIENCE, UIEventType::SYNCROGUAGE,
                      UIEventType::EVENTPOINT})
        results->AddChild(GetUIEventAction(hud, type));
    turn->AddChild(std::move(results));
    turn->AddChild(GetUIEventAction(hud, UIEventType::EVENT_REHEARSAL_BAND));
    turn->AddChild(std::make_unique<CharacterEventEndAction>());
    AddToRoot(std::move(turn));
}

// Replaces the manager as a whole, which drops the former turn's script together with its
// progress.
void InGameController::ResetCommunication() {
    _communicationManager = std::make_shared<CommunicationManager>();
}

// Outside INPROGRESS the tree stands still and keeps its place, so a script that has been built
// does not move until the status changes.
void InGameController::StepCommunication() {
    if (!_communicationManager || !_communicationManager->action) return;
    if (InGameState::instance().Status != InGameState::InGameStatus::INPROGRESS) return;
    _communicationManager->action->Update();
}
