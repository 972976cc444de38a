/*
 * Fills one album slot from an entry and hands a tapped, unlocked comic to the album controller
 * above it. Pictures arrive through callbacks, so each fill takes a new number and a callback
 * applies its sprite only while that number is current. A tap does nothing until the comic's
 * sprite has arrived.
 */
#include "pages/patrol/MemoryComicFrame.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "pages/patrol/PatrolMemoryController.h"
#include "pages/patrol/PatrolPicture.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {

void MemoryComicFrame::Create(const MemoryComic& entry) {
    BindTap();
    data = entry;
    // Cleared before the new load, so a tap in between cannot open the previous entry's picture.
    comicSprite = nullptr;
    const int shown = ++_shown;
    if (LockFrame) LockFrame->SetActive(entry.isLock);
    if (ComicImage) ComicImage->GetGameObject()->SetActive(!entry.isLock);
    Engine::ObjectRef<MemoryComicFrame> self(this);
    if (entry.isLock) {
        // The previous entry's faces go dark first; an icon comes back only when its own sprite
        // arrives.
        for (auto& icon : IconList)
            if (icon) icon->GetGameObject()->SetActive(false);
        // The first six characters only, by their column.
        for (int n = 1; n <= ICON_COUNT; ++n) {
            const int charaId = entry.comic.CharaId(n);
            // 0 is an empty column, whose icon stays hidden.
            if (charaId == 0) continue;
            LoadSprite(ICON_BUNDLE, "partner_" + std::to_string(charaId),
                       [self, shown, n](std::shared_ptr<Engine::Sprite> sprite) {
                           auto* slot = self.Get();
                           if (!slot || slot->_shown != shown) return;
                           // Columns count from 1 and icons from 0: character column 1 goes to
                           // IconList[0].
                           if (auto* icon = slot->IconList[n - 1].Get()) {
                               icon->SetSprite(std::move(sprite));
                               icon->GetGameObject()->SetActive(true);
                           }
                       });
        }
        if (ReadImage) ReadImage->SetActive(false);
        return;
    }
    if (ReadImage) ReadImage->SetActive(!entry.isRead);
    LoadSprite(PatrolComicGetPopup::COMIC_BUNDLE + std::to_string(entry.comic.id), {},
               [self, shown](std::shared_ptr<Engine::Sprite> sprite) {
                   auto* slot = self.Get();
                   if (!slot || slot->_shown != shown) return;
                   // Copied before the move below empties the local pointer; SendComic needs it.
                   slot->comicSprite = sprite;
                   if (slot->ComicImage) slot->ComicImage->SetSprite(std::move(sprite));
               });
}

void MemoryComicFrame::SendComic() {
    if (data.isLock || !comicSprite) return;
    if (auto* album = GetGameObject()->GetComponentInParent<PatrolMemoryController>())
        album->PopupComic(comicSprite, data);
    if (ReadImage) ReadImage->SetActive(false);
}

void MemoryComicFrame::BindTap() {
    // Create runs on each refill, the binding only on the first.
    if (_bound) return;
    _bound = true;
    PageKit::Bind(GetGameObject()->GetComponent<ButtonBase>(), *this, &MemoryComicFrame::SendComic);
}

}  // namespace Page::Patrol
