#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gacha {

// The "gacha_top" page bundle's asset names this template.
inline constexpr std::string_view GACHA_TOP_TEMPLATE = "page/gacha_top/MainContent";

// The logo carousel on the left, the selected gacha's pictures, term and holdings in the middle,
// its draw buttons along the bottom and the small buttons on the right.
void BuildGachaTop(Engine::GameObject& root);
void RegisterGachaTopTemplate();

}  // namespace Page::Gacha
