/*
 * Shows one character on a slot and reports when its motion is over. ExecCmd sets picture, motion,
 * place and scale and stores the finish callback; the animator's end event, caught by the handler
 * from Awake, or a call of Hide then runs that callback through ShowFinish. Awake has to come
 * first, because every show is offset from the position and scale recorded there.
 */
#include "story/Member.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"
#include "UI/Image.h"

namespace Zelvin::Game::Story::Default {

void Member::Awake() {
    auto* transform = GetTransform();
    defaultPosition = transform->LocalPosition();
    defaultScale = transform->LocalScale();
    if (auto* live = animator.Get()) {
        // The handler holds a reference rather than a bare pointer, so an event that arrives after
        // the slot is gone finds null and does nothing.
        Engine::ObjectRef<Member> self(this);
        live->AddEventHandler(
            SHOW_FINISH_EVENT,
            [self] {
                if (auto* member = self.Get()) member->ShowFinish();
            },
            self);
    }
}

void Member::ExecCmd(std::shared_ptr<Engine::Sprite> sprite, int actCmd, Engine::Vector3 pos, float scale,
                     OnFinish finish) {
    if (auto* effect = effectAnim.Get()) {
        auto* transform = effect->GetTransform();
        transform->SetLocalPosition({});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform)) {
            rect->SetAnchorMin({0.5F, 0.5F});
            rect->SetAnchorMax({0.5F, 0.5F});
            rect->SetPivot({0.5F, 0.5F});
        }
        transform->SetLocalRotation(Engine::Quaternion::identity());
        transform->SetLocalScale({1.0F, 1.0F, 1.0F});
        if (auto* effectImage = effect->GetComponent<Engine::Image>())
            effectImage->SetColor(Engine::Color::white());
    }
    ShowSlot(std::move(sprite), actCmd, pos, scale, std::move(finish));
}

void Member::ShowSlot(std::shared_ptr<Engine::Sprite> sprite, int actCmd, Engine::Vector3 pos, float scale,
                      OnFinish finish) {
    auto* picture = image.Get();
    if (picture) picture->SetSprite(std::move(sprite));
    GetGameObject()->SetActive(true);
    if (auto* live = animator.Get()) live->SetInteger(MOTION_PARAMETER, actCmd);
    // Any motion above 0 also makes the slot's parent the last of its siblings, so it draws over
    // them; motion 0 leaves the order alone.
    if (actCmd > 0) {
        if (auto* parent = MemberParent.Get()) parent->GetTransform()->SetAsLastSibling();
    }
    if (picture) {
        auto color = picture->GetColor();
        color.a = 1.0F;
        picture->SetColor(color);
    }
    offsetPosition = pos;
    SettingScale(scale);
    GetTransform()->SetLocalPosition(defaultPosition + offsetPosition);
    onFinish = std::move(finish);
}

void Member::SettingScale(float offset) {
    // The offset counts in hundredths and is added to each axis, not multiplied: 20 turns a
    // default of 1.0 into 1.2 and one of 2.0 into 2.2, and 0 restores the default.
    const float add = offset / 100.0F;
    GetTransform()->SetLocalScale({defaultScale.x + add, defaultScale.y + add, defaultScale.z + add});
}

void Member::ShowFinish() {
    if (OnFinish call = std::move(onFinish)) {
        // The field is emptied before the call, so a repeated end event calls nothing, and a
        // callback that starts a new show can store its own finish without having it wiped here.
        onFinish = nullptr;
        call();
    }
}

// Hiding counts as finishing: a show cut short still reports, so whoever counts it down is not
// left waiting.
void Member::Hide() {
    GetGameObject()->SetActive(false);
    ShowFinish();
}

void Member::ExecEffect(int animIndex, int animPositionOffset) {
    auto* effect = effectAnim.Get();
    if (animIndex == 0 || !effect) return;
    std::erase_if(effectAnimRootList, [](const auto& anchor) { return !anchor; });
    // With no live anchor left, the effect's present parent becomes the only anchor and stays
    // listed for later calls.
    if (effectAnimRootList.empty()) {
        if (auto* parent = effect->GetTransform()->Parent()) effectAnimRootList.emplace_back(parent);
    }
    if (effectAnimRootList.empty()) return;
    const auto count = static_cast<int>(effectAnimRootList.size());
    // Out of the list the second anchor stands in, or the only one when there is one.
    const int index = animPositionOffset >= 0 && animPositionOffset < count ? animPositionOffset
                      : count > 1                                           ? 1
                                                                            : 0;
    // With three anchors, offset 2 takes the third, while -1 or 3 takes the second.
    auto* transform = effect->GetTransform();
    transform->SetParent(effectAnimRootList[static_cast<std::size_t>(index)].Get(), false);
    transform->SetLocalPosition({});
    effect->SetInteger(MOTION_PARAMETER, animIndex);
    lastSetTrigger = animIndex;
}

void AppMember::ExecCmd(std::shared_ptr<Engine::Sprite> sprite, int actCmd, Engine::Vector3 pos, float scale,
                        OnFinish finish) {
    ShowSlot(std::move(sprite), actCmd, pos, scale, std::move(finish));
}

}  // namespace Zelvin::Game::Story::Default
