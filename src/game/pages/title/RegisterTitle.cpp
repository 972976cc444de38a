/*
 * Registers the title page's and the user registration's templates in one call.
 */
#include "pages/title/RegisterTitle.h"

#include "pages/title/TopTemplate.h"
#include "pages/title/UserRegistTemplate.h"

namespace Page {

void RegisterTitle() {
    Top::RegisterTopTemplates();
    UserRegist::RegisterUserRegistTemplates();
}

}  // namespace Page
