#pragma once

#include <string>

namespace Page::CardTop {

// A card picture's bundle can be fetched: the catalogues are prepared and list it. Asking for one
// they do not list would end in the download error popup, or, before the catalogues are ready,
// never answer; the page shows the placeholder instead.
[[nodiscard]] bool PictureDownloadable(const std::string& bundle);

}  // namespace Page::CardTop
