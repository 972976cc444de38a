/*
 * Breaks text into lines and measures them. Paragraphs decodes the text into one glyph list per
 * part between line feeds, with the advances already measured; Layout walks those lists to pick
 * the break points, and MakeLine builds a line from a glyph range. The preferred sizes are a
 * maximum or a sum over a Layout result, so they follow the same breaking rules. The measure
 * function and its generation are shared process-wide state.
 */
#include "UI/TextGenerator.h"

#include <algorithm>

#include "Text/Utf8.h"
#include "UI/RichText.h"

namespace Engine {
namespace {

TextGenerator::Measure& M() {
    // Empty until SetMeasure installs one; Advance uses its estimate meanwhile.
    static TextGenerator::Measure measure;
    return measure;
}

std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

// Spaces and tabs: a line may break after them and drops them at its end.
bool IsBlank(char32_t cp) {
    return cp == U' ' || cp == U'\t';
}

struct Glyph {
    char32_t cp;
    float advance;
    int size;
};

std::vector<std::vector<Glyph>> Paragraphs(std::string_view text, const TextGenerationSettings& s) {
    std::vector<TextRun> runs =
        s.richText ? RichText::Parse(text) : std::vector<TextRun>{TextRun{std::string(text)}};
    // Starting with one list makes empty text yield one empty line, and "a\n" two lines.
    std::vector<std::vector<Glyph>> paragraphs(1);
    for (auto& run : runs) {
        int size = run.size.value_or(s.fontSize);
        FontStyle style = s.fontStyle;
        // Tags add to the label's style: a bold run in an Italic label becomes BoldAndItalic.
        if (run.bold)
            style = style == FontStyle::Italic
                        ? FontStyle::BoldAndItalic
                        : (style == FontStyle::BoldAndItalic ? style : FontStyle::Bold);
        if (run.italic)
            style = style == FontStyle::Bold
                        ? FontStyle::BoldAndItalic
                        : (style == FontStyle::BoldAndItalic ? style : FontStyle::Italic);
        for (char32_t cp : Utf8::Decode(run.text)) {
            if (cp == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            // Dropped so that CR LF breaks a line once and the CR takes no width.
            if (cp == U'\r') continue;
            paragraphs.back().push_back({cp, TextGenerator::Advance(cp, size, style), size});
        }
    }
    return paragraphs;
}

TextLine MakeLine(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end,
                  const TextGenerationSettings& s) {
    TextLine line;
    std::u32string cps;
    int size = 0;
    std::size_t visibleEnd = end;
    // Only the width leaves trailing blanks out: they stay in the text, and their size still
    // counts for the line height.
    while (visibleEnd > begin && IsBlank(glyphs[visibleEnd - 1].cp))
        --visibleEnd;
    for (std::size_t i = begin; i < end; ++i) {
        cps.push_back(glyphs[i].cp);
        size = std::max(size, glyphs[i].size);
        if (i < visibleEnd) line.width += glyphs[i].advance;
    }
    line.text = Utf8::Encode(cps);
    // An empty line has no glyph to take a size from, so the label's size gives it a height: about
    // 11.5 at size 10 and spacing 1.
    line.height = TextGenerator::LineHeight(size > 0 ? size : s.fontSize, s.lineSpacing);
    return line;
}

}  // namespace

void TextGenerator::SetMeasure(Measure measure) {
    M() = std::move(measure);
    ++Generation();
}

std::uint64_t TextGenerator::MeasureGeneration() {
    return Generation();
}

float TextGenerator::Advance(char32_t codePoint, int fontSize, FontStyle style) {
    // Fonts have no tab glyph: a tab takes the room of a space and draws nothing.
    if (codePoint == U'\t') codePoint = U' ';
    if (M()) return M()(codePoint, fontSize, style);
    return static_cast<float>(fontSize) * (IsWide(codePoint) ? 1.0f : 0.5f);
}

float TextGenerator::LineHeight(int fontSize, float lineSpacing) {
    return static_cast<float>(fontSize) * LINE_HEIGHT_FACTOR * lineSpacing;
}

std::vector<TextLine> TextGenerator::Layout(std::string_view text, const TextGenerationSettings& s) {
    std::vector<TextLine> lines;
    for (auto& glyphs : Paragraphs(text, s)) {
        std::size_t begin = 0;
        float width = 0.0f;       // of glyphs[begin, i) without trailing blanks
        float pending = 0.0f;     // trailing blanks of the current line
        std::size_t breakAt = 0;  // just after the last blank of this line, 0 when none
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Glyph& g = glyphs[i];
            if (IsBlank(g.cp)) {
                pending += g.advance;
                breakAt = i + 1;
                continue;
            }
            bool hasContent = width > 0.0f || i > begin;
            // The first glyph of a line is placed even when it is wider than s.width; otherwise an
            // empty line would come before it.
            if (s.wrap && hasContent && width + pending + g.advance > s.width && i > begin) {
                // With the estimate at size 10, "aa bb" in width 22: at the last b, 20 + 5 exceeds
                // 22 and breakAt is 3, so "aa " ends the line with width 10 and "bb" starts the
                // next. Without a blank in the line the cut falls right before glyph i.
                std::size_t cut = breakAt > begin ? breakAt : i;
                lines.push_back(MakeLine(glyphs, begin, cut, s));
                begin = cut;
                width = 0.0f;
                pending = 0.0f;
                breakAt = 0;
                // Glyphs between the cut and i move to the new line, so their advances are counted
                // again; none of them is a blank, or breakAt would lie after it.
                for (std::size_t k = begin; k < i; ++k)
                    width += glyphs[k].advance;
            }
            // Blanks enter the width only once a glyph follows them on the line.
            width += pending + g.advance;
            pending = 0.0f;
        }
        lines.push_back(MakeLine(glyphs, begin, glyphs.size(), s));
    }
    return lines;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings s = settings;
    s.wrap = false;
    float widest = 0.0f;
    for (auto& line : Layout(text, s))
        widest = std::max(widest, line.width);
    return widest;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    float height = 0.0f;
    for (auto& line : Layout(text, settings))
        height += line.height;
    return height;
}

}  // namespace Engine
