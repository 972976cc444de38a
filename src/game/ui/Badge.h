#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Routine.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/TextGenerator.h"

namespace Components {

// The notification badge: a number (shown as "+99" from 100 on) or an exclamation mark, hopping
// three times every 4 s.
class Badge : public Engine::Copyable<Badge, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "Badge";
    static constexpr int MAX_NUM = 99;
    static constexpr const char* OVER_TEXT = "+99";
    static constexpr const char* EXCLAMATION_TEXT = "!";

    Engine::ObjectRef<Engine::Text> _text;
    Engine::ObjectRef<Engine::Text> _textForExclamation;
    Engine::FontStyle _fontStyleForNum = Engine::FontStyle::Italic;
    Engine::FontStyle _fontStyleForExclamation = Engine::FontStyle::Normal;

    void ShowNum(int num);
    void ShowExclamation();
    // Shows one of the two texts; the badge object itself is its owner's to show.
    void SetActive(bool isNum);

    // A red badge 40 x 40 with its two texts.
    static void BuildTemplate(Engine::GameObject& root);

protected:
    void Start() override;

private:
    static Engine::Routine Bounce(Engine::ObjectRef<Badge> self);

public:
    static constexpr auto REFS = Engine::Refs(&Badge::_text, &Badge::_textForExclamation);
};

}  // namespace Components
