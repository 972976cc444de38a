/*
 * Passes the page's registration on to the code that owns its template.
 */
#include "pages/loginbonus/RegisterLoginBonus.h"

#include "pages/loginbonus/LoginBonusTemplate.h"

namespace Page {

void RegisterLoginBonus() {
    LoginBonus::RegisterLoginBonusTemplate();
}

}  // namespace Page
