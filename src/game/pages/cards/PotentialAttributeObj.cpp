/*
 * Fills one row with a picture and a text, taking the reward branch for both when `reward` is set;
 * the point is then ignored.
 */
#include "pages/cards/PotentialAttributeObj.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/PotentialRules.h"

namespace Page::CardTop {

void PotentialAttributeObj::Create(int attribute, int point, bool single, bool reward) {
    GetGameObject()->SetActive(true);
    if (auto* image = Attribute.Get()) {
        // Attributes count from 1, so 3 takes sprite 2; a value outside the list leaves the
        // current picture.
        if (!reward && attribute >= 1 && attribute <= static_cast<int>(attributeList.size()))
            image->SetSprite(attributeList[static_cast<std::size_t>(attribute - 1)]);
        else if (reward)
            ShowBundleSprite(POTENTIAL_TEXTURES, SmallRewardImage(attribute, 1), image);
    }
    auto* text = PointText.Get();
    if (!text) return;
    if (reward) {
        text->SetText("報酬ももらえます！");
        return;
    }
    text->SetText(single ? GainText(attribute, point) : std::to_string(point));
}

}  // namespace Page::CardTop
