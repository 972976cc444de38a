/*
 * Turns label markup into styled runs in three passes: Tokenise splits the input into text and
 * recognised tags, Match pairs end tags with open ones, and Parse walks the tokens with a stack of
 * open tags to style each piece of text. Tokens keep their source text, so a tag left without a
 * partner can still be shown as written. Match has to run before the walk, because the walk treats
 * an unmatched tag as text.
 */
#include "UI/RichText.h"

#include <cctype>

#include "Text/ColorUtility.h"

namespace Engine {
namespace {

enum class TagName { None, Bold, Italic, Color, Size };

struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    std::string raw;
    TagName name = TagName::None;
    Color color{};
    int size = 0;
    // Set by Match on both tags of a pair, and never on text.
    bool matched = false;
};

std::string Lower(std::string_view s) {
    std::string out;
    // The cast matters: tolower is undefined for negative values, which bytes above 127 have where
    // char is signed.
    for (char c : s)
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Strips one pair of equal quotes only. The length check keeps a lone quote from counting as
    // both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseSize(std::string_view v, int& size) {
    // At most six digits keeps n within 999999, so the sum below cannot overflow. Signs, spaces
    // and a value of zero are refused, and `size` is written only on success.
    if (v.empty() || v.size() > 6) return false;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n <= 0) return false;
    size = n;
    return true;
}

// Reads the tag between '<' and '>' (exclusive); false when it is not one of ours.
bool ReadTag(std::string_view inner, Token& token) {
    // Names are compared without regard to case but exactly, with no trimming: "B" is a tag, " b"
    // is not.
    std::string lower = Lower(inner);
    if (lower == "b" || lower == "i") {
        token.kind = Token::Kind::Open;
        token.name = lower == "b" ? TagName::Bold : TagName::Italic;
        return true;
    }
    if (lower == "/b" || lower == "/i" || lower == "/color" || lower == "/size") {
        token.kind = Token::Kind::Close;
        token.name = lower == "/b"       ? TagName::Bold
                     : lower == "/i"     ? TagName::Italic
                     : lower == "/color" ? TagName::Color
                                         : TagName::Size;
        return true;
    }
    // Only the first '=' splits key from value, and the value keeps its original case.
    auto eq = inner.find('=');
    if (eq == std::string_view::npos) return false;
    std::string key = Lower(inner.substr(0, eq));
    std::string_view value = Unquote(inner.substr(eq + 1));
    if (key == "color") {
        auto color = ColorUtility::TryParseHtmlString(value);
        if (!color) return false;
        token.color = *color;
        token.kind = Token::Kind::Open;
        token.name = TagName::Color;
        return true;
    }
    if (key == "size") {
        if (!ParseSize(value, token.size)) return false;
        token.kind = Token::Kind::Open;
        token.name = TagName::Size;
        return true;
    }
    return false;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    auto appendText = [&](std::string_view s) {
        if (s.empty()) return;
        // Adjacent pieces join one text token, so rejected tags and stray '<' characters do not
        // split the text around them.
        if (tokens.empty() || tokens.back().kind != Token::Kind::Text) tokens.push_back(Token{});
        tokens.back().raw.append(s);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            appendText(text.substr(i));
            break;
        }
        appendText(text.substr(i, open - i));
        std::size_t close = text.find('>', open + 1);
        std::size_t nextOpen = text.find('<', open + 1);
        // A '<' with no '>' before the next '<' is plain text. In "1<2 <b>x</b>" the first '<' is
        // appended alone and scanning resumes at "2", so the real tag after it is still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            appendText(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        Token tag;
        tag.raw = std::string(text.substr(open, close - open + 1));
        if (ReadTag(text.substr(open + 1, close - open - 1), tag)) {
            tokens.push_back(std::move(tag));
        } else {
            appendText(tag.raw);
        }
        i = close + 1;
    }
    return tokens;
}

// Pairs each end tag with the nearest open tag of its name. In "<b><i>x</b></i>" the </b> matches
// <b> and drops the <i> above it, so </i> finds no partner; Parse then gives a bold "<i>x" and a
// plain "</i>".
void Match(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (t.kind == Token::Kind::Close) {
            for (std::size_t k = open.size(); k-- > 0;) {
                if (tokens[open[k]].name != t.name) continue;
                tokens[open[k]].matched = true;
                t.matched = true;
                // Dropping the tags opened inside as well keeps matched pairs properly nested,
                // which Parse relies on when it pops.
                open.resize(k);
                break;
            }
        }
    }
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    auto tokens = Tokenise(text);
    Match(tokens);
    std::vector<TextRun> runs;
    // Points into `tokens`, which must not grow or move while the walk below runs.
    std::vector<const Token*> stack;
    auto style = [&] {
        TextRun run;
        // Runs from outermost to innermost, so an inner colour or size overrides an outer one,
        // while bold and italic add up.
        for (const Token* t : stack) {
            switch (t->name) {
                case TagName::Bold:
                    run.bold = true;
                    break;
                case TagName::Italic:
                    run.italic = true;
                    break;
                case TagName::Color:
                    run.color = t->color;
                    break;
                case TagName::Size:
                    run.size = t->size;
                    break;
                case TagName::None:
                    break;
            }
        }
        return run;
    };
    auto append = [&](const std::string& s) {
        if (s.empty()) return;
        TextRun run = style();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Text in an unchanged style extends the last run: "a<b></b>c" gives the single run
            // "ac". A style field added to TextRun has to be compared here too, or runs that
            // differ in it would merge.
            if (last.color == run.color && last.size == run.size && last.bold == run.bold &&
                last.italic == run.italic) {
                last.text += s;
                return;
            }
        }
        run.text = s;
        runs.push_back(std::move(run));
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Text || !t.matched) {
            append(t.raw);
        } else if (t.kind == Token::Kind::Open) {
            stack.push_back(&t);
        } else {
            // The top is this end tag's own partner, since matched pairs nest, so the name needs
            // no check.
            if (!stack.empty()) stack.pop_back();
        }
    }
    return runs;
}

std::string RichText::VisibleText(std::string_view text) {
    std::string out;
    for (auto& run : Parse(text))
        out += run.text;
    return out;
}

}  // namespace Engine
