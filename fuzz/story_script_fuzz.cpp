// The story script reader on downloaded scripts, and the typing of every line it takes. A script
// is read or refused with a text saying why; each typed state of a line reads, tags split off, as
// the line's first characters, so every tag it opens is closed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Text/Utf8.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "story/StoryActionSerifParam.h"
#include "story/StoryScriptReader.h"
#include "ui/RichTextTags.h"

namespace {

using Zelvin::Game::Story::StoryScriptReader;
using Zelvin::Game::Story::Default::StoryActionSerifParam;
using Zelvin::Game::Story::Default::TypeSerif;

void TypeLine(const std::string& message, std::size_t seed) {
    StoryActionSerifParam param;
    param.serif = message;
    param.buildPureStringFromOriginal();
    const std::u32string pure = Engine::Utf8::Decode(param.pure_serif);
    for (const auto& tag : param.richTextTags)
        if (tag.startTagPos < 0 || tag.startTagPos >= tag.endTagPos ||
            tag.endTagPos > static_cast<int>(pure.size()))
            std::abort();
    std::string shown;
    int count = 0;
    std::vector<RichTextTag> tags;
    while (count < static_cast<int>(pure.size())) {
        // Frames type one to four characters, as the typing speed and frame times give them.
        const int step = 1 + static_cast<int>((seed + static_cast<std::size_t>(count)) % 4);
        const std::string closing = TypeSerif(pure, param.richTextTags, count, count + step, shown);
        if (SplitRichTextTags(shown + closing, tags) != pure.substr(0, static_cast<std::size_t>(count)))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<DTO::DTODefaultStory> rows;
    try {
        rows = StoryScriptReader::Read(text);
    } catch (const Zelvin::DTO::ParseFailedException& refused) {
        if (std::string_view(refused.what()).empty()) std::abort();
        return 0;
    }
    for (const auto& row : rows)
        TypeLine(row.message, size);
    return 0;
}
