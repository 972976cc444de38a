/*
 * Puts a character's member picture on a carousel cell, if the cell has an image.
 */
#include "pages/gallan/GallanMemberCell.h"

#include "UI/Image.h"
#include "app/AC.h"

namespace Page::Gallan {

void GallanMemberCell::SetData(Logic::Chara chara) {
    if (auto* image = _memberImage.Get()) AC::SetSprite(AC::SpriteType::Member, chara.Image(), image);
}

}  // namespace Page::Gallan
