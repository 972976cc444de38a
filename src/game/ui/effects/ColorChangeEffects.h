/*
 * Declares two components that each fade a group of linked graphics to a single colour over
 * FADE_TIME. They share no state, and a fade runs only when one of their public methods is called.
 */
#pragma once

#include "Animation/Animator.h"
#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Color.h"
#include "UI/Image.h"
#include "UI/Text.h"

// Fades a title's decorative lines and text to one colour (bound to events of its animation).
class TitleTypeChange : public Engine::Copyable<TitleTypeChange, Engine::Behaviour> {
public:
    static constexpr float FADE_TIME = 1.0f;

    // Handed to the fades by value, so a change made during a fade counts only from the next call.
    Engine::Color ChangeColor = Engine::Color::white();
    Engine::ObjectRef<Engine::Image> Line1;
    Engine::ObjectRef<Engine::Image> Line2;
    Engine::ObjectRef<Engine::Text> ColorText;
    // Faded by ColorChangeEnd alone, while Line2 and ColorText belong to ColorChange alone.
    Engine::ObjectRef<Engine::Text> text;
    int TitleType = 0;
    // Start overwrites this with the Animator found on the component's own object.
    Engine::ObjectRef<Engine::Animator> Animator;

    void ColorChange();
    void ColorChangeEnd();

protected:
    void Start() override;

public:
    // Names each ObjectRef member of the class; plain values such as ChangeColor stay out.
    static constexpr auto REFS =
        Engine::Refs(&TitleTypeChange::Line1, &TitleTypeChange::Line2, &TitleTypeChange::ColorText,
                     &TitleTypeChange::text, &TitleTypeChange::Animator);
};

// The same for a character's foreword lines, text and shadow.
class CharacterForewordColor : public Engine::Copyable<CharacterForewordColor, Engine::Behaviour> {
public:
    static constexpr float FADE_TIME = 1.0f;

    Engine::Color ChangeColor = Engine::Color::white();
    Engine::ObjectRef<Engine::Image> Line1;
    Engine::ObjectRef<Engine::Image> Line2;
    Engine::ObjectRef<Engine::Text> ColorText;
    Engine::ObjectRef<Engine::Image> charaShadow;

    void CharaChangeColor();

    static constexpr auto REFS =
        Engine::Refs(&CharacterForewordColor::Line1, &CharacterForewordColor::Line2,
                     &CharacterForewordColor::ColorText, &CharacterForewordColor::charaShadow);
};
