#include <cstdio>
#include <string>

#include "Core/Application.h"
#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"

// Fetches the settings file of this build's version from a content host and prints it: the
// request the client makes first, for checking a host by hand.
int main(int argc, char** argv) {
    std::string host;
    std::string version = Engine::Application::Version();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--content-host")
            host = argv[i + 1];
        else if (arg == "--app-version")
            version = argv[i + 1];
    }
    if (host.empty()) {
        std::fputs("usage: fetch-settings --content-host URL [--app-version V]\n", stderr);
        return 2;
    }
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    Engine::WebRequest request(host + "/App/Client/" + version + "/setting.json");
    if (!request.Send().Ok()) return 1;
    auto& manager = Engine::WebRequestManager::Instance();
    while (!request.IsDone()) {
        manager.Pump();
        manager.Wait(100);
    }
    if (request.IsNetworkError() || request.IsHttpError()) {
        std::fprintf(stderr, "fetch-settings: %s: %s\n", request.Url().c_str(), request.ErrorText().c_str());
        return 1;
    }
    const auto& body = request.Data();
    std::fwrite(body.data(), 1, body.size(), stdout);
    if (body.empty() || body.back() != '\n') std::fputc('\n', stdout);
    return 0;
}
