/*
 * Plays the entrance of the stage list. The visible cells are collected once, everything is made
 * transparent and pushed to the right, and one sequence then brings it all back to where it stood.
 * The cells must already be in the scroller, since later ones get no entrance.
 */
#include "pages/quest/QuestStageListAnimation.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scroller/Scroller.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"

namespace Page::Quest {

namespace {

Engine::CanvasGroup* GroupOf(Engine::GameObject* go) {
    if (!go) return nullptr;
    auto* group = go->GetComponent<Engine::CanvasGroup>();
    return group ? group : go->AddComponent<Engine::CanvasGroup>();
}

constexpr float MOVE_TIME = 0.3f;
constexpr float FADE_TIME = 0.2f;
constexpr float CELL_DELAY = 0.1f;

}  // namespace

void QuestStageListAnimation::PlayStartAnimation() {
    auto* own = GroupOf(GetGameObject());
    std::vector<Platform::Scroller::CellView*> cells;
    if (_stageListScroller) cells = _stageListScroller->ActiveCellViews();
    own->alpha = 0.0f;
    for (auto* cell : cells)
        if (auto* group = GroupOf(cell->GetGameObject())) group->alpha = 0.0f;
    Platform::Tween::Sequence sequence;
    if (auto* all = _stageListAll.Get()) {
        // The present x is taken as the resting place: with x at 568 and the default distance of
        // 1090 the list starts at 1658 and slides back to 568.
        const float x = all->AnchoredPosition().x;
        all->SetAnchoredPosition({x + _stageListAllMoveDistance, all->AnchoredPosition().y});
        sequence.Join(Platform::Tween::AnchorPosX(all, x, MOVE_TIME));
    }
    sequence.Join(Platform::Tween::Fade(own, 1.0f, FADE_TIME));
    for (auto* cell : cells) {
        auto* rect = cell->GetTransform()->AsRect();
        if (!rect) continue;
        const float x = rect->AnchoredPosition().x;
        rect->SetAnchoredPosition({x + rect->GetRect().width, rect->AnchoredPosition().y});
        auto move = Platform::Tween::AnchorPosX(rect, x, MOVE_TIME);
        // The delay is on the slide only: a cell has faded in by 0.2 s but moves from 0.1 s to 0.4
        // s.
        move.SetDelay(CELL_DELAY);
        sequence.Join(move);
        sequence.Join(Platform::Tween::Fade(GroupOf(cell->GetGameObject()), 1.0f, FADE_TIME));
    }
    sequence.Play();
}

}  // namespace Page::Quest
