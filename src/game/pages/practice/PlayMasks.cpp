/*
 * Plays the full-screen interludes of a practice stage: the opening card, the cover between turns
 * and the skill cut-in. Each mask is started through `StartAnimation` with a step and a callback,
 * and the play waits for that callback before it goes on. Where an animation or a character is
 * absent, the masks call back at once instead of leaving the play waiting. The cut-in is loaded by
 * character id, cached, and then filled with the chosen character's card before it plays.
 */
#include "pages/practice/PlayMasks.h"

#include <cstdio>
#include <string>

#include "Core/GameObject.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Camera.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "model/Card.h"
#include "model/CardStaticClass.h"
#include "pages/practice/CharacterController.h"
#include "scene/AnimationController.h"
#include "ui/FacadeBundles.h"

namespace {

using Type = InGameState::UIEventType;
using Platform::Tween::Tweens;

}  // namespace

void StartAnimationMask::StartAnimation(InGameState::UIEventData eventData, Callback callback) {
    (void)eventData;
    auto* go = GetGameObject();
    // Switching off first makes the next line a real activation even when the card is already
    // showing.
    go->SetActive(false);
    go->SetActive(true);
    auto& state = InGameState::instance();
    if (auto* place = _place.Get()) place->SetText(state.QuestPlace());
    if (auto* title = _actionName.Get()) title->SetText(state.QuestTitle());
    if (!_animationController) _animationController = GetComponent<AnimationController>();
    auto* animation = _animationController.Get();
    // Nothing would ever report an end here, so the card is put away and the caller released at
    // once.
    if (!animation) {
        go->SetActive(false);
        if (callback) callback();
        return;
    }
    animation->SetEnabled(true);
    animation->AnimationStart(std::move(callback), true, false);
}

// Runs once, whether the engine or `Show` and `Hide` call it first. The resting position has to be
// taken before the first sweep; taken later, it would be a point off the screen.
void SwitchAnimationMask::Start() {
    if (_started) return;
    _started = true;
    _basePosition = GetTransform()->Position();
}

// Without a camera it falls back to half the pixel width, which is the right edge when x = 0 is
// the centre: a width of 1136 gives 568.
float SwitchAnimationMask::RightEdge() {
    auto* camera = Engine::Camera::Main();
    const float width = static_cast<float>(Engine::Screen::Width());
    return camera ? camera->ScreenToWorldPoint({width, 0.0f, 0.0f}).x : width / 2.0f;
}

