#include "story/StoryActionSerifParam.h"

#include "Text/Utf8.h"

namespace Zelvin::Game::Story::Default {

void StoryActionSerifParam::buildPureStringFromOriginal() {
    pure_serif = Engine::Utf8::Encode(SplitRichTextTags(serif, richTextTags));
}

}  // namespace Zelvin::Game::Story::Default
