/*
 * Gathers the registration of the gacha top, result, animation and tutorial templates into one
 * call, so callers need not know the separate functions.
 */
#include "pages/gacha/RegisterGacha.h"

#include "pages/gacha/GachaAnimationTemplate.h"
#include "pages/gacha/GachaResultTemplate.h"
#include "pages/gacha/GachaTopTemplate.h"
#include "pages/gacha/TutorialGachaPages.h"

namespace Page {

void RegisterGacha() {
    Gacha::RegisterGachaTopTemplate();
    Gacha::RegisterGachaResultTemplate();
    Gacha::RegisterGachaAnimationTemplate();
    Gacha::RegisterTutorialGachaTemplates();
}

}  // namespace Page
