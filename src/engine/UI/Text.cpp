#include "UI/Text.h"

namespace Engine {

TextGenerationSettings Text::GenerationSettings(float width) const {
    TextGenerationSettings s;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.width = width;
    return s;
}

std::vector<TextRun> Text::Runs() const {
    if (!supportRichText)
        return _text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{_text}};
    return RichText::Parse(_text);
}

std::string Text::VisibleText() const {
    return supportRichText ? RichText::VisibleText(_text) : _text;
}

std::vector<TextLine> Text::Lines() const {
    RectTransform* rt = rectTransform();
    return TextGenerator::Layout(_text, GenerationSettings(rt ? rt->GetRect().width : 0.0f));
}

float Text::preferredWidth() const {
    return TextGenerator::PreferredWidth(_text, GenerationSettings(0.0f));
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    return TextGenerator::PreferredHeight(_text, GenerationSettings(rt ? rt->GetRect().width : 0.0f));
}

}  // namespace Engine
