#pragma once

#include <string>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
}
class ButtonBase;

// The large card picture over the whole screen; made anew per call, a tap anywhere removes it.
class ViewCardPop : public Engine::Copyable<ViewCardPop, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/ViewCardImage";
    static constexpr float SHOW_TIME = 0.3f;
    static constexpr float TURNED_DEGREES = 90.0f;
    // Above every popup: the viewer may open from one.
    static constexpr int SORTING_ORDER = 3000;

    Engine::ObjectRef<Engine::Image> CardImage;
    // The full-screen tap area.
    Engine::ObjectRef<ButtonBase> touchArea;

    // `cardMstId` is the picture's image id as text ("1001", "1001_2").
    void SetCard(const std::string& cardMstId);
    // Bound to the full-screen tap area.
    void TouchScreen();

    // The viewer template, laid out at 1136 x 640.
    static void RegisterTemplate();

protected:
    void Awake() override;

public:
    static constexpr auto REFS = Engine::Refs(&ViewCardPop::CardImage, &ViewCardPop::touchArea);
};
