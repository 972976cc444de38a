/*
 * Registers the profile and trophy templates through one outside function.
 */
#include "pages/profile/RegisterProfile.h"

#include "pages/profile/ProfileTemplate.h"

namespace Page {

void RegisterProfile() {
    Profile::RegisterProfileTemplates();
}

}  // namespace Page
