#pragma once

#include <cstddef>
#include <string_view>

namespace Zelvin::MasterData {

// A string literal as a template argument, so that file names can be worked out at compile time.
template <std::size_t N>
struct FixedString {
    char chars[N]{};

    constexpr FixedString(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    constexpr std::string_view View() const { return {chars, N - 1}; }
};

// Fixed-capacity text built at compile time.
template <std::size_t N>
struct TableText {
    char chars[N]{};
    std::size_t size = 0;

    constexpr std::string_view View() const { return {chars, size}; }
};

// "QuestMainRewardJewel" -> "quest/main/reward/jewel": a word starts at each capital letter.
template <FixedString NAME>
consteval auto TableWords() {
    constexpr std::string_view name = NAME.View();
    TableText<2 * sizeof(NAME.chars)> out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool capital = c >= 'A' && c <= 'Z';
        if (capital && i > 0) out.chars[out.size++] = '/';
        out.chars[out.size++] = capital ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

template <FixedString NAME>
inline constexpr auto TABLE_WORDS = TableWords<NAME>();

// A plain table lies in the folder of all its words but the last, and is named by the last.
constexpr std::string_view PlainTableFolder(std::string_view words) {
    const std::size_t slash = words.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : words.substr(0, slash);
}

constexpr std::string_view PlainTableName(std::string_view words) {
    const std::size_t slash = words.rfind('/');
    return slash == std::string_view::npos ? words : words.substr(slash + 1);
}

}  // namespace Zelvin::MasterData
