#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/CardSortParam.h"

class Card;

namespace Page::CardTop {

// The name of an order as the list shows it; empty for a value outside the eight.
[[nodiscard]] std::string SortTitle(CardOrdrType order);

// The player's cards in `order`: one stable sort by the order's key in the chosen direction, then
// by character id and master id, both ascending; equal cards keep the order of `cards`. An order
// outside the eight keeps `cards` as they are. Then every card an entry of `hidden` names (an
// attribute or a character) is left out.
[[nodiscard]] std::vector<std::shared_ptr<Card>> SortCards(const std::vector<std::shared_ptr<Card>>& cards,
                                                           CardOrdrType order, bool isASC,
                                                           const std::vector<CardSortParam::Filter>& hidden);

}  // namespace Page::CardTop
