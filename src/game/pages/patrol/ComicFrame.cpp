/*
 * Fills a frame with a comic's title and its picture, whose bundle name is a fixed prefix followed
 * by the id.
 */
#include "pages/patrol/ComicFrame.h"

#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "pages/patrol/PatrolPicture.h"

namespace Page::Patrol {

void ComicFrame::Create(int comicId, const std::string& title) {
    if (comicId == 0) return;
    LoadPicture(PatrolComicGetPopup::COMIC_BUNDLE + std::to_string(comicId), ComicImage);
    if (auto* text = Title.Get()) text->SetText(title);
}

}  // namespace Page::Patrol
