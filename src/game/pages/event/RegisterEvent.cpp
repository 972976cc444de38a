/*
 * Forwards the registration of the event pages to RegisterEventTemplates.
 */
#include "pages/event/RegisterEvent.h"

#include "pages/event/EventTemplates.h"

namespace Page {

void RegisterEvent() {
    Event::RegisterEventTemplates();
}

}  // namespace Page
