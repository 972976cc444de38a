/*
 * Fills one reusable row of the challenge list from a step and the user's progress, and passes
 * clicks on its two buttons to the listeners. SetData may run many times on the same cell, so it
 * sets or hides what the previous step left behind and keeps the icons it has made for later use.
 * The listeners are attached once and read _challenge at the moment of the click, which ties them
 * to the step shown last and not to the one shown when they were added.
 */
#include "pages/challenge/ChallengeListItem.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/icon/Icon.h"

namespace Page::Challenge {

void ChallengeListItem::SetData(const Logic::Challenge& challenge, const User& user) {
    // The click listeners read this copy, so it must be replaced on every call, even when the
    // widgets below are absent.
    _challenge = challenge;
    const auto content = _challenge.ContentMaster();
    const auto setting = _challenge.SettingMaster();

    // Pink is the default colour, used for "pink" itself and for an unknown category. An unknown
    // category also leaves the text's material as it is, since there is none to choose.
    Engine::Color colour = _categoryColorPink;
    std::shared_ptr<Engine::Material> material;
    bool swapMaterial = true;
    if (content.categoryColor == "black") {
        colour = _categoryColorBlack;
        material = _materialNormal;
    } else if (content.categoryColor == "pink") {
        material = _materialPink;
    } else if (content.categoryColor == "purple") {
        colour = _categoryColorPurple;
        material = _materialPurple;
    } else {
        swapMaterial = false;
    }
    if (_categoryLabelImage) _categoryLabelImage->SetColor(colour);
    if (_categoryLabelText) {
        if (swapMaterial) _categoryLabelText->material = material;
        _categoryLabelText->SetMaterialDirty();
        _categoryLabelText->SetText(content.categoryText);
    }
    if (_descriptionText) _descriptionText->SetText(_challenge.Description());

    // Progress is looked up by content and condition, not by the step's own id, so steps of one
    // challenge that share both read the same count.
    const int count =
        user.GetChallengeProgressCount(challenge.challengeId, setting.challengeContentId, setting.condition);
    // Progress past the goal is cut to the goal: a count of 12 for a goal of 10 shows "10/10" and
    // a full bar.
    const int shown = std::min(count, setting.value);
    if (_progressText) _progressText->SetText(std::to_string(shown) + "/" + std::to_string(setting.value));
    // The slider gets a fraction from 0 to 1, so 3 of 5 is 0.6. A goal of 0 gives an empty bar
    // instead of a division by zero, and no change event is raised.
    if (_progressSlider)
        _progressSlider->SetValueWithoutNotify(
            setting.value > 0 ? static_cast<float>(shown) / static_cast<float>(setting.value) : 0.0f);

    // All icons are hidden first, so a cell that showed three rewards and now has one does not
    // keep the other two.
    for (auto& icon : _iconList)
        if (icon) icon->GetGameObject()->SetActive(false);
    const auto rewards = _challenge.Rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Icons are made on demand, at most one per pass, which keeps index i valid below. When
        // one cannot be made the loop has to stop, because _iconList[i] would not exist.
        if (_iconList.size() < i + 1) {
            if (!_rewardIconTemplate || !_rewardIconArea) break;
            auto* made = Engine::Instantiate(_rewardIconTemplate->GetGameObject(), _rewardIconArea.Get());
            auto* icon = made ? made->GetComponent<Icon>() : nullptr;
            if (!icon) break;
            icon->SetScale(_rewardIconSize / Icon::SIZE);
            icon->SetShowDetailPopupByLongTap(true);
            _iconList.emplace_back(icon);
        }
        auto* icon = _iconList[i].Get();
        // The reference can be empty if the icon object was destroyed; its slot is passed over and
        // the later rewards still show.
        if (!icon) continue;
        icon->Create(Icon::SpriteType::Icon, rewards[i]);
        icon->GetGameObject()->SetActive(true);
    }

    // One flag drives both buttons, so exactly one of them is active when both exist.
    const bool receivable =
        user.ExistReceivableChallengeReward(challenge.challengeId, challenge.challengeSettingId);
    if (_receiveButton) _receiveButton->GetGameObject()->SetActive(receivable);
    if (_challengeButton) {
        _challengeButton->GetGameObject()->SetActive(!receivable);
        // A step without a place to go keeps its button visible but disabled.
        if (!receivable) _challengeButton->SetEnable(static_cast<bool>(_challenge.CreateTransition()));
    }
    if (_gotView)
        _gotView->SetActive(
            user.IsReceivedChallengeReward(challenge.challengeId, challenge.challengeSettingId));
}

// The caller's flag is set only when there is a button, so a call made while the button is missing
// can be repeated later. Further calls drop their onClick. The lambda holds an ObjectRef instead
// of a bare this, so a click after the cell is gone does nothing.
void ChallengeListItem::AddOnce(ButtonBase* button, bool& added, OnClick onClick) {
    if (added || !button) return;
    added = true;
    Engine::ObjectRef<ChallengeListItem> self(this);
    button->onClick.AddListener([self, onClick = std::move(onClick)] {
        if (self && onClick) onClick(self->_challenge);
    });
}

void ChallengeListItem::AddChallengeButtonOnClickEventOnce(OnClick onClick) {
    AddOnce(_challengeButton.Get(), _addedChallengeButtonOnClickEvent, std::move(onClick));
}

void ChallengeListItem::AddReceiveButtonOnClickEventOnce(OnClick onClick) {
    AddOnce(_receiveButton.Get(), _addedReceiveButtonOnClickEvent, std::move(onClick));
}

// Clears the buttons completely, which also releases the callbacks they hold.
void ChallengeListItem::OnDestroy() {
    if (auto* button = _challengeButton.Get()) button->onClick.RemoveAllListeners();
    if (auto* button = _receiveButton.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace Page::Challenge
