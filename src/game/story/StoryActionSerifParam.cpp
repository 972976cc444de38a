#include "story/StoryActionSerifParam.h"

#include <algorithm>

#include "Text/Utf8.h"

namespace Zelvin::Game::Story::Default {

void StoryActionSerifParam::buildPureStringFromOriginal() {
    std::u32string pure = Engine::Utf8::Decode(serif);
    richTextTags.clear();
    std::size_t scan = 0;
    while (true) {
        const std::size_t lt = pure.find(U'<', scan);
        if (lt == std::u32string::npos) break;
        const std::size_t gt = pure.find(U'>', lt + 1);
        if (gt == std::u32string::npos) {
            scan = lt + 1;
            continue;
        }
        const std::u32string tag = pure.substr(lt, gt - lt + 1);
        const std::u32string inner = pure.substr(lt + 1, gt - lt - 1);
        const std::u32string name = inner.substr(0, inner.find_first_of(U" ="));
        const std::u32string closing = U"</" + name + U">";
        const std::size_t close = pure.find(closing, gt + 1);
        if (close == std::u32string::npos) {
            scan = lt + 1;
            continue;
        }
        pure.erase(close, closing.size());
        pure.erase(lt, tag.size());
        RichText entry{Engine::Utf8::Encode(tag), Engine::Utf8::Encode(closing), static_cast<int>(lt),
                       static_cast<int>(close - tag.size())};
        for (auto& earlier : richTextTags) {
            if (earlier.endTagPos > static_cast<int>(lt)) earlier.endTagPos -= static_cast<int>(tag.size());
            if (earlier.endTagPos > entry.endTagPos) earlier.endTagPos -= static_cast<int>(closing.size());
        }
        richTextTags.push_back(std::move(entry));
        scan = lt;
    }
    std::erase_if(richTextTags, [](const RichText& tag) { return tag.startTagPos >= tag.endTagPos; });
    pure_serif = Engine::Utf8::Encode(pure);
}

}  // namespace Zelvin::Game::Story::Default
