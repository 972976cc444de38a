/*
 * Turns pointer events into clicks and long taps, with press feedback, a sound and an enabled or
 * disabled look. A press arms two timers, one for the long tap and one that lifts the repeat lock;
 * the release stops the first and fires onClick unless the long tap has already run. isTouchStart
 * links a release to an accepted press, and leaving the button clears it. Initialize must run
 * before the look is changed, so SetEnable calls it when Awake hasn't yet.
 */
#include "ui/ButtonBase.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Input/Input.h"
#include "UI/Image.h"
#include "UI/PointerEventData.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "ui/TextBase.h"

namespace {

// Dividing undoes an earlier multiplication: 0.8 * 0.5 = 0.4, and 0.4 / 0.5 = 0.8. All four parts
// of the factor must be non-zero for that.
Engine::Color Scaled(Engine::Color c, Engine::Color f, bool divide) {
    if (divide) return {c.r / f.r, c.g / f.g, c.b / f.b, c.a / f.a};
    return {c.r * f.r, c.g * f.g, c.b * f.b, c.a * f.a};
}

}  // namespace

ButtonBase::ButtonBase(const ButtonBase& other) = default;

// While this slot is empty, clicks play through AppliSoundManager.
ButtonBase::SePlayer& ButtonBase::Player() {
    static SePlayer player;
    return player;
}

void ButtonBase::SetSePlayer(SePlayer player) {
    Player() = std::move(player);
}

// An empty name means no sound. Since Initialize replaces none with common_tap, mute is the
// setting that keeps a button silent.
std::string ButtonBase::SeName(seList sound) {
    switch (sound) {
        case seList::top:
            return "top";
        case seList::common_tap:
            return "common_tap";
        case seList::common_yes:
            return "common_yes";
        case seList::common_no:
            return "common_no";
        case seList::none:
        case seList::mute:
            return {};
    }
    return {};
}

void ButtonBase::Awake() {
    Initialize();
}

void ButtonBase::OnDestroy() {
    longTapAction.Stop();
}

void ButtonBase::Initialize() {
    if (isInitialized) return;
    // Set before the SetEnable call below, which would otherwise call Initialize again without
    // end.
    isInitialized = true;
    image = GetGameObject()->GetComponent<Engine::Image>();
    rect = GetTransform()->AsRect();
    if (auto* img = image.Get()) {
        if (animationParam == animationList::image) defaultSprite = img->GetSprite();
        // Whatever sprite the image shows now becomes the "on" sprite, replacing one set earlier.
        onSprite = img->GetSprite();
    }
    SetEnable(isEnable);
    if (se == seList::none) se = seList::common_tap;
}

void ButtonBase::SetEnable(bool isEnableFlag) {
    if (!isInitialized) Initialize();
    // With a disabled sprite the look is swapped and no tint is applied, so repeated calls do no
    // harm here.
    if (disableSprite) {
        if (isEnableFlag) {
            if (auto* img = image.Get()) img->SetSprite(onSprite);
            if (onMaterial) SetMaterial(onMaterial);
        } else {
            if (auto* img = image.Get()) img->SetSprite(disableSprite);
            if (disableMaterial) SetMaterial(disableMaterial);
        }
        isEnable = isEnableFlag;
        isFirstSetEnable = false;
        return;
    }
    // The tint multiplies the current colours, so it must be applied and removed strictly in turn.
    // Disabling twice without this check would give 0.5 * 0.5 = 0.25, and one enable would bring
    // back only 0.5. The first call finds untinted colours, so enabling then has nothing to undo.
    if (isFirstSetEnable) {
        if (!isEnableFlag) ApplyTint(true);
        isFirstSetEnable = false;
    } else if (isEnableFlag != isEnable) {
        ApplyTint(!isEnableFlag);
    }
    isEnable = isEnableFlag;
}

void ButtonBase::ApplyTint(bool apply) {
    if (!isEnableDisableColor) return;
    const bool divide = !apply;
    if (auto* img = image.Get()) img->SetColor(Scaled(img->GetColor(), disableColorScale, divide));
    if (auto* styled = styledTextObject.Get()) {
        styled->faceColor = Scaled(styled->faceColor, disableColorScale, divide);
        styled->outlineColor = Scaled(styled->outlineColor, disableColorScale, divide);
        styled->SetMaterialDirty();
    } else if (auto* label = textObject.Get()) {
        if (auto* text = label->TextComponent())
            text->SetColor(Scaled(text->GetColor(), disableColorScale, divide));
    }
}

