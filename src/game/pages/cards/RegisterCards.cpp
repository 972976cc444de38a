#include "pages/cards/RegisterCards.h"

#include "pages/cards/CardDetailTemplate.h"
#include "pages/cards/CardListTemplate.h"
#include "pages/cards/DeckTemplate.h"

namespace Page {

void RegisterCards() {
    CardTop::RegisterCardListTemplates();
    CardTop::RegisterCardDetailTemplates();
    CardTop::RegisterDeckTemplates();
}

}  // namespace Page
