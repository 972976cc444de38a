#pragma once

namespace Page {

// The card pages: the card top, the card list with its order and farewell, and the card detail.
void RegisterCards();

}  // namespace Page
