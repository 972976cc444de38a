#include "pages/patrol/RegisterPatrol.h"

#include "pages/patrol/PatrolTemplate.h"

namespace Page {

void RegisterPatrol() {
    Patrol::RegisterPatrolTemplates();
}

}  // namespace Page
