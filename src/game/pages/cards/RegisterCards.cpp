#include "pages/cards/RegisterCards.h"

#include "pages/cards/CardDetailTemplate.h"
#include "pages/cards/CardListTemplate.h"

namespace Page {

void RegisterCards() {
    CardTop::RegisterCardListTemplates();
    CardTop::RegisterCardDetailTemplates();
}

}  // namespace Page
