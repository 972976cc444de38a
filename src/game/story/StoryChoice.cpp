/*
 * Sets a choice button's picture from its pattern and attaches its click handler.
 */
#include "story/StoryChoice.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"

#include "UI/Image.h"

namespace Zelvin::Game::Story::Default {

void StoryChoice::SetButtonAction(OnClick onClick) {
    auto* button = choiceBtn.Get();
    if (!imageSource && button) imageSource = button->GetGameObject()->GetComponent<Engine::Image>();
    if (!patterns.empty()) {
        // Pattern 5 with 3 pictures becomes 2, the last one.
        _pattern = std::clamp(_pattern, 0, static_cast<int>(patterns.size()) - 1);
        if (auto* image = imageSource.Get()) image->SetSprite(patterns[static_cast<std::size_t>(_pattern)]);
    }
    // Handlers add up, so call this once per button.
    if (button) button->onClick.AddListener(std::move(onClick));
}

}  // namespace Zelvin::Game::Story::Default
