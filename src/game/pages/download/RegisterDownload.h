#pragma once

namespace Page {

// The bulk download page's templates.
void RegisterDownload();

}  // namespace Page
