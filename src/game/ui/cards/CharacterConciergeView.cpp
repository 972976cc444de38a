/*
 * Fills whichever of the panel's widgets are bound and passes the caller's callbacks on to the
 * sprite loading.
 */
#include "ui/cards/CharacterConciergeView.h"

#include <utility>

#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"

namespace Components {

void CharacterConciergeView::SetData(const std::string& name, const std::string& serif,
                                     const std::string& imageName, std::function<void()> onImageSet,
                                     std::function<void()> onImageFailed) {
    if (_charaNameText) _charaNameText->SetText(name);
    if (_serifText) _serifText->SetText(AC::ReplaceNewlineCode(serif));
    // With nothing to load, onImageSet runs before SetData returns, so callers must be ready for
    // it; the previous sprite stays.
    if (imageName.empty() || imageName == "0" || !_charaImage) {
        if (onImageSet) onImageSet();
        return;
    }
    AC::SetSprite(AC::SpriteType::Member, imageName, _charaImage.Get(), std::move(onImageSet),
                  std::move(onImageFailed));
}

}  // namespace Components
