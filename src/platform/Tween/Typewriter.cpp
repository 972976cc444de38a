/*
 * Cuts a text to its first characters for the typewriter tween, keeping known rich-text tags
 * whole. VisibleLength gives the total that TextPlugin scales by progress, and TypewriterText
 * builds the partial text for the resulting count. Both walk the string with the same two helpers
 * and must count alike, or the text would finish early or stay cut at the end.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Tween/ValuePlugins.h"

namespace Platform::Tween::Detail {
namespace {

constexpr std::array<std::string_view, 6> RICH_TAGS = {"b", "i", "color", "size", "material", "quad"};

// The length of the tag starting at `text[at]` ('<'), or 0 when it is not a known tag.
std::size_t TagLength(const std::string& text, std::size_t at, std::string* name, bool* closing) {
    std::size_t end = text.find('>', at);
    if (end == std::string::npos) return 0;
    std::string_view body(text.data() + at + 1, end - at - 1);
    // A lone '<' earlier in the text can reach the '>' of a later, real tag. Returning 0 makes it
    // an ordinary character, and the real tag is found when the caller gets there.
    if (body.find('<') != std::string_view::npos) return 0;
    bool isClosing = !body.empty() && body.front() == '/';
    if (isClosing) body.remove_prefix(1);
    std::size_t nameEnd = body.find_first_of("= />");
    std::string_view tagName = body.substr(0, nameEnd);
    for (auto known : RICH_TAGS) {
        if (tagName == known) {
            *name = std::string(tagName);
            *closing = isClosing;
            return end - at + 1;
        }
    }
    return 0;
}

// Bytes of the UTF-8 sequence starting with `lead`.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one character, so the callers' loops still move forward.
    return 1;
}

}  // namespace

// The word Hi inside a b tag counts 2 with `richText` and 9 without, where the seven tag bytes
// count too.
int VisibleLength(const std::string& text, bool richText) {
    int count = 0;
    std::size_t i = 0;
    std::string name;
    bool closing = false;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            if (std::size_t tag = TagLength(text, i, &name, &closing)) {
                i += tag;
                continue;
            }
        }
        i += CodePointLength(static_cast<unsigned char>(text[i]));
        ++count;
    }
    return count;
}

std::string TypewriterText(const std::string& text, int visible, bool richText) {
    std::string out;
    std::vector<std::string> open;
    int shown = 0;
    std::size_t i = 0;
    std::string name;
    bool closing = false;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            if (std::size_t tag = TagLength(text, i, &name, &closing)) {
                // Closing tags right after the last character still belong to it.
                if (shown >= visible && !closing) break;
                // The second test looks at the character just before the '>'. Such tags enclose no
                // text, so they are not remembered for closing.
                bool selfClosing = name == "quad" || text[i + tag - 2] == '/';
                if (closing) {
                    if (!open.empty() && open.back() == name) open.pop_back();
                } else if (!selfClosing) {
                    open.push_back(name);
                }
                out.append(text, i, tag);
                i += tag;
                continue;
            }
        }
        if (shown >= visible) break;
        std::size_t length = CodePointLength(static_cast<unsigned char>(text[i]));
        out.append(text, i, length);
        i += length;
        ++shown;
    }
    // Closes the innermost tag first to keep the nesting valid: with b then color open, color is
    // closed before b.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out += "</" + *it + ">";
    return out;
}

}  // namespace Platform::Tween::Detail
