#pragma once

namespace Page {

// The shop's templates: its pages, the item purchase and its completion, the item detail.
void RegisterShop();

}  // namespace Page
