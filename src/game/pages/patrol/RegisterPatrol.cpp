/*
 * Gathers the template registration of the patrol, report and album pages behind a single call.
 */
#include "pages/patrol/RegisterPatrol.h"

#include "pages/patrol/PatrolMemoryTemplate.h"
#include "pages/patrol/PatrolTemplate.h"
#include "pages/patrol/ReportTemplate.h"

namespace Page {

void RegisterPatrol() {
    Patrol::RegisterPatrolTemplates();
    Patrol::RegisterReportTemplates();
    Patrol::RegisterAlbumTemplates();
}

}  // namespace Page
