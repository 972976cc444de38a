#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Color.h"
#include "UI/Text.h"
#include "app/Config.h"

// Gives the plain UI text on its object one of the game's preset sizes and colours and an
// optional outline.
class TextBase : public Engine::Copyable<TextBase, Engine::Behaviour> {
public:
    Config::FontSize fontSize = Config::FontSize::size21;
    Config::ColorType colorType = Config::ColorType::Black;
    bool checkOutline = false;

    void SetTextBaseToText();
    void SetFontSize(Config::FontSize size);
    void SetFontColor(Config::ColorType cType);
    void SetOutLine();

    // The UI text on the same object, or null.
    [[nodiscard]] Engine::Text* TextComponent();

    // "#RRGGBB", "#RRGGBBAA" or a colour name; black when unreadable.
    [[nodiscard]] static Engine::Color GetColorRGBA(std::string_view hexColor);
    // Below 0x1000000: RGB bytes with alpha 1; above: RGBA bytes.
    [[nodiscard]] static Engine::Color GetColorRGBA(std::uint32_t color);
    // The colour text of a preset; black for any value outside the table.
    [[nodiscard]] static const char* ColorText(Config::ColorType cType);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::Text> _textComponent;
};
