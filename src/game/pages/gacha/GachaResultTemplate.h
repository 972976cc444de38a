#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gacha {

// The "gacha_result" page bundle's asset names this template.
inline constexpr std::string_view GACHA_RESULT_TEMPLATE = "page/gacha_result/MainContent";

// The drawn gacha's background and the result body: one large card, or a grid of small ones.
void BuildGachaResult(Engine::GameObject& root);
void RegisterGachaResultTemplate();

}  // namespace Page::Gacha
