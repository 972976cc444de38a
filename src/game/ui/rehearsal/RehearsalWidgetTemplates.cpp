/*
 * Registers the builders of the two shared widgets under their template names; a name that is
 * already registered is skipped, so repeated calls leave the first registration in place.
 */
#include "ui/rehearsal/RehearsalWidgetTemplates.h"

#include <string>

#include "Core/Templates.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"

namespace Page::Rehearsal {

void RegisterRehearsalWidgetTemplates() {
    struct Entry {
        std::string_view name;
        void (*build)(Engine::GameObject&);
    };
    for (const Entry& entry : {Entry{RehearsalListItem::TEMPLATE, RehearsalListItem::BuildTemplate},
                               Entry{GallanPowerGauge::TEMPLATE, GallanPowerGauge::BuildTemplate}})
        if (!Engine::Templates::Contains(entry.name))
            Engine::Templates::Register(std::string(entry.name), entry.build);
}

}  // namespace Page::Rehearsal
