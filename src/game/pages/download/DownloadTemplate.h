#pragma once

namespace Page::Download {

// The bulk download page and the character profile it shows; called by the feature's registration only.
void RegisterDownloadTemplates();

}  // namespace Page::Download
