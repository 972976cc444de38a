#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/Event.h"
#include "pages/gacha/GachaMasterManager.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::Gacha {

// One draw button of the gacha top page: the price in the option's currency, the card count, the
// step, and a balloon with the draw limit, the tickets held or the option's text.
class GachaExecuteButton : public Engine::Copyable<GachaExecuteButton, Engine::Behaviour> {
public:
    enum class BackgroundImageTypes { NONE = 0, NORMAL_1 = 1, NORMAL_10 = 2, PAID_1 = 3, PAID_10 = 4 };
    using BackgroundImageDefine = std::pair<BackgroundImageTypes, std::shared_ptr<Engine::Sprite>>;
    using CurrencyIconDefine = std::pair<CurrencyTypes, std::shared_ptr<Engine::Sprite>>;

    static constexpr const char* STEP_FORMAT = "{0} <size=12>回目</size>";
    static constexpr const char* STEP_LAST_FORMAT = "{0} <size=12>回目 以降</size>";
    static constexpr const char* TICKET_FORMAT = "所持数 <color=#E9548C><size=16>{0}</size></color>";
    static constexpr const char* DAILY_ONCE = "1日 <color=#E9548C><size=16>1</size></color> 回限定";
    static constexpr const char* DAILY_FORMAT =
        "1日 <color=#E9548C><size=16>{0}</size></color> 回限定  あと "
        "<color=#E9548C><size=16>{1}</size></color> 回";
    static constexpr const char* REMAINING_FORMAT = "あと <color=#E9548C><size=16>{0}</size></color> 回";

    Engine::ObjectRef<ButtonBase> _button;
    Engine::ObjectRef<Engine::Image> _currencyIconImage;
    Engine::ObjectRef<Engine::GameObject> _gachaDescriptionView;
    Engine::ObjectRef<Engine::Text> _gachaDescriptionText;
    Engine::ObjectRef<Engine::GameObject> _ticketPossessionNumView;
    Engine::ObjectRef<Engine::Text> _ticketPossessionNumText;
    Engine::ObjectRef<Engine::GameObject> _limitedGachaInfoView;
    Engine::ObjectRef<Engine::Text> _limitedGachaInfoText;
    Engine::ObjectRef<Engine::GameObject> _nextStepNumView;
    Engine::ObjectRef<Engine::Text> _nextStepNumText;
    std::vector<BackgroundImageDefine> _backgroundImageDefines;
    std::vector<CurrencyIconDefine> _currencyIconDefines;
    GachaMasterManager::DTOGachaDetail _gachaDetail{};

    // Raised with a copy of the option when the button is pressed.
    Engine::Event<GachaMasterManager::DTOGachaDetail> OnClickButtonEvent;

    void SetData(const GachaMasterManager::DTOGachaDetail& option, CurrencyTypes possessionCurrency);
    void ShowBalloon(const GachaMasterManager::DTOGachaDetail& option, CurrencyTypes possessionCurrency);
    void SetButtonEnable(bool isEnable);
    void ResetUi();

    [[nodiscard]] static BackgroundImageTypes BackgroundOf(const GachaMasterManager::DTOGachaDetail& option);
    // The limit balloon of an option with a limit and draws left.
    [[nodiscard]] static std::string LimitText(const GachaMasterManager::DTOGachaDetail& option,
                                               int remaining);
    // The step label of a step option at `step` of `max`.
    [[nodiscard]] static std::string StepText(int step, int max);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isEnable = true;

public:
    static constexpr auto REFS = Engine::Refs(
        &GachaExecuteButton::_button, &GachaExecuteButton::_currencyIconImage,
        &GachaExecuteButton::_gachaDescriptionView, &GachaExecuteButton::_gachaDescriptionText,
        &GachaExecuteButton::_ticketPossessionNumView, &GachaExecuteButton::_ticketPossessionNumText,
        &GachaExecuteButton::_limitedGachaInfoView, &GachaExecuteButton::_limitedGachaInfoText,
        &GachaExecuteButton::_nextStepNumView, &GachaExecuteButton::_nextStepNumText);
};

}  // namespace Page::Gacha
