/*
 * Applies a configured font size, colour and outline to the Text on the same object. Awake pushes
 * the stored fields out through the setters, which can also be called later to change one setting.
 * A colour type goes through ColorText to a hex code and through GetColorRGBA to a colour.
 */
#include "ui/TextBase.h"

#include "Core/GameObject.h"
#include "Text/ColorUtility.h"
#include "UI/Outline.h"

void TextBase::Awake() {
    SetTextBaseToText();
}

void TextBase::SetTextBaseToText() {
    SetFontSize(fontSize);
    SetFontColor(colorType);
    SetOutLine();
}

Engine::Text* TextBase::TextComponent() {
    // Looked up on first use and kept; while no Text is found, the next call searches again and
    // callers skip their change.
    if (!_textComponent) _textComponent = GetGameObject()->GetComponent<Engine::Text>();
    return _textComponent.Get();
}

void TextBase::SetFontSize(Config::FontSize size) {
    // Stored even without a Text, so SetTextBaseToText can apply it later.
    fontSize = size;
    if (auto* text = TextComponent()) text->fontSize = static_cast<int>(size);
}

void TextBase::SetFontColor(Config::ColorType cType) {
    colorType = cType;
    if (auto* text = TextComponent()) text->SetColor(GetColorRGBA(ColorText(cType)));
}

void TextBase::SetOutLine() {
    auto* outline = GetGameObject()->GetComponent<Engine::Outline>();
    // Acts only when the setting and the component disagree, so repeated calls never stack
    // outlines.
    if (checkOutline && !outline) {
        GetGameObject()->AddComponent<Engine::Outline>();
    } else if (!checkOutline && outline) {
        // Removed at once, so that a following call does not find the old outline still attached.
        Engine::Object::DestroyImmediate(outline);
    }
}

const char* TextBase::ColorText(Config::ColorType cType) {
    switch (cType) {
        case Config::ColorType::Black:
            return Config::COLOR_CODE_BLACK;
        case Config::ColorType::White:
            return Config::COLOR_CODE_WHITE;
        case Config::ColorType::Red:
            return Config::COLOR_CODE_RED;
        case Config::ColorType::Yellow:
            return Config::COLOR_CODE_YELLOW;
        case Config::ColorType::Green:
            return Config::COLOR_CODE_GREEN;
        case Config::ColorType::Gray:
            return Config::COLOR_CODE_GRAY;
        case Config::ColorType::Mental:
            return Config::COLOR_CODE_MENTAL;
        case Config::ColorType::Beauty:
            return Config::COLOR_CODE_BEAUTY;
        case Config::ColorType::Vital:
            return Config::COLOR_CODE_VITAL;
        case Config::ColorType::RealRed:
            return Config::COLOR_CODE_REAL_RED;
        case Config::ColorType::SynchroTalk:
            return Config::COLOR_CODE_SYNCHRO_TALK;
    }
    // Reached only by a value outside the listed types.
    return Config::COLOR_CODE_BLACK;
}

Engine::Color TextBase::GetColorRGBA(std::string_view hexColor) {
    // Text that does not parse gives black.
    return Engine::ColorUtility::TryParseHtmlString(hexColor).value_or(Engine::Color::black());
}

Engine::Color TextBase::GetColorRGBA(std::uint32_t color) {
    auto byte = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255.0f; };
    // Up to 0xFFFFFF the value is read as RRGGBB and made opaque: 0xFF8000 gives 1, 0.5, 0, 1
    // (rounded). Larger values are RRGGBBAA, so 0xFF800080 is the same colour at about half alpha.
    if (color < 0x1000000u) return {byte(16), byte(8), byte(0), 1.0f};
    return {byte(24), byte(16), byte(8), byte(0)};
}
