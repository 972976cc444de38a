#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page {

// The "setting" page bundle's asset names this template.
inline constexpr std::string_view SETTING_TEMPLATE = "page/setting/MainContent";

// Three tabs (volumes, notifications, data) over their pages, laid out at 1136 × 640.
void BuildSetting(Engine::GameObject& root);
void RegisterSettingTemplate();

}  // namespace Page
