/*
 * Starts colour tweens on groups of linked graphics, each public method choosing its own group and
 * using its component's ChangeColor and FADE_TIME. The tweens of one call start together.
 */
#include "ui/effects/ColorChangeEffects.h"

#include "Core/GameObject.h"
#include "Tween/UIShortcuts.h"

namespace {

// An unlinked graphic is skipped, so the rest of the group still fades.
void FadeTo(Engine::Graphic* graphic, Engine::Color color, float time) {
    if (graphic) Platform::Tween::ColorTo(graphic, color, time);
}

}  // namespace

void TitleTypeChange::Start() {
    Animator = GetGameObject()->GetComponent<Engine::Animator>();
}

void TitleTypeChange::ColorChange() {
    FadeTo(Line1.Get(), ChangeColor, FADE_TIME);
    FadeTo(Line2.Get(), ChangeColor, FADE_TIME);
    FadeTo(ColorText.Get(), ChangeColor, FADE_TIME);
}

void TitleTypeChange::ColorChangeEnd() {
    // Line2 and ColorText are left alone here; text takes their place beside Line1.
    FadeTo(Line1.Get(), ChangeColor, FADE_TIME);
    FadeTo(text.Get(), ChangeColor, FADE_TIME);
}

void CharacterForewordColor::CharaChangeColor() {
    FadeTo(Line1.Get(), ChangeColor, FADE_TIME);
    FadeTo(Line2.Get(), ChangeColor, FADE_TIME);
    FadeTo(charaShadow.Get(), ChangeColor, FADE_TIME);
    FadeTo(ColorText.Get(), ChangeColor, FADE_TIME);
}
