// The rich-text parser on outside text (chat, names, server notices, master tables). The runs
// put together read as the visible text, and a text with no '<' is one run of itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "UI/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = Engine::RichText::Parse(text);
    std::string joined;
    for (const auto& run : runs)
        joined += run.text;
    if (joined != Engine::RichText::VisibleText(text)) std::abort();
    if (joined.size() > text.size()) std::abort();
    if (text.find('<') == std::string_view::npos && joined != text) std::abort();
    return 0;
}
