/*
 * Builds one result row per team card and waits until all of them have played their experience
 * gain. Rows report by raising a shared counter, which Update compares with the number built
 * before it marks the step complete. Taps go through InGameResult::TapStep.
 */
#include "pages/practice/InGameResultCard.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "model/Card.h"
#include "pages/practice/InGameResultCardListItem.h"
#include "pages/practice/InGameResultStepTap.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"

void InGameResultCard::Excute(Callback callback) {
    GetGameObject()->SetActive(true);
    _callback = std::move(callback);
    const Engine::ObjectRef<InGameResultCard> self(this);
    if (auto* button = _touchButton.Get()) {
        button->onClick.AddListener([self] {
            if (auto* step = self.Get()) step->OnTouch();
        });
    }
    _rowCount = 0;
    _rowTotal = 0;
    _waiting = true;
    auto& state = InGameState::instance();
    for (const auto& card : state.DeckCardList()) {
        if (!card || !_cardItemTemplate || !_cardList) continue;
        // A reply that left the card out of the play's player has nothing to show for it.
        auto after = state.FindUserCard(card->id);
        // Skipped cards are not counted in _rowTotal, so the step does not wait for them.
        if (!after) continue;
        auto* made = Engine::Instantiate(_cardItemTemplate->GetGameObject(), _cardList.Get());
        if (!made) continue;
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->SetActive(true);
        auto* row = made->GetComponent<InGameResultCardListItem>();
        if (!row) continue;
        _cardItemList.emplace_back(row);
        ++_rowTotal;
        row->Initialize(after, [self] {
            if (auto* step = self.Get()) ++step->_rowCount;
        });
    }
}

// Checking here rather than in the rows' callback means the total is final, even if a row finishes
// while others are still being built. With no rows, 0 of 0 completes at the first update. With
// five rows, three of them finished, a skip brings the count to eight.
void InGameResultCard::Update() {
    // At least: a skip makes rows that had finished call back once more.
    if (!_waiting || _rowCount < _rowTotal) return;
    _waiting = false;
    _completeAll = true;
}

void InGameResultCard::Skip() {
    for (auto& ref : _cardItemList)
        if (auto* row = ref.Get()) row->Skip();
}

void InGameResultCard::OnTouch() {
    InGameResult::TapStep(*this);
}
