/*
 * Passes the registration on to the Download namespace's own function.
 */
#include "pages/download/RegisterDownload.h"

#include "pages/download/DownloadTemplate.h"

namespace Page {

void RegisterDownload() {
    Download::RegisterDownloadTemplates();
}

}  // namespace Page
