#pragma once

namespace Page::Rehearsal {

// The rehearsal widgets other screens place too: the stage card and the raid's power gauge.
void RegisterRehearsalWidgetTemplates();

}  // namespace Page::Rehearsal