void SwitchAnimationMask::Show(Callback callback) {
    Start();
    GetGameObject()->SetActive(true);
    if (auto* mask = _mask.Get()) mask->SetActive(true);
    auto* transform = GetTransform();
    const float right = RightEdge();
    auto at = transform->Position();
    // Starts a full screen width to the right of the centre, plus 1: a right edge at 568 gives x =
    // 1137. The cover then waits 0.2 s and sweeps for 0.5 s, so the callback comes after about 0.7
    // s.
    at.x = 2.0f * right + 1.0f;
    at.y = _basePosition.y;
    transform->SetPosition(at);
    // Setting the world position can leave a depth offset to the parent, so the local z is put
    // back to 0.
    auto local = transform->LocalPosition();
    local.z = 0.0f;
    transform->SetLocalPosition(local);
    Tweens::NewSequence()
        .AppendInterval(WAIT)
        .Append(Platform::Tween::MoveX(transform, _basePosition.x, SWEEP))
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

// Leaves by moving one screen width left of the resting place: from x = 0 with a right edge at 568
// it ends at -1136.
void SwitchAnimationMask::Hide(Callback callback) {
    Start();
    auto* transform = GetTransform();
    Engine::ObjectRef<SwitchAnimationMask> self(this);
    Tweens::NewSequence()
        .AppendInterval(WAIT)
        .Append(Platform::Tween::MoveX(transform, _basePosition.x - 2.0f * RightEdge(), SWEEP))
        .OnComplete([self, callback = std::move(callback)] {
            // The callback runs while the cover is still active, and the mask may be gone when it
            // returns, hence the check on the next line.
            if (callback) callback();
            if (auto* live = self.Get()) live->GetGameObject()->SetActive(false);
        });
}

void SwitchAnimationMask::StartAnimation(InGameState::UIEventData eventData, Callback callback) {
    if (eventData.type == Type::SLIDEIN) Show(std::move(callback));
    if (eventData.type == Type::SLIDEOUT) Hide(std::move(callback));
}

void SkillCutInContoller::SetCard(::Card& card) {
    if (auto* image = _cardImage.Get())
        AC::SetSprite(Zelvin::Game::EnumList::SpriteType::CardL, card.CardImageId(), image);
    if (auto* text = _description.Get())
        text->SetText(CardStaticClass::SetPracticeSkillDiscriptionToInfo(card));
}

void SkillAnimationMask::StartAnimation(InGameState::UIEventData eventData, Callback callback) {
    if (eventData.type == Type::SLIDEOUT) {
        Hide(std::move(callback));
        return;
    }
    if (eventData.type == Type::SLIDEIN) {
        Show(std::move(callback));
        return;
    }
    Engine::ObjectRef<SkillAnimationMask> self(this);
    // Steps that are neither slide play the cut-in whole: shown, then hidden at its end. If the
    // mask is destroyed meanwhile, the callback is still passed on.
    Show([self, callback = std::move(callback)] {
        if (auto* live = self.Get())
            live->Hide(callback);
        else if (callback)
            callback();
    });
}

void SkillAnimationMask::Show(Callback callback) {
    auto* chosen = InGameState::instance().SelectedCharacter();
    if (!chosen) {
        _animation = nullptr;
        if (callback) callback();
        return;
    }
    const int charaId = chosen->CharaId();
    // A cache entry counts only while its reference is live. A prefab without an
    // `AnimationController` leaves an empty entry, so the next turn of that character loads again.
    if (auto found = _skillCacheList.find(charaId); found != _skillCacheList.end() && found->second) {
        _animation = found->second;
        Play(std::move(callback));
        return;
    }
    Engine::ObjectRef<SkillAnimationMask> self(this);
    // Both load handlers need the one callback; whichever runs moves it out.
    auto shared = std::make_shared<Callback>(std::move(callback));
    FacadeBundles::Load(
        AC::GetSkillPrefabPath(charaId),
        [self, charaId, shared](const FacadeBundles::Data& data) {
            auto* mask = self.Get();
            auto asset = FacadeBundles::Template(data);
            auto* go = mask && asset ? Engine::Instantiate(*asset, mask->GetTransform()) : nullptr;
            auto* animation = go ? go->GetComponentInChildren<AnimationController>() : nullptr;
            if (!mask) return;
            if (go) {
                // Centred in the world's x and y, with its own depth kept.
                go->GetTransform()->SetPosition({0.0f, 0.0f, go->GetTransform()->Position().z});
                // The cut-in's controller may sit below the bundle's root: only its own object is
                // put away, as Play and Hide switch that one; with the root off it never plays.
                (animation ? animation->GetGameObject() : go)->SetActive(false);
                mask->_skillCacheList[charaId] = animation;
            }
            mask->_animation = animation;
            mask->Play(std::move(*shared));
        },
        [self, shared](const std::string&) {
            if (auto* mask = self.Get()) mask->_animation = nullptr;
            auto callback = std::move(*shared);
            if (callback) callback();
        });
}

void SkillAnimationMask::Play(Callback callback) {
    auto* animation = _animation.Get();
    // The chosen character is looked up again, because loading takes time and the choice may have
    // changed or been cleared since `Show`.
    auto* chosen = InGameState::instance().SelectedCharacter();
    if (!animation || !chosen) {
        if (callback) callback();
        return;
    }
    if (auto* cutIn = animation->GetGameObject()->GetComponentInChildren<SkillCutInContoller>())
        cutIn->SetCard(chosen->card ? *chosen->card : chosen->Card());
    char cue[32];
    // The id is padded to at least two digits: 7 gives "907105" and 12 gives "912105".
    std::snprintf(cue, sizeof cue, "9%02d105", chosen->CharaId());
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PlaySe(cue);
    animation->AnimationStart(std::move(callback), true, false);
}

void SkillAnimationMask::Hide(Callback callback) {
    if (auto* animation = _animation.Get()) animation->GetGameObject()->SetActive(false);
    if (callback) callback();
}

void SkillBgAnimation::Play() {
    // The empty callback means that nobody waits for this animation.
    if (auto* animation = _animationController.Get()) animation->AnimationStart({}, false, false);
}
