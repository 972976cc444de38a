/*
 * Rebuilds one shop row: queues the row's old children for destruction, then clones the tile
 * template for at most ITEMS_PER_ROW consecutive entries of the full item list.
 */
#include "pages/shop/ShopView.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "pages/shop/ShopItemListIcon.h"

namespace Page::Shop {

void ShopView::Create(const std::vector<DTO::DTOShopItem>& items, int index, std::function<void()> action) {
    auto* transform = GetTransform();
    // Snapshot: the destroys are queued, the children list stays as it is this frame.
    std::vector<Engine::GameObject*> old;
    for (int i = 0; i < transform->ChildCount(); ++i)
        old.push_back(transform->GetChild(i)->GetGameObject());
    for (auto* child : old)
        Engine::Object::Destroy(child);
    GetGameObject()->SetActive(true);
    if (!_shopItemListIcon) return;
    for (int k = 0; k < ITEMS_PER_ROW; ++k) {
        // The position counts in the whole list, so a short last row ends early: with 7 items and
        // index 6, k = 0 fills a tile and k = 1 gives 7, which stops the loop.
        const std::size_t at = static_cast<std::size_t>(index + k);
        if (index + k < 0 || at >= items.size()) break;
        auto* made = Engine::Instantiate(_shopItemListIcon->GetGameObject(), transform);
        if (!made) continue;
        made->SetActive(true);
        if (auto* tile = made->GetComponent<ShopItemListIcon>()) tile->Create(items[at], action);
    }
}

}  // namespace Page::Shop
