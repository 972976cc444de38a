#pragma once

#include <string_view>

namespace Page::Patrol {

inline constexpr std::string_view REPORT_TEMPLATE = "page/report/MainContent";
// The layer the capture camera alone sees.
inline constexpr int REPORT_CAPTURE_LAYER = 20;
inline constexpr const char* REPORT_CAPTURE_LAYER_NAME = "ReportCapture";

// The report page with its sharing overlay, and the report-submitted popup.
void RegisterReportTemplates();

}  // namespace Page::Patrol
