/*
 * Turns the text of a play script into a list of steps, one per line. Load reads a file and hands
 * its text to Parse, which cuts it into lines, skips blank and comment lines, and sends the others
 * through Tokenize and then ReadStep. Both report a problem by returning nothing and filling a
 * shared error text, which Parse prefixes with the script name and line number. The first bad line
 * ends the parse, so a caller gets a whole script or an error.
 */
#include "client/PlayScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

enum class PlayScriptError { BadStep = 1, BadFile = 2 };

// The quoted flag keeps a text apart from a word with the same letters: tap "10" names a label,
// while an unquoted 10 can only be part of a point.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; none (with `error` set) when a quote is not closed.
std::optional<std::vector<Token>> Tokenize(std::string_view line, std::string& error) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    token.text += line[i++];
                    continue;
                }
                token.text += d;
            }
            if (!closed) {
                error = "the quoted text is not closed";
                return std::nullopt;
            }
        } else {
            // Only a blank ends a word, so a quote inside one is an ordinary character: a"b c"
            // gives the words a"b and c".
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                token.text += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Accepts 0 to the limit, both included. An empty text is refused first because strtof would read
// it as 0 with nothing left over.
std::optional<float> Coordinate(const Token& token, float limit) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(token.text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12px" is caught by the leftover "px".
    // It also reads "nan" and "inf", which isfinite refuses.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0.0f || value > limit)
        return std::nullopt;
    return value;
}

// Whole frame counts from 1 to a day at 60 frames a second.
std::optional<int> FrameCount(const Token& token) {
    // 60 x 60 x 60 x 24 is 5184000 frames. The digits-only test refuses signs and fractions, and
    // the cap of 9 digits keeps strtol within a 32-bit long before the range is checked.
    constexpr long MAX_FRAMES = 60L * 60L * 60L * 24L;
    if (token.quoted || token.text.empty() ||
        token.text.find_first_not_of("0123456789") != std::string::npos || token.text.size() > 9)
        return std::nullopt;
    const long value = std::strtol(token.text.c_str(), nullptr, 10);
    if (value < 1 || value > MAX_FRAMES) return std::nullopt;
    return static_cast<int>(value);
}

// Shot and signal names become file names: no folders, nothing hidden.
bool IsFileName(const Token& token) {
    // Refusing a leading dot also rules out "." and "..", and the character set below has no path
    // separator.
    if (token.quoted || token.text.empty() || token.text.size() > 100 || token.text[0] == '.') return false;
    return token.text.find_first_not_of(
               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") == std::string::npos;
}

// The step of one line, or the text of what is wrong with it.
std::optional<PlayStep> ReadStep(const std::vector<Token>& tokens, std::string& error) {
    using Kind = PlayStep::Kind;
    // Needs at least one token. Parse ensures it by skipping blank lines with the same set of
    // blanks that Tokenize uses.
    const std::string& word = tokens[0].text;
    const std::size_t args = tokens.size() - 1;
    PlayStep step;
    // Reads two tokens without a bounds check, so the number of arguments must be checked before
    // the call. The same holds for `frames`, which reads one.
    auto point = [&](std::size_t at, Engine::Vector2& out) {
        const auto x = Coordinate(tokens[at], PlayScript::DESIGN_WIDTH);
        const auto y = Coordinate(tokens[at + 1], PlayScript::DESIGN_HEIGHT);
        if (!x || !y) {
            error = "\"" + tokens[at].text + " " + tokens[at + 1].text +
                    "\" is not a point of the 1136 x 640 design screen";
            return false;
        }
        out = {*x, *y};
        return true;
    };
    auto frames = [&](std::size_t at) {
        const auto count = FrameCount(tokens[at]);
        if (!count) {
            error = "\"" + tokens[at].text + "\" is not a frame count (a whole number from 1)";
            return false;
        }
        step.frames = *count;
        return true;
    };
    // Returns nullopt itself, so a branch can set the error and leave in one statement.
    auto usage = [&](const char* form) {
        error = std::string("expected ") + form;
        return std::nullopt;
    };
    if (tokens[0].quoted) {
        error = "a line starts with a step, not a quoted text";
        return std::nullopt;
    }
    if (word == "tap") {
        // One quoted argument means a label; otherwise two numbers are needed. `tap 568 320` goes
        // on to TapPoint with from = (568, 320).
        if (args == 1 && tokens[1].quoted) {
            if (tokens[1].text.empty()) return usage("tap \"LABEL\" with a label");
            step.kind = Kind::TapLabel;
            step.text = tokens[1].text;
            return step;
        }
        if (args != 2) return usage("tap X Y or tap \"LABEL\"");
        step.kind = Kind::TapPoint;
        if (!point(1, step.from)) return std::nullopt;
        return step;
    }
    if (word == "drag") {
        if (args != 5) return usage("drag X1 Y1 X2 Y2 FRAMES");
        step.kind = Kind::Drag;
        // `drag 100 200 300 200 30` gives from (100, 200), to (300, 200) and 30 frames. The checks
        // stop at the first failure, so the error names the first wrong argument.
        if (!point(1, step.from) || !point(3, step.to) || !frames(5)) return std::nullopt;
        return step;
    }
    if (word == "type") {
        // An empty text is allowed here, unlike a tap label.
        if (args != 1 || !tokens[1].quoted) return usage("type \"TEXT\"");
        step.kind = Kind::Type;
        step.text = tokens[1].text;
        return step;
    }
    if (word == "back") {
        if (args != 0) return usage("back with nothing after it");
        step.kind = Kind::Back;
        return step;
    }
    if (word == "wait" || word == "limit") {
        if (args != 1) return usage(word == "wait" ? "wait FRAMES" : "limit FRAMES");
        step.kind = word == "wait" ? Kind::Wait : Kind::Limit;
        if (!frames(1)) return std::nullopt;
        return step;
    }
    if (word == "expect") {
        // A page name must be unquoted and a text quoted and not empty; mixing the two forms ends
        // in the usage error below.
        if (args == 2 && !tokens[1].quoted && tokens[1].text == "page" && !tokens[2].quoted) {
            step.kind = Kind::ExpectPage;
            step.text = tokens[2].text;
            return step;
        }
        if (args == 2 && !tokens[1].quoted && tokens[1].text == "text" && tokens[2].quoted &&
            !tokens[2].text.empty()) {
            step.kind = Kind::ExpectText;
            step.text = tokens[2].text;
            return step;
        }
        if (args == 1 && !tokens[1].quoted && tokens[1].text == "idle") {
            step.kind = Kind::ExpectIdle;
            return step;
        }
        return usage("expect page NAME, expect text \"TEXT\" or expect idle");
    }
    if (word == "shot" || word == "signal") {
        if (args != 1 || !IsFileName(tokens[1]))
            return usage(word == "shot" ? "shot NAME (letters, digits, - _ .)"
                                        : "signal NAME (letters, digits, - _ .)");
        step.kind = word == "shot" ? Kind::Shot : Kind::Signal;
        step.text = tokens[1].text;
        return step;
    }
    error = "unknown step \"" + word + "\"";
    return std::nullopt;
}

}  // namespace

Engine::Result<PlayScript> PlayScript::Parse(std::string_view text, std::string name) {
    PlayScript script;
    script.name = std::move(name);
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the script.
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; then the rest is dropped whole, which ends the loop.
        // For "a\nb" the first pass removes 2 characters and leaves "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto first = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first non-blank character; later in a line it is read
        // as part of a token.
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::string error;
        auto tokens = Tokenize(line, error);
        std::optional<PlayStep> step;
        if (tokens) step = ReadStep(*tokens, error);
        if (!step)
            return Engine::Error::From(PlayScriptError::BadStep,
                                       script.name + ":" + std::to_string(lineNumber) + ": " + error);
        step->line = lineNumber;
        script.steps.push_back(std::move(*step));
    }
    return script;
}

Engine::Result<PlayScript> PlayScript::Load(const std::string& path) {
    // Binary mode leaves the text untouched; the \r of a Windows line ending is then skipped as a
    // blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Engine::Error::From(PlayScriptError::BadFile, "cannot read the play script " + path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, path);
}
