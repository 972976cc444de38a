#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"

namespace {

void Usage() {
    std::puts(
        "usage: devserver --root DIR [--port N] [--port-file PATH] [--api-key PEM]\n"
        "                 [--extra-payload ENDPOINT=JSONFILE]... [--quiet]\n"
        "Serves the content tree DIR on 127.0.0.1 (port 0 or none: a free port) until SIGINT or SIGTERM.\n"
        "Prints \"devserver listening on http://127.0.0.1:<port>\" once it accepts connections;\n"
        "--port-file also writes the port number to PATH; --api-key answers the game API under /api\n"
        "with that RSA private key, checking X-ORBIX-SIGNATURE under the settings file's app secret;\n"
        "--extra-payload adds the members of the JSON object in JSONFILE to every answer of ENDPOINT\n"
        "(such as time/get).");
}

// The platform SDK app secret of the first settings file under <root>/App/Client; "" when none.
std::string OrbixAppSecret(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path clients = fs::path(root) / "App" / "Client";
    if (!fs::is_directory(clients, ec)) return std::string();
    for (const auto& version : fs::directory_iterator(clients, ec)) {
        std::ifstream in(version.path() / "setting.json");
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_object() && json.contains("androidOrbixAppSecret") &&
            json["androidOrbixAppSecret"].is_string())
            return json["androidOrbixAppSecret"].get<std::string>();
    }
    return std::string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string root;
    std::string portFile;
    std::string apiKey;
    std::vector<std::pair<std::string, std::string>> extraPayloads;
    int port = 0;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "devserver: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--root") {
            root = value();
        } else if (arg == "--port") {
            port = std::atoi(value().c_str());
        } else if (arg == "--port-file") {
            portFile = value();
        } else if (arg == "--api-key") {
            apiKey = value();
        } else if (arg == "--extra-payload") {
            std::string option = value();
            auto equals = option.find('=');
            std::ifstream in(equals == std::string::npos ? std::string() : option.substr(equals + 1));
            if (!in) {
                std::fprintf(stderr,
                             "devserver: --extra-payload needs ENDPOINT=JSONFILE of a readable file\n");
                return 2;
            }
            extraPayloads.emplace_back(option.substr(0, equals),
                                       std::string(std::istreambuf_iterator<char>(in), {}));
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--help") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "devserver: unknown argument %s\n", arg.c_str());
            Usage();
            return 2;
        }
    }
    if (root.empty()) {
        Usage();
        return 2;
    }

    // Blocked before the server's threads start, so they inherit the mask and only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Tools::DevServer server(Tools::DevServer::Options{!quiet});
    if (auto started = server.Start(root, port); !started) {
        std::fprintf(stderr, "devserver: %s\n", started.GetError().message.c_str());
        return 1;
    }
    Tools::GameApi api(server, Tools::GameApi::Options{"/api", apiKey, "1"});
    api.SetOrbixAppSecret(OrbixAppSecret(root));
    if (const auto master = std::filesystem::path(root) / "master";
        std::filesystem::exists(master / "quest" / "main.csv")) {
        if (auto loaded = api.LoadGameData(master.string()); !loaded) {
            std::fprintf(stderr, "devserver: %s\n", loaded.GetError().message.c_str());
            return 1;
        }
    }
    if (const auto products = std::filesystem::path(root) / "platform" / "products.json";
        std::filesystem::exists(products)) {
        if (auto loaded = api.LoadPlatformProducts(products.string()); !loaded)
            std::fprintf(stderr, "devserver: %s\n", loaded.GetError().message.c_str());
    }
    if (!apiKey.empty()) {
        if (auto installed = api.Install(); !installed) {
            std::fprintf(stderr, "devserver: %s\n", installed.GetError().message.c_str());
            return 1;
        }
        for (const auto& [endpoint, json] : extraPayloads) {
            if (auto added = api.SetExtraPayload(endpoint, json); !added) {
                std::fprintf(stderr, "devserver: %s\n", added.GetError().message.c_str());
                return 2;
            }
        }
    }
    if (!portFile.empty()) {
        std::ofstream out(portFile + ".tmp");
        out << server.Port() << '\n';
        out.close();
        std::rename((portFile + ".tmp").c_str(), portFile.c_str());
    }
    std::printf("devserver listening on %s (root %s)\n", server.BaseUrl().c_str(), server.Root().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
