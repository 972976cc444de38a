/*
 * Cuts script cells and asset paths into pieces by plain text search, with no escaping, so "|" and
 * "/" cannot be part of a piece.
 */
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story {

void StoryUtil::DevidePath(std::string_view fullpath, bool withExtension, std::string& bundleName,
                           std::string& assetName) {
    const auto slash = fullpath.rfind('/');
    bundleName = slash == std::string_view::npos ? std::string() : std::string(fullpath.substr(0, slash));
    std::string_view last = slash == std::string_view::npos ? fullpath : fullpath.substr(slash + 1);
    if (!withExtension) {
        // Cuts at the first dot of the last path part: "a.b/c.min.png" gives "c", and a name
        // without a dot stays whole.
        last = last.substr(0, last.find('.'));
    }
    assetName = std::string(last);
}

std::vector<std::string> StoryUtil::SplitKeepEmpty(std::string_view cell) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto bar = cell.find('|', start);
        // The piece after the last bar is added too, so an empty cell gives one empty piece and
        // "a|" gives two.
        pieces.emplace_back(
            cell.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return pieces;
}

std::vector<std::string> StoryUtil::SplitList(std::string_view cell) {
    std::vector<std::string> pieces = SplitKeepEmpty(cell);
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    return pieces;
}

}  // namespace Zelvin::Game::Story
