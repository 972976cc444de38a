/*
 * Fills one cost row by copying the icon prefab into its frame and writing the text the caller has
 * already formatted.
 */
#include "pages/cards/PotentialItemObj.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Text.h"
#include "ui/icon/Icon.h"

namespace Page::CardTop {

void PotentialItemObj::Create(int refId, const std::string& text, int needCount) {
    GetGameObject()->SetActive(true);
    if (Icon && IconFrame)
        if (auto* made = Engine::Instantiate(Icon->GetGameObject(), IconFrame.Get())) {
            made->SetActive(true);
            // The leading :: is needed because the member Icon hides the class of that name.
            if (auto* icon = made->GetComponent<::Icon>()) {
                icon->SetScale(ICON_SCALE);
                icon->Create(4, refId, needCount, 0, 0);
            }
        }
    if (auto* count = NeedCount.Get()) count->SetText(text);
}

}  // namespace Page::CardTop
