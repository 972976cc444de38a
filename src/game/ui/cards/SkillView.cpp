/*
 * Fills a skill row in one of two forms. Since the scroller can hand the same row out again, each
 * overload also undoes what the other leaves behind: the practice form hides the condition text,
 * and the rehearsal form hides the icon and shows the condition text again.
 */
#include "ui/cards/SkillView.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "ui/icon/Icon.h"

namespace Components {

void SkillView::Create(DeckSkillInfo info) {
    // The copy is made once and kept in _madeIcon, so later calls only refill it. Without a model
    // icon or a holder the row shows its texts alone.
    if (!_madeIcon && icon && iconTransform) {
        auto* made = Engine::Instantiate(icon->GetGameObject(), iconTransform.Get());
        if (made) {
            made->SetActive(true);
            _madeIcon = made->GetComponent<Icon>();
        }
    }
    if (auto* shown = _madeIcon.Get()) {
        shown->GetGameObject()->SetActive(true);
        shown->Create(info.card, false, false, true);
    }
    if (auto* text = SkillName.Get()) text->SetText(info.skillName);
    if (auto* text = SkillContent.Get()) text->SetText(info.skillContent);
    if (auto* text = ConditionText.Get()) text->GetGameObject()->SetActive(false);
}

void SkillView::Create(const DeckRehearsalSkillInfo& info) {
    if (auto* shown = _madeIcon.Get()) shown->GetGameObject()->SetActive(false);
    if (auto* text = SkillName.Get()) text->SetText(info.skillName);
    if (auto* text = SkillContent.Get()) text->SetText(info.effectText);
    if (auto* text = ConditionText.Get()) {
        text->GetGameObject()->SetActive(true);
        text->SetText(info.conditionText);
    }
}

}  // namespace Components
