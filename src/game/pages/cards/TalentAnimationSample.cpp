/*
 * Plays the result of raising a card's talent. SetUI fills in the values before and after and
 * connects the tap and the image event; that event leads to chageImgNum, which shows the material
 * slots in the colour Start chose. A tap either skips the running animation or, once it is over,
 * removes the object.
 */
#include "pages/cards/TalentAnimationSample.h"

#include <algorithm>
#include <string>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "UI/Image.h"
#include "UI/ParticleSystemRenderer.h"
#include "UI/Text.h"
#include "pages/cards/TalentRules.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"

namespace Page::CardTop {
namespace {

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void ShowPips(const std::vector<Engine::ObjectRef<Engine::GameObject>>& pips,
              const std::array<bool, TALENT_PIPS>& shown) {
    // Stops at the shorter of the two, so a list of another length is harmless.
    for (std::size_t i = 0; i < pips.size() && i < shown.size(); ++i)
        if (auto* pip = pips[i].Get()) pip->SetActive(shown[i]);
}

}  // namespace

void TalentAnimationSample::SetUI(const Card& card, const ReturnAction& data, TouchAction callback) {
    touchAction = std::move(callback);
    // Works on a copy, so raising the talent below leaves the caller's card alone.
    shownCard = card;
    const int before = shownCard.talent;
    shownCard.talent += data.upCount;
    const auto pips = RaisePips(before, data.upCount);
    ShowPips(BeforeTalentImage, pips.before);
    // The next side shows the old pips here and the gained ones through separate objects, so the
    // gain can be animated by itself.
    ShowPips(NextTalentImage, pips.before);
    ShowPips(NextAddTalentImage, pips.added);
    shownCard.talent = std::min(shownCard.talent, TALENT_PIPS);
    // The card is already raised, so the old values are found by subtracting the gain: below the
    // cap, 1 raised by 2 shows ＋1 and ＋3.
    SetText(BeforeLevel, std::to_string(shownCard.CurrentLevelMax() - LEVELS_PER_TALENT * data.upCount));
    SetText(NextLevel, std::to_string(shownCard.CurrentLevelMax()));
    SetText(BeforeTalentText, "＋" + std::to_string(shownCard.talent - data.upCount));
    SetText(NextTalentText, "＋" + std::to_string(shownCard.talent));
    if (auto* button = TouchScreen.Get()) {
        // Keeps a repeated SetUI from answering one tap twice.
        button->onClick.RemoveAllListeners();
        Engine::ObjectRef<TalentAnimationSample> self(this);
        button->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->TouchScreenAnimation();
        });
    }
    // 0 means no handler has been added yet, so the event is hooked up once however often SetUI
    // runs.
    if (auto* animator = GetGameObject()->GetComponent<Engine::Animator>(); animator && _imageHandler == 0) {
        Engine::ObjectRef<TalentAnimationSample> self(this);
        _imageHandler = animator->AddEventHandler(
            IMAGE_EVENT,
            [self] {
                if (auto* live = self.Get()) live->chageImgNum();
            },
            self);
    }
}

void TalentAnimationSample::Start() {
    std::shared_ptr<Engine::Material> material = tex;
    Engine::Color colour = _color;
    switch (attributeNum) {
        case 1:
            material = sp1;
            colour = changeColor1;
            break;
        case 2:
            material = sp2;
            colour = changeColor2;
            break;
        case 3:
            material = sp3;
            colour = changeColor3;
            break;
        // Any other attribute keeps the preset material and colour.
        default:
            break;
    }
    if (auto* renderer = psr.Get()) renderer->material = material;
    if (auto* image = cardcolor.Get()) image->SetColor(colour);
    // Stored for chageImgNum, which tints the slots with it.
    _color = colour;
}

void TalentAnimationSample::chageImgNum() {
    if (auto* layout = boxNumChange.Get()) layout->SetInteger("img", num);
    for (int i = 0; i < static_cast<int>(_elementImg.size()); ++i) {
        auto* slot = _elementImg[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        // The slots the materials fill; the layout animator may place them, the count shows them.
        slot->SetActive(i < num);
        // Hidden slots keep their old tint. With num at 3, slots 0 to 2 are shown and coloured.
        if (i >= num) continue;
        for (const char* side : {"front", "back"})
            if (auto* child = slot->GetTransform()->Find(side))
                if (auto* image = child->GetGameObject()->GetComponent<Engine::Image>())
                    image->SetColor(_color);
    }
}

void TalentAnimationSample::FinishedMove() {
    namespace Tween = Platform::Tween;
    auto* after = AfterCard.Get();
    if (!after) return;
    auto* transform = after->GetTransform();
    Engine::ObjectRef<Engine::GameObject> part = UIPart;
    // The part appears and slides only after the card has arrived. The callback holds a reference
    // to the part alone, so it does not need this object to be alive.
    Tween::LocalMoveX(transform, transform->LocalPosition().x - SLIDE, SLIDE_TIME).OnComplete([part] {
        auto* shown = part.Get();
        if (!shown) return;
        shown->SetActive(true);
        auto* moved = shown->GetTransform();
        Platform::Tween::LocalMoveX(moved, moved->LocalPosition().x - SLIDE, SLIDE_TIME);
    });
}

bool TalentAnimationSample::Finished() const {
    auto* animator = GetGameObject()->GetComponent<Engine::Animator>();
    // Without an animator there is nothing to wait for, so it counts as finished.
    return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

void TalentAnimationSample::TouchScreenAnimation() {
    isFinAnimation = Finished();
    Engine::ObjectRef<TalentAnimationSample> self(this);
    if (touchAction) touchAction(isFinAnimation);
    // The callback may have destroyed this object, so that is checked before any member is used
    // again.
    if (!self) return;
    if (isFinAnimation) {
        Engine::Object::Destroy(GetGameObject());
        return;
    }
    if (auto* animation = GetGameObject()->GetComponent<::AnimationController>())
        animation->SkipAnimationForce();
}

}  // namespace Page::CardTop
