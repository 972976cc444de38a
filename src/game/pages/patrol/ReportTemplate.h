#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Patrol {

inline constexpr std::string_view REPORT_TEMPLATE = "page/report/MainContent";
// The layer the capture camera alone sees.
inline constexpr int REPORT_CAPTURE_LAYER = 20;
inline constexpr const char* REPORT_CAPTURE_LAYER_NAME = "ReportCapture";

// The report widget under `parent`, inactive: the template the report page, its overlay, the
// submitted popup and the album copy.
Engine::GameObject* BuildReportFrame(Engine::GameObject& parent);

// The report page with its sharing overlay, and the report-submitted popup.
void RegisterReportTemplates();

}  // namespace Page::Patrol
