/*
 * Gives the rehearsal pages their common steps: leaving when there is nothing to show, waiting for
 * an animation to end, and building the lead's panel. They keep no state of their own; the two
 * that take a callback report back through it.
 */
#include "pages/rehearsal/RehearsalResultParts.h"

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "app/AC.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOCharaConciergeBattleResult.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/RehearsalParam.h"
#include "ui/cards/CharacterConciergeView.h"

namespace Page::Rehearsal::ResultParts {

// Returns true even when there is no scene manager to change the page, so the caller stops in
// either case.
bool LeaveWithoutParam(const std::shared_ptr<SceneChangeParam::RehearsalParam>& param) {
    if (param) return false;
    if (auto* scenes = AppliSceneManager::Instance()) {
        scenes->AbortSceneTransition();
        scenes->ChangePrefabScene("mypage", nullptr);
    }
    return true;
}

Engine::Routine PlayAnimatorToEnd(Engine::ObjectRef<Engine::Animator> animator,
                                  std::function<void()> onComplete) {
    if (auto* live = animator.Get()) {
        live->GetGameObject()->SetActive(true);
        // Gives the animator a frame after activation before its state is read. From then on it is
        // resolved again every frame, since it may be destroyed during a wait; the loop then ends
        // and onComplete still runs.
        co_await Engine::NextFrame{};
        while (auto* playing = animator.Get()) {
            if (playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
            co_await Engine::NextFrame{};
        }
    }
    if (onComplete) onComplete();
}

void ShowConcierge(Components::CharacterConciergeView* prefab, Engine::GameObject* area,
                   const DTO::DTOCharaConciergeBattleResult& line, std::function<void()> onSet) {
    // On this return and the one below, onSet is not called; it is only handed on to SetData.
    if (!prefab || !area) return;
    auto* made = Engine::Instantiate(prefab->GetGameObject(), area->GetTransform());
    auto* view = made ? made->GetComponent<Components::CharacterConciergeView>() : nullptr;
    if (!view) return;
    made->SetActive(true);
    // Stays empty when the table has no row for the character, and the panel is still filled.
    std::string name;
    for (const auto& row : Zelvin::Game::MasterDataAccessor::chara->All())
        if (row.id == line.charaId) {
            name = row.name;
            break;
        }
    view->SetData(name, line.serif, AC::GetMemberStoryImageName(line.charaId, line.imageId, line.expression),
                  onSet, onSet);
}

}  // namespace Page::Rehearsal::ResultParts
