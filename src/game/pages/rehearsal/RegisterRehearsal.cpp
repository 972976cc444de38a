/*
 * Ties the names of the rehearsal templates to the functions that build them. The shared widgets
 * come first, then the list and detail pages with their tutorial forms, the execute, success and
 * failed pages, and the special rehearsal line.
 */
#include "pages/rehearsal/RegisterRehearsal.h"

#include <string>

#include "Core/Templates.h"
#include "pages/rehearsal/RehearsalTemplates.h"
#include "ui/rehearsal/RehearsalStaticClass.h"
#include "ui/rehearsal/RehearsalWidgetTemplates.h"

namespace Page {

void RegisterRehearsal() {
    // The pages copy the shared stage card and gauge from their templates.
    Rehearsal::RegisterRehearsalWidgetTemplates();
    Engine::Templates::Register(std::string(Rehearsal::REHEARSAL_LIST_TEMPLATE),
                                Rehearsal::BuildRehearsalList);
    Engine::Templates::Register(std::string(Rehearsal::REHEARSAL_DETAIL_TEMPLATE),
                                Rehearsal::BuildRehearsalDetail);
    // The tutorial's list and detail have names and builders of their own, so they stand beside
    // the normal pages instead of replacing them.
    Engine::Templates::Register(std::string(Rehearsal::TUTORIAL_REHEARSAL_LIST_TEMPLATE),
                                Rehearsal::BuildTutorialRehearsalList);
    Engine::Templates::Register(std::string(Rehearsal::TUTORIAL_REHEARSAL_DETAIL_TEMPLATE),
                                Rehearsal::BuildTutorialRehearsalDetail);
    Engine::Templates::Register(std::string(Rehearsal::REHEARSAL_EXECUTE_TEMPLATE),
                                Rehearsal::BuildRehearsalExecute);
    Engine::Templates::Register(std::string(Rehearsal::REHEARSAL_SUCCESS_TEMPLATE),
                                Rehearsal::BuildRehearsalSuccess);
    Engine::Templates::Register(std::string(Rehearsal::REHEARSAL_FAILED_TEMPLATE),
                                Rehearsal::BuildRehearsalFailed);
    // This name comes from RehearsalStaticClass, not from the template constants; changing it
    // there changes the registered name as well.
    Engine::Templates::Register(
        std::string(Rehearsal::RehearsalStaticClass::SPECIAL_REHEARSAL_LINE_PREFAB_PATH),
        Rehearsal::BuildSpecialRehearsalLine);
}

}  // namespace Page
