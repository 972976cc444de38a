/*
 * Keeps a door parked outside the left edge until the page is finished, then runs one tween
 * sequence and a coroutine that end in the caller's callback. Awake records the door's final
 * place, Update moves it out, and PlayFinishAnimation brings it back in. The flag _isPlaying hands
 * control of the door from Update to the sequence. SetData has to supply the figure before the
 * walk, otherwise the scene scrolls without a motion change.
 */
#include "pages/rehearsal/RehearsalDetailSceneAnimation.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/SdMotionMasterAccessor.h"
#include "masterdata/accessors/SdRehearsalmotionMasterAccessor.h"
#include "media/SkeletonAnimationController.h"

namespace Page::Rehearsal {

namespace Tween = Platform::Tween;

namespace {
// The wait motion is found by id in sdMotion, the walk by key in sdRehearsalmotion; both lookups
// yield an alias that the skeleton controller plays.
constexpr int WAIT_MOTION = 5;
constexpr const char* WALK_MOTION_KEY = "1_entry";
}  // namespace

// The door is laid out at its final position, so its x must be read here, before the first Update
// moves it away. The animator is disabled so that the door stays shut until the walk is over.
void RehearsalDetailSceneAnimation::Awake() {
    if (auto* animator = _doorOpenAnimator.Get()) animator->SetEnabled(false);
    if (auto* door = _doorRect.Get()) _doorFinishPosX = door->AnchoredPosition().x;
}

void RehearsalDetailSceneAnimation::Update() {
    auto* canvas = _screenCanvasRect.Get();
    auto* door = _doorRect.Get();
    if (!canvas || !door || _isPlaying) return;
    const float width = canvas->GetRect().width;
    // Exact comparison is fine because the stored value is a copy of the same width; the door is
    // moved again just when the width changes.
    if (width == _lastCanvasSizeX) return;
    _lastCanvasSizeX = width;
    // Half the width reaches the left edge from the centre, and the distance goes beyond it: with
    // a width of 1000 and the default 40, x becomes -(40 + 500) = -540.
    door->SetAnchoredPosition(
        {-(_doorStartDistanceFromLeftBorder + width * 0.5f), door->AnchoredPosition().y});
}

void RehearsalDetailSceneAnimation::SetData(Engine::GameObject* sdChara) {
    _sdChara = sdChara;
}

void RehearsalDetailSceneAnimation::PlayFinishAnimation(Callback onComplete) {
    // Set first, so a change of width can no longer make Update pull the door out from under the
    // tweens.
    _isPlaying = true;
    if (auto* mask = _lockMask.Get()) mask->SetActive(true);
    Tween::Sequence sequence = Tween::Tweens::NewSequence();
    // The empty interval gives the joined fades a common starting point at time zero.
    sequence.AppendInterval(0.0f);
    sequence.Join(Tween::Fade(_headerCanvasGroup.Get(), 0.0f, FADE_SECONDS));
    sequence.Join(Tween::Fade(_footerCanvasGroup.Get(), 0.0f, FADE_SECONDS));
    for (const auto& group : _uiCanvasGroupList)
        sequence.Join(Tween::Fade(group.Get(), 0.0f, FADE_SECONDS).SetEase(Tween::Ease::Linear));

    using Zelvin::Game::MasterDataAccessor;
    const std::string walk =
        DTO::DTOSdRehearsalmotion::FindByKey(MasterDataAccessor::sdRehearsalmotion->All(), WALK_MOTION_KEY)
            .alias;
    const std::string wait = MasterDataAccessor::sdMotion->Find(WAIT_MOTION).alias;
    Engine::ObjectRef<RehearsalDetailSceneAnimation> self(this);
    sequence.AppendCallback([self] {
        if (auto* live = self.Get())
            for (const auto& group : live->_uiCanvasGroupList)
                if (auto* g = group.Get()) g->GetGameObject()->SetActive(false);
    });
    sequence.AppendInterval(PAUSE_SECONDS);
    // Both positions are read now, while the door is still parked. With the door at -540 and the
    // background at 0, the background's target is 0 - (-540) = 540, so it scrolls right by the
    // door's offset.
    const float doorX = _doorRect ? _doorRect->AnchoredPosition().x : 0.0f;
    const float bgX = _backgroundRect ? _backgroundRect->AnchoredPosition().x : 0.0f;
    sequence.AppendCallback([self, walk] {
        auto* live = self.Get();
        auto* figure = live ? live->_sdChara.Get() : nullptr;
        if (auto* controller = figure ? figure->GetComponent<SkeletonAnimationController>() : nullptr)
            controller->AnimationLoop(1, walk);
    });
    sequence.Append(
        Tween::AnchorPosX(_backgroundRect.Get(), bgX - doorX, WALK_SECONDS).SetEase(Tween::Ease::InOutQuad));
    sequence.Join(
        Tween::AnchorPosX(_doorRect.Get(), _doorFinishPosX, WALK_SECONDS).SetEase(Tween::Ease::InOutQuad));
    sequence.Join(Tween::AnchorPosX(_sdCharaAreaRect.Get(), _sdCharaFinishPosX, WALK_SECONDS)
                      .SetEase(Tween::Ease::InOutQuad));
    sequence.AppendCallback([self, wait] {
        auto* live = self.Get();
        auto* figure = live ? live->_sdChara.Get() : nullptr;
        if (auto* controller = figure ? figure->GetComponent<SkeletonAnimationController>() : nullptr)
            controller->AnimationLoop(1, wait);
    });
    sequence.AppendInterval(PAUSE_SECONDS);
    sequence.OnComplete([self, onComplete = std::move(onComplete)] {
        if (auto* live = self.Get()) live->StartCoroutine(live->PlayDoorOpenAnimation(onComplete));
    });
    sequence.SetTarget(GetGameObject());
}

Engine::Routine RehearsalDetailSceneAnimation::PlayDoorOpenAnimation(Callback callback) {
    Engine::ObjectRef<RehearsalDetailSceneAnimation> self(this);
    if (auto* animator = _doorOpenAnimator.Get()) {
        animator->SetEnabled(true);
        // The state info is not current until the animator has had a frame to run.
        co_await Engine::NextFrame{};
        while (true) {
            // The page may be destroyed while the coroutine is suspended, so both refs are
            // resolved again each round. A normalized time of 1 means the clip has played through
            // once.
            auto* live = self.Get();
            auto* door = live ? live->_doorOpenAnimator.Get() : nullptr;
            if (!door || door->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
            co_await Engine::NextFrame{};
        }
    }
    // A page that has gone gets no callback.
    if (self && callback) callback();
}

void RehearsalDetailSceneAnimation::OnDestroy() {
    // The bars outlive the page.
    if (auto* group = _headerCanvasGroup.Get()) group->alpha = 1.0f;
    if (auto* group = _footerCanvasGroup.Get()) group->alpha = 1.0f;
}

}  // namespace Page::Rehearsal
