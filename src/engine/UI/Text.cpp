/*
 * Answers size and line queries for a label by handing its text and settings to RichText and
 * TextGenerator and keeping the last result. Each cache stores the inputs it was made from and
 * compares them with the current ones on the next call, so changing a setting need not clear
 * anything. A new measure function shows up as a new generation.
 */
#include "UI/Text.h"

namespace Engine {

void Text::CapLength(std::string& text) {
    // Fewer bytes than the limit are fewer characters too.
    if (text.size() <= MAX_CHARACTERS) return;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte counts as the start of a
        // character.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The count is compared before it grows, so this holds at the first byte of character
        // MAX_CHARACTERS + 1, and cutting there keeps the characters before it whole.
        if (starts && characters++ == MAX_CHARACTERS) {
            text.resize(i);
            return;
        }
    }
}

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

const std::vector<TextRun>& Text::Runs() const {
    auto& c = _layout;
    // Runs depend on the text and the rich text flag alone, so a new font size or width keeps
    // them.
    if (c.runsValid && c.runsVersion == _textVersion && c.runsRich == supportRichText) return c.runs;
    if (!supportRichText)
        c.runs = _text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{_text}};
    else
        c.runs = RichText::Parse(_text);
    c.runsValid = true;
    c.runsVersion = _textVersion;
    c.runsRich = supportRichText;
    return c.runs;
}

std::string Text::VisibleText() const {
    return supportRichText ? RichText::VisibleText(_text) : _text;
}

const std::vector<TextLine>& Text::Lines() const {
    RectTransform* rt = GetRectTransform();
    return Lines(rt ? rt->GetRect().width : 0.0f);
}

const std::vector<TextLine>& Text::Lines(float width) const {
    auto& c = _layout;
    const TextGenerationSettings settings = GenerationSettings(width);
    const std::uint64_t generation = TextGenerator::MeasureGeneration();
    // There is one entry: a call with another width lays out again and overwrites the vector an
    // earlier reference points to.
    if (c.linesValid && c.linesVersion == _textVersion && c.generation == generation &&
        c.settings == settings)
        return c.lines;
    c.lines = TextGenerator::Layout(_text, settings);
    c.linesValid = true;
    c.linesVersion = _textVersion;
    c.generation = generation;
    c.settings = settings;
    return c.lines;
}

float Text::CachedSize(SizeCache& cache, const TextGenerationSettings& settings, bool height) const {
    std::uint64_t generation = TextGenerator::MeasureGeneration();
    if (cache.valid && cache.generation == generation && cache.settings == settings && cache.text == _text) {
        return cache.value;
    }
    cache.value = height ? TextGenerator::PreferredHeight(_text, settings)
                         : TextGenerator::PreferredWidth(_text, settings);
    cache.valid = true;
    cache.text = _text;
    cache.settings = settings;
    cache.generation = generation;
    return cache.value;
}

// A new setting that affects the measured size has to be added here too, or comparing two probes
// would miss its change.
bool Text::AppendLayoutInputs(Detail::LayoutProbe& probe) const {
    probe.Add(_textVersion);
    probe.Add(TextGenerator::MeasureGeneration());
    probe.Add(font.Get().get());
    probe.Add(fontSize);
    probe.Add(static_cast<int>(fontStyle.Get()));
    probe.Add(lineSpacing);
    probe.Add(supportRichText);
    probe.Add(static_cast<int>(horizontalOverflow.Get()));
    probe.Add(static_cast<int>(verticalOverflow.Get()));
    return true;
}

float Text::PreferredWidth() const {
    // The width can be a constant 0 because TextGenerator::PreferredWidth turns wrapping off;
    // resizing the rectangle thus keeps this cache valid.
    return CachedSize(_widthCache, GenerationSettings(0.0f), false);
}

float Text::PreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    return CachedSize(_heightCache, GenerationSettings(rt ? rt->GetRect().width : 0.0f), true);
}

}  // namespace Engine
