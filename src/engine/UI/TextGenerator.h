#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextGenerationSettings {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Wrap at `width`; otherwise lines break only at line feeds.
    bool wrap = true;
    float width = 0.0f;

    bool operator==(const TextGenerationSettings&) const = default;
};

struct TextLine {
    std::string text;  // visible text, without the line feed
    float width = 0.0f;
    float height = 0.0f;
};

// Line breaking and text metrics. Lines break after a space (U+0020) or at a line feed; a word
// wider than the line breaks between characters (which is also how runs of Japanese text wrap).
// U+00A0 is not a break. Trailing spaces hang past the edge and do not count in the width.
// Glyph advances come from the measure function: a renderer installs the font's; the built-in
// estimate is half the font size for narrow characters and the full size for wide (CJK) ones.
class TextGenerator {
public:
    using Measure = std::function<float(char32_t codePoint, int fontSize, FontStyle style)>;

    // An empty function restores the estimate. Labels cache their sizes per measure; setting a
    // measure starts a new generation so the caches refresh.
    static void SetMeasure(Measure measure);
    [[nodiscard]] static std::uint64_t MeasureGeneration();
    [[nodiscard]] static float Advance(char32_t codePoint, int fontSize, FontStyle style);
    [[nodiscard]] static float LineHeight(int fontSize, float lineSpacing);

    [[nodiscard]] static std::vector<TextLine> Layout(std::string_view text,
                                                      const TextGenerationSettings& settings);
    // The widest line without wrapping.
    [[nodiscard]] static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height of all lines as wrapped by the settings.
    [[nodiscard]] static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Multiplies the font size into a line's height.
    static constexpr float LINE_HEIGHT_FACTOR = 1.15f;
};

}  // namespace Engine
