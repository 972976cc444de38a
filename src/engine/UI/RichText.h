#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Math/Color.h"

namespace Engine {

// A stretch of visible text in one style.
struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    std::optional<int> size;     // none: the label's own size
    bool bold = false;
    bool italic = false;

    TextRun() = default;
    explicit TextRun(std::string t) : text(std::move(t)) {}

    bool operator==(const TextRun&) const = default;
};

// The rich-text subset labels understand: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> (ColorUtility's names) and <size=N>, nested. A tag counts only when it is closed by its own
// end tag; an end tag closes the innermost open tag of its name and leaves tags opened inside it unclosed.
// Unclosed tags, stray end tags, malformed values and every other tag stay in the text as written.
class RichText {
public:
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text);
    // The text as it reads on screen (the runs joined).
    [[nodiscard]] static std::string VisibleText(std::string_view text);
};

}  // namespace Engine