void ButtonBase::SetText(const std::string& t) {
    // Empty text is ignored, so a label can't be cleared this way.
    if (t.empty()) return;
    if (auto* styled = styledTextObject.Get()) {
        styled->SetText(t);
    } else if (auto* label = textObject.Get()) {
        if (auto* text = label->TextComponent()) text->SetText(t);
    }
}

void ButtonBase::SetFontColor(Config::ColorType color) {
    if (auto* label = textObject.Get()) label->SetFontColor(color);
}

void ButtonBase::SetFontSize(Config::FontSize size) {
    if (auto* label = textObject.Get()) label->SetFontSize(size);
}

void ButtonBase::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (auto* styled = styledTextObject.Get()) {
        styled->material = std::move(material);
        styled->SetMaterialDirty();
    }
}

void ButtonBase::SetImage(std::shared_ptr<Engine::Sprite> sprite, bool setNativeSize) {
    // Before Initialize the cached reference is empty, so the component is looked up directly.
    auto* img = image ? image.Get() : GetGameObject()->GetComponent<Engine::Image>();
    if (!img) return;
    img->SetSprite(std::move(sprite));
    if (setNativeSize) img->SetNativeSize();
}

void ButtonBase::SetImage(std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 size) {
    SetImage(std::move(sprite), false);
    if (auto* r = GetTransform()->AsRect()) r->SetSizeDelta(size);
}

void ButtonBase::SetVisible(bool set) {
    GetGameObject()->SetActive(set);
}

void ButtonBase::SetOnOff(bool isOnFlag) {
    isOn = isOnFlag;
    if (auto* img = image.Get()) img->SetSprite(isOn ? onSprite : offSprite);
}

void ButtonBase::CancelLongTap() {
    longTapAction.Stop();
    longTapAction = {};
}

// Fires the click listeners directly, with no sound and no check of isEnable or the touch lock.
void ButtonBase::InvokeEvent() {
    onClick.Invoke();
}

void ButtonBase::OnPointerDown(Engine::PointerEventData&) {
    if (isTouchLimit || !isEnable || Engine::Input::TouchCount() >= 2) return;
    isTouchStart = true;
    SetTouchAnimation(true);
    isLongTaped = false;
    CancelLongTap();
    // Both timers can outlast the button, so they hold a reference that they test instead of a
    // bare this.
    Engine::ObjectRef<ButtonBase> self = this;
    longTapAction = Zelvin::Game::ActionController(
        [self] {
            auto* button = self.Get();
            if (!button) return;
            // Tells the release that follows to skip the click.
            button->isLongTaped = true;
            button->longTapAction = {};
            button->onLongTap.Invoke();
        },
        LONG_TAP_TIME);
    // The lock counts from the press, not the release: after a press at 0 s, one at 0.15 s is
    // ignored and one at 0.25 s is accepted.
    isTouchLimit = true;
    AC::Instance()->SetTimeout(
        [self] {
            if (auto* button = self.Get()) button->isTouchLimit = false;
        },
        TOUCH_LIMIT_TIME);
}

void ButtonBase::OnPointerUp(Engine::PointerEventData& eventData) {
    // Comes before the checks, so a release that is otherwise ignored still stops the long-tap
    // timer.
    CancelLongTap();
    if (!isTouchStart || !isEnable || eventData.dragging) return;
    isTouchStart = false;
    Engine::ObjectRef<ButtonBase> self = this;
    SetTouchAnimation(false);
    // SetTouchAnimation may run onClickCancle listeners, and one of them could destroy the button.
    // The reference is therefore tested before any member is read again.
    if (!self || isLongTaped) return;
    if (const std::string name = SeName(se); !name.empty()) {
        if (Player()) {
            Player()(name);
        } else if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) {
            (void)sound->PlaySe(name);
        }
    }
    onClick.Invoke();
}

void ButtonBase::OnPointerExit(Engine::PointerEventData&) {
    // A release after the pointer has left no longer counts as a click.
    isTouchStart = false;
    SetTouchAnimation(false);
}

void ButtonBase::SetTouchAnimation(bool isTouching) {
    switch (animationParam) {
        case animationList::scale: {
            const float s = isTouching ? PRESS_SCALE : 1.0f;
            if (auto* r = rect.Get()) r->SetLocalScale({s, s, s});
            // In scale mode this fires on every return to normal size, so an ordinary release
            // raises it too, just before onClick.
            if (!isTouching) onClickCancle.Invoke();
            break;
        }
        case animationList::image:
            if (auto* img = image.Get()) img->SetSprite(isTouching ? selectSprite : defaultSprite);
            break;
        case animationList::none:
            break;
    }
}
