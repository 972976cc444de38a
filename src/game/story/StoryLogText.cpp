/*
 * Fills one log entry, hiding the name's whole object for an empty name and skipping a text
 * reference that is gone.
 */
#include "story/StoryLogText.h"

#include "Core/GameObject.h"
#include "UI/Text.h"

namespace Zelvin::Game::Story {

void StoryLogText::SetText(const std::string& name, const std::string& serif) {
    if (auto* text = NameText.Get()) {
        text->GetGameObject()->SetActive(!name.empty());
        text->SetText(name);
    }
    if (auto* text = SerifText.Get()) text->SetText(serif);
}

}  // namespace Zelvin::Game::Story
