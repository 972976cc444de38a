/*
 * Calls the registration function of each listed feature in turn, from title to profile. A new
 * feature folder needs both its include and its call added here, since nothing is discovered
 * automatically. The calls take no arguments and no result is looked at, so the list itself gives
 * no sign when a feature has been left out.
 */
#include "pages/Features.h"

#include "pages/cards/RegisterCards.h"
#include "pages/challenge/RegisterChallenge.h"
#include "pages/download/RegisterDownload.h"
#include "pages/event/RegisterEvent.h"
#include "pages/friend/RegisterFriend.h"
#include "pages/gacha/RegisterGacha.h"
#include "pages/gallan/RegisterGallan.h"
#include "pages/home/RegisterHome.h"
#include "pages/loginbonus/RegisterLoginBonus.h"
#include "pages/menu/RegisterMenu.h"
#include "pages/patrol/RegisterPatrol.h"
#include "pages/practice/RegisterPractice.h"
#include "pages/profile/RegisterProfile.h"
#include "pages/purchase/RegisterPurchase.h"
#include "pages/quest/RegisterQuest.h"
#include "pages/rehearsal/RegisterRehearsal.h"
#include "pages/shop/RegisterShop.h"
#include "pages/story/RegisterStory.h"
#include "pages/title/RegisterTitle.h"
#include "pages/tutorial/RegisterTutorial.h"

namespace Page {

void RegisterFeatures() {
    RegisterTitle();
    RegisterDownload();
    RegisterHome();
    RegisterEvent();
    RegisterLoginBonus();
    RegisterMenu();
    RegisterPurchase();
    RegisterChallenge();
    RegisterCards();
    RegisterQuest();
    RegisterPractice();
    RegisterRehearsal();
    RegisterShop();
    RegisterStory();
    RegisterGacha();
    RegisterPatrol();
    RegisterGallan();
    RegisterTutorial();
    RegisterFriend();
    RegisterProfile();
}

}  // namespace Page
