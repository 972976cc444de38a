/*
 * Registers the templates of the card pages in one call; a new card template's registration has to
 * be added here to be covered by it.
 */
#include "pages/cards/RegisterCards.h"

#include "pages/cards/CardDetailTemplate.h"
#include "pages/cards/CardListTemplate.h"
#include "pages/cards/DeckTemplate.h"
#include "pages/cards/PotentialTemplate.h"
#include "pages/cards/TalentTemplate.h"

namespace Page {

void RegisterCards() {
    CardTop::RegisterCardListTemplates();
    CardTop::RegisterCardDetailTemplates();
    CardTop::RegisterDeckTemplates();
    CardTop::RegisterTalentTemplates();
    CardTop::RegisterPotentialTemplates();
}

}  // namespace Page
