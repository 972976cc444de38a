/*
 * Declares one choice button: its caption, click target and pictures, with the pattern that
 * selects among them.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/StoryFixture.h"
#include "ui/ButtonBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zelvin::Game::Story::Default {

// One choice button; option i shows picture i (the last picture beyond them).
class StoryChoice : public Engine::Copyable<StoryChoice, StoryFixture> {
public:
    using OnClick = std::function<void()>;

    Engine::ObjectRef<Engine::Text> choiceStr;
    Engine::ObjectRef<ButtonBase> choiceBtn;
    // May be empty, which leaves the image as it is.
    std::vector<std::shared_ptr<Engine::Sprite>> patterns;
    // When unset, SetButtonAction takes the Image on the button's own object.
    Engine::ObjectRef<Engine::Image> imageSource;

    static constexpr auto REFS = Engine::Refs(&StoryChoice::choiceStr, &StoryChoice::choiceBtn,
                                              Engine::Optional(&StoryChoice::imageSource));

    [[nodiscard]] virtual int pattern() const { return _pattern; }
    // Only stores the number, so call it before SetButtonAction, which clamps it and sets the
    // picture.
    virtual void SetPattern(int value) { _pattern = value; }
    virtual void SetButtonAction(OnClick onClick);

private:
    int _pattern = 0;
};

using AppStoryChoice = StoryChoice;

}  // namespace Zelvin::Game::Story::Default
