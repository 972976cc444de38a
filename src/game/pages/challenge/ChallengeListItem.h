#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Math/Color.h"
#include "Scroller/CellView.h"
#include "model/Challenge.h"

namespace Engine {
class GameObject;
class Image;
class Material;
class Slider;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class Icon;
class User;

namespace Page::Challenge {

// One step of the challenge list: its category label, goal, progress, rewards and either the
// button to where the goal is played or the receive button; the received mark once received.
class ChallengeListItem : public Engine::Copyable<ChallengeListItem, Platform::Scroller::CellView> {
public:
    using OnClick = std::function<void(Logic::Challenge challenge)>;

    Engine::ObjectRef<Engine::Image> _categoryLabelImage;
    Engine::ObjectRef<Engine::Text> _categoryLabelText;
    Engine::ObjectRef<Engine::Text> _descriptionText;
    Engine::ObjectRef<Engine::Text> _progressText;
    Engine::ObjectRef<Engine::Slider> _progressSlider;
    Engine::ObjectRef<Engine::Transform> _rewardIconArea;
    Engine::ObjectRef<ButtonBase> _challengeButton;
    Engine::ObjectRef<ButtonBase> _receiveButton;
    Engine::ObjectRef<Engine::GameObject> _gotView;
    Engine::ObjectRef<Icon> _rewardIconTemplate;
    float _rewardIconSize = 80.0f;
    Engine::Color _categoryColorBlack{}, _categoryColorPink{}, _categoryColorPurple{};
    std::shared_ptr<Engine::Material> _materialNormal, _materialPink, _materialPurple;
    std::vector<Engine::ObjectRef<Icon>> _iconList;
    bool _addedChallengeButtonOnClickEvent = false;
    bool _addedReceiveButtonOnClickEvent = false;
    Logic::Challenge _challenge;

    void SetData(const Logic::Challenge& challenge, const User& user);
    // Each attaches its listener once in the cell's life; the listener gets the step the cell
    // shows when it is clicked.
    void AddChallengeButtonOnClickEventOnce(OnClick onClick);
    void AddReceiveButtonOnClickEventOnce(OnClick onClick);

protected:
    void OnDestroy() override;

private:
    void AddOnce(ButtonBase* button, bool& added, OnClick onClick);

public:
    static constexpr auto REFS =
        Engine::Refs(&ChallengeListItem::_categoryLabelImage, &ChallengeListItem::_categoryLabelText,
                     &ChallengeListItem::_descriptionText, &ChallengeListItem::_progressText,
                     &ChallengeListItem::_progressSlider, &ChallengeListItem::_rewardIconArea,
                     &ChallengeListItem::_challengeButton, &ChallengeListItem::_receiveButton,
                     &ChallengeListItem::_gotView, &ChallengeListItem::_rewardIconTemplate,
                     Engine::RunTime(&ChallengeListItem::_iconList));
};

}  // namespace Page::Challenge
