/*
 * Shows the rank-up panel and then the before-and-after detail, or passes straight on when the
 * play brought no level. Control runs from Excute through RankUp, a tap seen in Update, ShowDetail
 * and the OK button to Next. The flags _showRankup, _detailOpening and _showDetail keep these
 * stages in order.
 */
#include "pages/practice/InGameResultUserLevelUp.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Input/Input.h"
#include "Tween/Shortcuts.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"

namespace {

void SetNumber(const Engine::ObjectRef<Engine::Text>& text, int value) {
    if (auto* label = text.Get()) label->SetText(std::to_string(value));
}

// Only x and y go to zero; z stays at 1 because the panels are flat.
void ScaleZero(const Engine::ObjectRef<Engine::GameObject>& go) {
    if (auto* object = go.Get()) object->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
}

}  // namespace

void InGameResultUserLevelUp::Excute(Callback callback) {
    // Without a level-up the callback runs at once, and the panel stays inactive with no listener
    // added.
    if (!InGameState::instance().IsLevelUp()) {
        if (callback) callback();
        return;
    }
    GetGameObject()->SetActive(true);
    if (auto* ok = _okButton.Get()) {
        ok->onClick.AddListener([self = Engine::ObjectRef<InGameResultUserLevelUp>(this)] {
            if (auto* step = self.Get()) step->Next();
        });
        // OK stays hidden until the detail has opened, so Next cannot be reached early.
        ok->GetGameObject()->SetActive(false);
    }
    // The opening tweens grow from the current scale to 1, so both panels must be at zero before
    // RankUp starts.
    ScaleZero(_rankup);
    ScaleZero(_detail);
    _callback = std::move(callback);
    Initialize();
    RankUp();
}

void InGameResultUserLevelUp::Initialize() {
    _newUser = InGameState::instance().user;
    if (!_newUser) _newUser = std::make_shared<User>();
    _oldUser = std::make_shared<User>();
    if (LocalData::User) _oldUser->experience = LocalData::User->experience;
    SetNumber(_lvFrom, _oldUser->Level());
    SetNumber(_lvTo, _newUser->Level());
    SetNumber(_apFrom, _oldUser->MaxAction());
    SetNumber(_apTo, _newUser->MaxAction());
    SetNumber(_level, _newUser->Level());
}

void InGameResultUserLevelUp::RankUp() {
    auto* panel = _rankup.Get();
    if (!panel) {
        // With no panel to open, the flag is set directly; otherwise Update would wait for it
        // forever.
        _showRankup = true;
        return;
    }
    panel->SetActive(true);
    Platform::Tween::Scale(panel->GetTransform(), 1.0f, OPEN_TIME)
        .OnComplete([self = Engine::ObjectRef<InGameResultUserLevelUp>(this)] {
            if (auto* step = self.Get()) step->_showRankup = true;
        });
}

void InGameResultUserLevelUp::Update() {
    // A tap 0.2 seconds into the 0.5 second opening is ignored, because _showRankup is set only
    // when the tween completes.
    if (!_showRankup || _showDetail || _detailOpening) return;
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    if (auto* panel = _rankup.Get()) panel->SetActive(false);
    ShowDetail();
}

void InGameResultUserLevelUp::ShowDetail() {
    _detailOpening = true;
    const Engine::ObjectRef<InGameResultUserLevelUp> self(this);
    auto opened = [self] {
        auto* step = self.Get();
        if (!step) return;
        step->_showDetail = true;
        if (auto* ok = step->_okButton.Get()) ok->GetGameObject()->SetActive(true);
    };
    auto* panel = _detail.Get();
    if (!panel) return opened();
    panel->SetActive(true);
    Platform::Tween::Scale(panel->GetTransform(), 1.0f, OPEN_TIME).OnComplete(std::move(opened));
}

void InGameResultUserLevelUp::Next() {
    // Taking the callback out first makes a second press return early, so the queue goes on once.
    auto callback = std::exchange(_callback, {});
    if (!callback) return;
    GetGameObject()->SetActive(false);
    callback();
}
