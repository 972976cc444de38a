#pragma once

#include <string>

#include "net/transfer/KilnWebRequestConnector.h"

namespace Zelvin::Networking::HTTP {

// Writes the body straight to a file. The success data is a one-byte placeholder holding 0; the
// content is in the file.
class KilnWebRequestHandlerFileConnector final : public KilnWebRequestConnector {
public:
    // Creates the parent folders of `path` now.
    KilnWebRequestHandlerFileConnector(std::string url, std::string path, HTTPMethod method);

    [[nodiscard]] const std::string& path() const { return _path; }
    // Before Send: the path is the transfer's own, so the body is written into it directly.
    void SetPathIsPrivate(bool value) { _private = value; }

protected:
    void CreateDownloadHandler() override;
    ResponseData CreateResponseData(Engine::WebRequest& webRequest) override;

private:
    std::string _path;
    bool _private = false;
};

}  // namespace Zelvin::Networking::HTTP
