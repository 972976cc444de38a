/*
 * Sends a response body to a file instead of memory by filling in the base connector's hooks for
 * where the body goes and what the success data holds. The path is fixed at construction, while
 * the choice of writing in place is read when the download handler is created, so it has to be
 * made before then.
 */
#include "net/transfer/KilnWebRequestHandlerFileConnector.h"

#include <utility>

#include "Base/Debug.h"
#include "app/storage/LocalFile.h"

namespace Zelvin::Networking::HTTP {

KilnWebRequestHandlerFileConnector::KilnWebRequestHandlerFileConnector(std::string url, std::string path,
                                                                       HTTPMethod method)
    : KilnWebRequestConnector(std::move(url), method), _path(std::move(path)) {
    ReportOnCompletion();
    // A folder that cannot be made shows as the transfer's own file error.
    if (auto made = Storage::LocalFile::CreateParentDirectory(_path); !made)
        Engine::Debug::LogWarning("cannot create the folder of a download: " + made.GetError().message);
}

void KilnWebRequestHandlerFileConnector::CreateDownloadHandler() {
    if (_private)
        request.SetDownloadFileInPlace(_path);
    else
        request.SetDownloadFile(_path);
}

ResponseData KilnWebRequestHandlerFileConnector::CreateResponseData(Engine::WebRequest& webRequest) {
    return ResponseData(static_cast<int>(webRequest.ResponseCode()), Bytes{0}, webRequest.ResponseHeaders());
}

}  // namespace Zelvin::Networking::HTTP
