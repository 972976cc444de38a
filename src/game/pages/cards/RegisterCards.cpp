#include "pages/cards/RegisterCards.h"

#include "pages/cards/CardListTemplate.h"

namespace Page {

void RegisterCards() {
    CardTop::RegisterCardListTemplates();
}

}  // namespace Page
