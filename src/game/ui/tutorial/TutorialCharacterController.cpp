/*
 * Fills one character slot of the talk and plays its share of each row. Initialize places the
 * slot, instantiates the figure and dresses it through chained callbacks, which meet in one
 * closing step that hides the figure and tells the caller. After that, StartAction hides, keeps or
 * retextures the figure for a row, and SetAnimation marks the part finished, either at once when
 * there is no new motion or when the motion ends. Late callbacks reach the slot through an
 * ObjectRef and compare _row, so an answer for a replaced row cannot finish the current one.
 */
#include "ui/tutorial/TutorialCharacterController.h"

#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Skeleton/SkeletonAnimation.h"
#include "UI/Canvas.h"
#include "app/AC.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "ui/tutorial/TutorialManager.h"

namespace Components::Tutorial {
namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
constexpr int FIGURE_STAGE = 1;
constexpr int FIGURE_TRACK = 0;

}  // namespace

void TutorialCharacterController::Initialize(std::int32_t charaId, CharacterPosition position,
                                             std::int32_t sortingOrder, Callback callback) {
    // Recorded before the figure is dressed: a first row that names this same character then skips
    // the texture load and only shows the figure.
    _prevCharaId = charaId;
    // The overlay may be new this frame: its canvas must have its scale before a world x means
    // anything.
    Engine::Canvas::ForceUpdateCanvases();
    auto* transform = GetTransform();
    auto at = transform->Position();
    at.x = TutorialManager::GetPosition(position);
    transform->SetPosition(at);
    auto local = transform->LocalPosition();
    local.z = 0.0f;
    transform->SetLocalPosition(local);

    AC::EnsureSdFigureTemplate();
    auto* figure = Engine::Instantiate(_baseSd, transform, false);
    // Shared end of the success and failure paths. The sorting layer and order are set only if a
    // generator was found, but the figure is hidden and the callback run either way, so a slot
    // with no figure does not hold up the slots after it.
    auto finish = [self = Engine::ObjectRef<TutorialCharacterController>(this), sortingOrder,
                   callback = std::move(callback)] {
        auto* slot = self.Get();
        if (!slot) return;
        if (auto* generator = slot->_marrowGenerator.Get()) {
            generator->SetOrderInLayer(std::string(SORTING_LAYER));
            generator->SetOrderInLayer(sortingOrder);
        }
        slot->SetVisible(false);
        if (callback) callback();
    };
    if (!figure) {
        Engine::Debug::LogError("tutorial: no figure template " + _baseSd);
        finish();
        return;
    }
    _marrow = figure;
    figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    figure->GetTransform()->SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE});
    _animationController = figure->GetComponent<SkeletonAnimationController>();
    _marrowGenerator = figure->GetComponent<MarrowGenerator>();
    auto* generator = _marrowGenerator.Get();
    if (!generator) {
        finish();
        return;
    }
    // A slot that cannot dress its figure still takes its place: the talk must go on without it.
    auto failed = [finish](const std::string& error) {
        Engine::Debug::LogWarning("tutorial: figure not dressed: " + error);
        finish();
    };
    auto dress = [self = Engine::ObjectRef<TutorialCharacterController>(this), charaId, finish, failed] {
        auto* slot = self.Get();
        auto* live = slot ? slot->_marrowGenerator.Get() : nullptr;
        if (!live) return;
        live->Initialize(charaId, FIGURE_STAGE, slot->_textureId, QuestType::MAIN, finish, failed);
    };
    auto* skeleton = figure->GetComponent<Platform::Skeleton::SkeletonAnimation>();
    // A skeleton that is already valid can be dressed at once. Otherwise its data is loaded first,
    // and dress runs as the success callback of that load.
    if (skeleton && skeleton->IsValid()) {
        dress();
    } else {
        generator->SetSkeletonDataAsset(QuestType::MAIN, _chapterId, 0, dress, failed);
    }
    if (auto* animation = _animationController.Get()) animation->SetTimeScale(_timeScale);
}

void TutorialCharacterController::SetVisible(bool visible) {
    if (_marrow) _marrow->SetActive(visible);
    if (_shadow) _shadow->SetActive(visible);
}

void TutorialCharacterController::StartAction(const TutorialEventData& eventData, Callback callback) {
    BeginPart(std::move(callback));
    _eventData = eventData;
    const std::uint32_t row = ++_row;
    // Character 0 leaves the slot empty for this row. _prevCharaId is kept, so with rows 7, 0, 7
    // the third row shows the figure again without loading its texture a second time.
    if (eventData.charaId == 0) {
        SetVisible(false);
        MarkComplete();
        return;
    }
    if (eventData.charaId == _prevCharaId) {
        SetVisible(true);
        SetAnimation();
        return;
    }
    _prevCharaId = eventData.charaId;
    // Runs after a loaded texture, a failed one or a missing generator. The row check drops stale
    // answers: a load begun when _row was 4 that returns when it is 5 neither shows the figure nor
    // starts a motion.
    auto shown = [self = Engine::ObjectRef<TutorialCharacterController>(this), row] {
        auto* slot = self.Get();
        if (!slot || slot->_row != row) return;
        slot->SetVisible(true);
        slot->SetAnimation();
    };
    auto* generator = _marrowGenerator.Get();
    if (!generator) {
        shown();
        return;
    }
    // A texture that does not load leaves the figure as it was; the row still goes on.
    generator->InitializeCommon(eventData.charaId, _textureId, shown, [shown](const std::string& error) {
        Engine::Debug::LogWarning("tutorial: figure texture: " + error);
        shown();
    });
}

void TutorialCharacterController::SetAnimation() {
    const int animationId = _eventData.animationId;
    auto* animation = _animationController.Get();
    // Naming the motion that was started last does not restart it; the part counts as finished and
    // waits for the tap.
    if (animationId == 0 || animationId == _prevAnimationId || !animation) {
        MarkComplete();
        return;
    }
    _prevAnimationId = animationId;
    const std::uint32_t row = _row;
    auto* manager = TutorialManager::Instance();
    const std::string name = manager ? manager->GetMotion(animationId) : std::string();
    animation->AnimationStart(
        FIGURE_TRACK, name,
        [self = Engine::ObjectRef<TutorialCharacterController>(this), row] {
            auto* slot = self.Get();
            if (slot && slot->_row == row) slot->MarkComplete();
        },
        true);
}

void TutorialCharacterController::OnApplicationPause(bool pause) {
    // Resuming restores the slot's own _timeScale rather than 1, so a changed speed survives the
    // pause.
    if (auto* animation = _animationController.Get()) animation->SetTimeScale(pause ? 0.0f : _timeScale);
}

}  // namespace Components::Tutorial
