/*
 * Registers the builders of the small status widgets under their template names. A name that is
 * already present is skipped, so a repeated call adds nothing and an earlier registration stays in
 * place.
 */
#include "ui/cards/StatusWidgetTemplates.h"

#include <string>

#include "Core/Templates.h"
#include "ui/cards/CardExpGauge.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/cards/ShowDeckSkillPopup.h"
#include "ui/cards/SynchroTalkPopup.h"
#include "ui/cards/TrophyDetailPopup.h"
#include "ui/cards/TrophyIcon.h"
#include "ui/cards/UserLevel.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/icon/Icon.h"

namespace Components {

void RegisterStatusWidgetTemplates() {
    // Pairs a template name with the static function that builds it. A new widget needs only one
    // more entry in the table below.
    struct Entry {
        std::string_view name;
        void (*build)(Engine::GameObject&);
    };
    // Icon registers through its own function and comes before the table, because
    // ShowDeckSkillPopup::BuildTemplate instantiates Icon::TEMPLATE for its row.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    // The icon first: the detail popup's template holds a copy of it.
    for (const Entry& entry :
         {Entry{TrophyIcon::TEMPLATE, TrophyIcon::BuildTemplate},
          Entry{TrophyDetailPopup::TEMPLATE, TrophyDetailPopup::BuildTemplate},
          Entry{CardExpGauge::TEMPLATE, CardExpGauge::BuildTemplate},
          Entry{UserLevel::TEMPLATE, UserLevel::BuildTemplate},
          Entry{GallanLoveGauge::TEMPLATE, GallanLoveGauge::BuildTemplate},
          Entry{ShowDeckSkillPopup::PRACTICE_TEMPLATE, ShowDeckSkillPopup::BuildTemplate},
          Entry{ShowDeckSkillPopup::REHEARSAL_TEMPLATE, ShowDeckSkillPopup::BuildTemplate},
          Entry{SynchroTalkPopup::TEMPLATE, SynchroTalkPopup::BuildTemplate},
          Entry{GallanProfileController::TEMPLATE, GallanProfileController::BuildTemplate}})
        if (!Engine::Templates::Contains(entry.name))
            Engine::Templates::Register(std::string(entry.name), entry.build);
}

}  // namespace Components
