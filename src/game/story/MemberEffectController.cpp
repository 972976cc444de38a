/*
 * Starts the effects that go with a row's characters and makes the slots' show motions report
 * their end. Rows become one parameter per filled character column; Action passes them to Effect
 * through a zero-length delay, and Effect calls ExecEffect on the slots owned by the
 * MemberController. Slot choice has to mirror that controller's, or an effect would land on
 * another character.
 */
#include "story/MemberEffectController.h"

#include <algorithm>
#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "story/MemberController.h"

namespace Zelvin::Game::Story::Default {

namespace {

Engine::Routine Nothing() {
    co_return;
}

}  // namespace

void MemberEffectController::Awake() {
    auto* members = Members();
    if (!autoAddEndEvent || !members) return;
    // Adds to each slot's animator the event Member listens for; it is what lowers the count that
    // the character view waits on.
    for (const auto& slot : members->_members) {
        auto* member = slot.Get();
        if (auto* animator = member ? member->animator.Get() : nullptr) {
            animator->AddEndEventToAllStates(Member::SHOW_FINISH_EVENT);
        }
    }
}

MemberController* MemberEffectController::Members() {
    // Looked up on the same game object when not assigned, and tried again on later calls while
    // still missing.
    if (!memberController) memberController = GetGameObject()->GetComponent<MemberController>();
    return memberController.Get();
}

void MemberEffectController::Initialize(StoryRoot* root) {
    (void)root;
    (void)Members();
    HideAll();
}

std::unique_ptr<IStoryAction> MemberEffectController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    Params params;
    for (int n = 1; n <= ::DTO::DTODefaultStory::CHARA_IMG_MAX; ++n) {
        if (row.CharaImg(n).empty()) continue;
        // The row counts anchors from 1 and the slot from 0, so 2 becomes 1. A 0 becomes -1, which
        // ExecEffect maps to its fallback anchor.
        params.push_back({row.CharaAction(n), row.CharaActionPos(n) - 1, n - 1});
    }
    return MakeAction(std::move(params));
}

Engine::Routine MemberEffectController::PrefareResources(OnError onError) {
    (void)onError;
    return Nothing();
}

Engine::Routine MemberEffectController::Action(Params param, OnFinish onFinish) {
    HideAll();
    if (param.empty()) {
        onFinish();
        return Nothing();
    }
    Engine::ObjectRef<MemberEffectController> self(this);
    // A pausable wait of 0 s runs at once.
    _delay = Game::ActionController(
        [self, param = std::move(param), onFinish = std::move(onFinish)] {
            // The effect is dropped if the controller is gone by then, but the finish is still
            // reported so that the story can go on.
            if (auto* live = self.Get()) live->Effect(param);
            onFinish();
        },
        0.0F);
    return Nothing();
}

void MemberEffectController::Effect(const Params& effIndecies) {
    auto* members = Members();
    // The empty check also guards the index below, where a size of 0 minus 1 would wrap around.
    if (!members || effIndecies.empty()) return;
    const auto& order = members->memberOrder();
    if (order.empty()) return;
    const auto& positions = order[std::min(effIndecies.size(), order.size()) - 1];
    for (std::size_t i = 0; i < positions.size() && i < effIndecies.size(); ++i) {
        if (auto* member = members->MemberAt(static_cast<int>(positions[i]))) {
            member->ExecEffect(effIndecies[i].animIdx, effIndecies[i].positionOffset);
        }
    }
}

void MemberEffectController::HideAll() {
    auto* members = Members();
    if (!members) return;
    for (const auto& slot : members->_members) {
        // ExecEffect returns at once for number 0, so an effect that is already playing stays as
        // it is.
        if (auto* member = slot.Get()) member->ExecEffect(0, 0);
    }
}

void AppMemberEffectController::Effect(const Params& effIndecies) {
    auto* members = Members();
    if (!members) return;
    for (const auto& effect : effIndecies) {
        // Uses the column instead of the list index, matching the slot AppMemberController gives
        // the same character.
        if (auto* member = members->MemberAt(effect.position))
            member->ExecEffect(effect.animIdx, effect.positionOffset);
    }
}

}  // namespace Zelvin::Game::Story::Default
