#include "app/AC.h"

std::string AC::ReplaceNewlineCode(std::string_view text) {
    static constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else if (text[i] == ' ') {
            out += NO_BREAK_SPACE;
        } else {
            out += text[i];
        }
    }
    return out;
}
