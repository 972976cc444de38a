#pragma once

#include <string>
#include <string_view>

#include "net/transfer/DownloadRequest.h"

namespace Zelvin::Networking::Download {

// A file inside the application package, addressed in the package's own URL form.
class StreamingAssetsDownloadRequest : public DownloadRequest {
public:
    static constexpr std::string_view PACKAGE_SCHEME = "jar:file://";
    static constexpr std::string_view PACKAGE_ASSETS = "!/assets/";

    // url = "jar:file://" + the application's data path + "!/assets/" + path.
    StreamingAssetsDownloadRequest(std::string_view path, OnRequestFinish onFinish,
                                   OnRequestFinish onErrorFinish);

    // The package URL of a relative path.
    static std::string PackageUrl(std::string_view path);
};

}  // namespace Zelvin::Networking::Download
