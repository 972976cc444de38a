#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Base/ScreenVersion.h"
#include "UI/Graphic.h"
#include "UI/ILayoutElement.h"
#include "UI/RichText.h"
#include "UI/TextAnchor.h"
#include "UI/TextGenerator.h"

namespace Engine {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A text label. It serves both the plain label (colour, font style, an Outline component for the
// outline) and the styled label (face colour, outline colour and width on its material; set
// SetMaterialDirty after changing them). Its preferred width is the unwrapped text, its preferred
// height the text wrapped at the current width.
class Text : public Copyable<Text, Graphic>, public ILayoutElement {
public:
    static constexpr Color DEFAULT_COLOR{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

    // A label keeps at most this many characters (code points, tags included): laying out and
    // drawing a text of megabytes would hold one frame for seconds.
    static constexpr std::size_t MAX_CHARACTERS = 8192;

    Text() { SetColor(DEFAULT_COLOR); }
    Text(const Text& other) = default;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    // Cut to MAX_CHARACTERS at a character's boundary.
    void SetText(std::string text) {
        CapLength(text);
        if (text == _text) return;
        _text = std::move(text);
        ++_textVersion;
        ScreenVersion::Bump();
    }

    Drawn<bool> supportRichText{true};
    Drawn<int> fontSize{14};
    Drawn<FontStyle> fontStyle{FontStyle::Normal};
    Drawn<TextAnchor> alignment{TextAnchor::UpperLeft};
    Drawn<float> lineSpacing{1.0f};
    Drawn<std::shared_ptr<Font>> font;
    Drawn<HorizontalWrapMode> horizontalOverflow{HorizontalWrapMode::Wrap};
    Drawn<VerticalWrapMode> verticalOverflow{VerticalWrapMode::Truncate};

    // Styled label colours.
    Drawn<Color> faceColor{Color::white()};
    Drawn<Color> outlineColor{Color::black()};
    Drawn<float> outlineWidth{0.0f};

    // The text split into styled runs (one run of the raw text when rich text is off).
    [[nodiscard]] const std::vector<TextRun>& Runs() const;
    [[nodiscard]] std::string VisibleText() const;
    // The lines as drawn at the current rectangle width (or at `width`). Both are kept until the
    // text, its settings or the font's measures change: a drawn frame lays out only what changed.
    [[nodiscard]] const std::vector<TextLine>& Lines() const;
    [[nodiscard]] const std::vector<TextLine>& Lines(float width) const;
    [[nodiscard]] TextGenerationSettings GenerationSettings(float width) const;

    [[nodiscard]] float MinWidth() const override { return 0.0f; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float MinHeight() const override { return 0.0f; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1.0f; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }
    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override;

private:
    // The last size asked for; layout asks for the same one many times per update.
    struct SizeCache {
        bool valid = false;
        std::string text;
        TextGenerationSettings settings;
        std::uint64_t generation = 0;
        float value = 0.0f;
    };
    float CachedSize(SizeCache& cache, const TextGenerationSettings& settings, bool height) const;
    static void CapLength(std::string& text);

    std::string _text;
    std::uint64_t _textVersion = 0;  // grows with every change of _text
    mutable SizeCache _widthCache;
    mutable SizeCache _heightCache;
    struct LayoutCache {
        bool runsValid = false;
        std::uint64_t runsVersion = 0;
        bool runsRich = false;
        std::vector<TextRun> runs;
        bool linesValid = false;
        std::uint64_t linesVersion = 0;
        std::uint64_t generation = 0;
        TextGenerationSettings settings;
        std::vector<TextLine> lines;
    };
    mutable LayoutCache _layout;
};

}  // namespace Engine
