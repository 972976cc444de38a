#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Components {

class LoveStoryPopup;

inline constexpr std::string_view LOVE_STORY_POPUP_TEMPLATE = "components/story/LoveStoryPopup";
// The opening takes this long, the title line this long again.
inline constexpr float LOVE_STORY_OPEN_TIME = 1.0f;
inline constexpr float LOVE_STORY_TITLE_TIME = 0.6f;

// The popup over the whole screen, under `parent`: the character's picture, the effect and the
// opening animations, the hidden title line template. The result screens embed it.
LoveStoryPopup* BuildLoveStoryPopup(Engine::GameObject& parent);
void RegisterLoveStoryPopupTemplate();

}  // namespace Components
