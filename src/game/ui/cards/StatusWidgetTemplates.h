#pragma once

namespace Components {

// The templates of the small widgets that many screens place: the experience gauges, the love
// gauge, the title icon, and the bodies of the title's detail popup and of the team skill popup.
void RegisterStatusWidgetTemplates();

}  // namespace Components
