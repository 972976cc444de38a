/*
 * Shows the team's characters as rows and then opens story popups one after another. Excute makes
 * the rows, each reporting through a counter that Update compares with the number of rows made.
 * Once the count is reached, OpenUnLockPopup takes over and calls itself again from each popup's
 * callback until its queue is empty. Only then does _completeAll become true.
 */
#include "pages/practice/InGameResultChara.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "model/Card.h"
#include "pages/practice/InGameResultCharaListItem.h"
#include "pages/practice/InGameResultStepTap.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"
#include "ui/story/LoveStoryPopup.h"

void InGameResultChara::Excute(Callback callback) {
    GetGameObject()->SetActive(true);
    _callback = std::move(callback);
    const Engine::ObjectRef<InGameResultChara> self(this);
    if (auto* button = _touchButton.Get()) {
        button->onClick.AddListener([self] {
            if (auto* step = self.Get()) step->OnTouch();
        });
    }
    _rowCount = 0;
    _rowTotal = 0;
    _waiting = true;
    auto& state = InGameState::instance();
    std::vector<int> seen;
    for (const auto& card : state.DeckCardList()) {
        if (!card || !_charaItemTemplate || !_charaList) continue;
        const int charaId = card->Master().charaId;
        // A character on several cards gets one row: charaIds 3, 5, 3 give the rows 3 and 5.
        if (std::find(seen.begin(), seen.end(), charaId) != seen.end()) continue;
        seen.push_back(charaId);
        auto* made = Engine::Instantiate(_charaItemTemplate->GetGameObject(), _charaList.Get());
        if (!made) continue;
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->SetActive(true);
        auto* row = made->GetComponent<InGameResultCharaListItem>();
        if (!row) continue;
        const auto after = state.FindUserChara(charaId);
        _unlockStoryCharaList.push_back(*after);
        _charaItemList.emplace_back(row);
        // Counted before Initialize, since a row without a gauge calls back from inside that call.
        ++_rowTotal;
        row->Initialize(*after, [self] {
            if (auto* step = self.Get()) ++step->_rowCount;
        });
    }
}

void InGameResultChara::Update() {
    // At least: a skip makes rows that had finished call back once more.
    if (!_waiting || _rowCount < _rowTotal) return;
    _waiting = false;
    OpenUnLockPopup();
}

void InGameResultChara::OpenUnLockPopup() {
    while (!_unlockStoryCharaList.empty()) {
        // Taken off the queue before the popup opens, so the popup's callback goes on with the
        // next character and a popup that cannot be made is passed over.
        Logic::Chara chara = std::move(_unlockStoryCharaList.front());
        _unlockStoryCharaList.pop_front();
        if (!_loveStoryPopupTemplate || !_mainContent) continue;
        auto* made = Engine::Instantiate(_loveStoryPopupTemplate->GetGameObject(), _mainContent.Get());
        auto* popup = made ? made->GetComponent<Components::LoveStoryPopup>() : nullptr;
        if (!popup) continue;
        made->SetActive(true);
        popup->Initialize(chara, [self = Engine::ObjectRef<InGameResultChara>(this)] {
            if (auto* step = self.Get()) step->OpenUnLockPopup();
        });
        return;
    }
    _completeAll = true;
}

void InGameResultChara::Skip() {
    for (auto& ref : _charaItemList)
        if (auto* row = ref.Get()) row->Skip();
}

// Taps count while the rows run (_waiting) and after the last popup (_completeAll).
void InGameResultChara::OnTouch() {
    // Not while a love story is announced: its own taps belong to it.
    if (!_completeAll && !_waiting) return;
    InGameResult::TapStep(*this);
}
