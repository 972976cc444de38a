/*
 * Runs the player's part of the result: the gauge climbs from the experience before the play to
 * that after it, while training points, jewels and the concierge's line are shown. Excute stores
 * the callback before Initialize sets everything up and starts the gauge. _completeAll ties the
 * rest together: it is set by the end of the gauge or by Skip, and TapStep reads it to decide
 * whether a tap skips or goes on.
 */
#include "pages/practice/InGameResultUser.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/InGameResultStepTap.h"
#include "pages/practice/InGameReward.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/cards/UserLevel.h"

// Puts the experience into a throwaway User and asks it, so the level rules stay in User. LevelUp
// hands this function to GaugeSegments to find the bounds of the levels passed.
InGameResult::LevelSpan InGameResultUser::UserSpan(int experience) {
    User at;
    at.experience = experience;
    return {at.Level(), at.TotalExp(), at.NextLevelExp()};
}

void InGameResultUser::Excute(Callback callback) {
    GetGameObject()->SetActive(true);
    _callback = std::move(callback);
    Initialize();
}

void InGameResultUser::Initialize() {
    if (auto* button = _touchButton.Get()) {
        // The listener holds an ObjectRef and not a bare this, so a click that arrives after the
        // step is gone does nothing.
        button->onClick.AddListener([self = Engine::ObjectRef<InGameResultUser>(this)] {
            if (auto* step = self.Get()) step->OnTouch();
        });
    }
    if (_userLevelTemplate && _userLeveWrapper) {
        if (auto* made = Engine::Instantiate(_userLevelTemplate->GetGameObject(), _userLeveWrapper.Get())) {
            made->SetActive(true);
            made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            _userLevel = made->GetComponent<Components::UserLevel>();
        }
    }
    auto& state = InGameState::instance();
    _newUser = state.user ? state.user : std::make_shared<User>();
    // This has to be a separate object: the gauge's show callback overwrites its experience during
    // the run, and LocalData::User must not change with it. Without a stored user the step counts
    // from a fresh User.
    _oldUser = std::make_shared<User>();
    if (LocalData::User) {
        _oldUser->experience = LocalData::User->experience;
        _oldUser->training = LocalData::User->training;
    }
    if (auto* gauge = _userLevel.Get()) gauge->SetData(*_oldUser);
    // Shows the difference, not the total: 120 before and 150 after gives 30.
    if (auto* text = _trainingPoint.Get())
        text->SetText(std::to_string(_newUser->training - _oldUser->training));
    LevelUp();
    if (auto* jewels = _inGameReward.Get()) jewels->Initialize([] {});
    SetMember();
}

void InGameResultUser::LevelUp() {
    const Engine::ObjectRef<InGameResultUser> self(this);
    InGameResult::GaugeView view;
    view.texts = [self](const InGameResult::GaugeSegment& segment) {
        if (auto* step = self.Get(); step && step->_userLevel)
            step->_userLevel->SetText(std::to_string(segment.exp), std::to_string(segment.span));
    };
    // Without a gauge widget, done is called at once so that the run can still reach its end. If
    // the step itself is gone, the run is simply dropped.
    view.animate = [self](float from, float to, std::function<void()> done) {
        auto* step = self.Get();
        if (!step) return;
        if (auto* gauge = step->_userLevel.Get())
            gauge->GuageAnimation(from, to, std::move(done));
        else if (done)
            done();
    };
    view.show = [self](int experience) {
        auto* step = self.Get();
        if (!step) return;
        step->_oldUser->experience = experience;
        if (auto* gauge = step->_userLevel.Get()) gauge->SetData(*step->_oldUser);
    };
    _gauge.Run(InGameResult::GaugeSegments(_oldUser->experience, _newUser->experience, UserSpan),
               std::move(view), [self] {
                   if (auto* step = self.Get()) step->_completeAll = true;
               });
}

// TapStep has already stopped the tweens without their completions, so the gauge's own end
// callback cannot be relied on. Skip therefore writes the final values and sets _completeAll
// itself; otherwise the next tap would skip again instead of going on.
void InGameResultUser::Skip() {
    _gauge.Complete();
    if (auto* gauge = _userLevel.Get(); gauge && _newUser) gauge->SetData(*_newUser);
    _completeAll = true;
}

void InGameResultUser::OnTouch() {
    InGameResult::TapStep(*this);
}

void InGameResultUser::SetMember() {
    if (!_characterConciergeTemplate || !_characterConciergeArea) return;
    auto* made =
        Engine::Instantiate(_characterConciergeTemplate->GetGameObject(), _characterConciergeArea.Get());
    if (!made) return;
    made->SetActive(true);
    auto& state = InGameState::instance();
    const auto row = state.ConciergeMaster();
    if (auto* view = made->GetComponent<Components::CharacterConciergeView>())
        view->SetData(state.ConciergeCharaMaster().name, row.serif, state.ConciergeCharaTexture(), {});
    // A row without a voice stays silent, and the text is shown whether or not the sound plays.
    if (!row.voice.empty())
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) (void)sound->PlaySe(row.voice);
}
