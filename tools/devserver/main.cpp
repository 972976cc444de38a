#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"
#include "devserver/twitter/TwitterStandIn.h"

namespace {

void Usage() {
    std::puts(
        "usage: devserver --root DIR [--port N] [--port-file PATH] [--api-key PEM]\n"
        "                 [--extra-payload ENDPOINT=JSONFILE]... [--master DIR] [--state FILE] [--quiet]\n"
        "                 [--maintenance TEXT] [--inject PATTERN=CODE[,COUNT[,TEXT]]]... [--player STATE]\n"
        "                 [--server-time \"yyyy-MM-dd HH:mm:ss\"] [--twitter-consumer FILE [--twitter-pin "
        "PIN]]\n"
        "                 [--rehearsal-outcomes win,lose,...]\n"
        "Serves the content tree DIR on 127.0.0.1 (port 0 or none: a free port) until SIGINT or SIGTERM.\n"
        "Prints \"devserver listening on http://127.0.0.1:<port>\" once it accepts connections;\n"
        "--port-file also writes the port number to PATH; --api-key answers the game API under /api\n"
        "with that RSA private key, checking X-ORBIX-SIGNATURE under the settings file's app secret;\n"
        "--extra-payload adds the members of the JSON object in JSONFILE to every answer of ENDPOINT\n"
        "(such as time/get).\n"
        "The API reads the master tables (CSV) from --master DIR (default DIR/master) and its own content\n"
        "from DIR/api; --state keeps the players in FILE across restarts.\n"
        "--maintenance answers every API call with 9003 and TEXT (maintenance); --inject answers the\n"
        "next COUNT (default 1) calls of endpoints matching PATTERN (a glob) with CODE and TEXT, such as\n"
        "--inject 'user/login=9002,1,リソースを更新しました' (new resources) or\n"
        "--inject 'maintenance/get=109001' (application update).\n"
        "--player registers new players in the API content's named state STATE (account.json \"states\",\n"
        "such as tutorialDone, wellStocked or cardTraining) instead of as a new player.\n"
        "--server-time answers every call at that server time instead of the local time now.\n"
        "--rehearsal-outcomes decides the next rehearsals (of any player), one word each, whatever\n"
        "the team deals; then the damage decides again.\n"
        "--twitter-consumer serves the posting service's stand-in (OAuth steps, media upload, status\n"
        "update) for the consumer key and secret on the first two lines of FILE; --twitter-pin makes\n"
        "every authorisation page show PIN instead of a random one.");
}

// The platform SDK app secret of the first settings file under <root>/App/Client; "" when none.
std::string OrbixAppSecret(const std::string& root) {
    namespace fs = std::filesystem;
    // The error_code overloads report a missing or unreadable folder through ec instead of
    // throwing, so a tree without App/Client simply yields no secret.
    std::error_code ec;
    const fs::path clients = fs::path(root) / "App" / "Client";
    if (!fs::is_directory(clients, ec)) return std::string();
    // The iteration order is unspecified: with several version folders the secret comes from
    // whichever folder holding one turns up first. Entries without a readable setting.json, plain
    // files among them, are skipped.
    for (const auto& version : fs::directory_iterator(clients, ec)) {
        std::ifstream in(version.path() / "setting.json");
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, malformed JSON gives a discarded value, which is_object
        // rejects, so a broken file moves the search on to the next folder.
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_object() && json.contains("androidOrbixAppSecret") &&
            json["androidOrbixAppSecret"].is_string())
            return json["androidOrbixAppSecret"].get<std::string>();
    }
    return std::string();
}

// The first two lines of a consumer file: the key and the secret; none when either is missing.
std::optional<Tools::TwitterStandIn::Options> ReadConsumer(const std::string& path) {
    std::ifstream in(path);
    Tools::TwitterStandIn::Options options;
    if (!std::getline(in, options.consumerKey) || !std::getline(in, options.consumerSecret))
        return std::nullopt;
    if (options.consumerKey.empty() || options.consumerSecret.empty()) return std::nullopt;
    return options;
}

// Answers to force on the API for the branches a client must survive.
struct Injection {
    std::string pattern;
    int code = 0;
    int count = 1;
    std::string ed;
};

// "PATTERN=CODE[,COUNT[,TEXT]]"; none when it does not read.
std::optional<Injection> ParseInjection(const std::string& option) {
    // Splits at the first '=', so TEXT may hold further ones. In 'user/login=9002,1,a,b' the
    // pattern is user/login and the rest splits at its first two commas into code 9002, count 1
    // and text 'a,b', whose own comma survives. An empty pattern is refused.
    const auto equals = option.find('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    Injection injection;
    injection.pattern = option.substr(0, equals);
    std::string rest = option.substr(equals + 1);
    // Nine digits at most keep the value within int (999999999 is below 2147483647), so atoi
    // cannot overflow; signs, blanks and an empty field are refused.
    auto number = [](const std::string& text, int& out) {
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::atoi(text.c_str());
        return true;
    };
    const auto first = rest.find(',');
    if (!number(rest.substr(0, first), injection.code)) return std::nullopt;
    // substr(0, npos) above took the whole rest as the code, so 'maintenance/get=109001' ends here
    // with count 1 and no text.
    if (first == std::string::npos) return injection;
    rest = rest.substr(first + 1);
    const auto second = rest.find(',');
    if (!number(rest.substr(0, second), injection.count) || injection.count < 1) return std::nullopt;
    if (second != std::string::npos) injection.ed = rest.substr(second + 1);
    return injection;
}

}  // namespace

// Exit status 0 follows --help or a signal, 2 a command line that cannot be used (including a
// named file, state or folder that does not serve), and 1 a failed start, load or API
// installation. A bad products file is merely reported.
int main(int argc, char** argv) {
    std::string root;
    std::string portFile;
    std::string apiKey;
    std::string masterRoot;
    std::string stateFile;
    std::vector<std::pair<std::string, std::string>> extraPayloads;
    int port = 0;
    bool quiet = false;
    std::optional<std::string> maintenance;
    std::vector<Injection> injections;
    std::string playerState;
    std::optional<std::string> serverTime;
    std::vector<bool> rehearsalOutcomes;
    std::string twitterConsumer;
    std::string twitterPin;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Consumes the next argument by advancing the loop's i, whatever it looks like: in '--root
        // --quiet' the root becomes '--quiet'. It must be called once per option, since a second
        // call would take another argument.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "devserver: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--root") {
            root = value();
        } else if (arg == "--twitter-consumer") {
            twitterConsumer = value();
        } else if (arg == "--twitter-pin") {
            twitterPin = value();
        } else if (arg == "--port") {
            port = std::atoi(value().c_str());
        } else if (arg == "--port-file") {
            portFile = value();
        } else if (arg == "--api-key") {
            apiKey = value();
        } else if (arg == "--extra-payload") {
            std::string option = value();
            auto equals = option.find('=');
            // Without '=' the path is empty and the open fails, so a missing separator and an
            // unreadable file share one check and one message. Past that check '=' is known to be
            // there.
            std::ifstream in(equals == std::string::npos ? std::string() : option.substr(equals + 1));
            if (!in) {
                std::fprintf(stderr,
                             "devserver: --extra-payload needs ENDPOINT=JSONFILE of a readable file\n");
                return 2;
            }
            // The file's content is kept, not its path, so later edits to the file need a restart.
            // Whether the text is acceptable is first decided by SetExtraPayload, after the API is
            // installed.
            extraPayloads.emplace_back(option.substr(0, equals),
                                       std::string(std::istreambuf_iterator<char>(in), {}));
        } else if (arg == "--master") {
            masterRoot = value();
        } else if (arg == "--state") {
            stateFile = value();
        } else if (arg == "--maintenance") {
            maintenance = value();
        } else if (arg == "--inject") {
            auto injection = ParseInjection(value());
            if (!injection) {
                std::fprintf(stderr, "devserver: --inject needs PATTERN=CODE[,COUNT[,TEXT]]\n");
                return 2;
            }
            injections.push_back(std::move(*injection));
        } else if (arg == "--player") {
            playerState = value();
        } else if (arg == "--server-time") {
            serverTime = value();
        } else if (arg == "--rehearsal-outcomes") {
            auto outcomes = Tools::GameApi::ParseRehearsalOutcomes(value());
            if (!outcomes) {
                std::fprintf(stderr,
                             "devserver: --rehearsal-outcomes needs words win or lose, with commas\n");
                return 2;
            }
            rehearsalOutcomes = std::move(*outcomes);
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
    // A signal that arrives during the loading below stays pending and takes effect at sigwait, so
    // an interrupted start first runs to its end or to its own error.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Declared before api and twitter, which are built on it: locals are destroyed in reverse
    // order, so the server outlives both.
    Tools::DevServer server(Tools::DevServer::Options{!quiet});
    if (auto started = server.Start(root, port); !started) {
        std::fprintf(stderr, "devserver: %s\n", started.GetError().message.c_str());
        return 1;
    }
    Tools::GameApi api(server, Tools::GameApi::Options{"/api", apiKey, "1"});
    std::optional<Tools::TwitterStandIn> twitter;
    if (!twitterConsumer.empty()) {
        auto consumer = ReadConsumer(twitterConsumer);
        if (!consumer) {
            std::fprintf(stderr, "devserver: %s holds no consumer key and secret\n", twitterConsumer.c_str());
            return 2;
        }
        consumer->pin = twitterPin;
        twitter.emplace(server, std::move(*consumer));
    }
    api.SetOrbixAppSecret(OrbixAppSecret(root));
    const auto master =
        masterRoot.empty() ? std::filesystem::path(root) / "master" : std::filesystem::path(masterRoot);
    const auto apiContent = std::filesystem::path(root) / "api";
    // One file stands for the whole table folder. With neither tables nor API content and no
    // --master the start goes on and both loads are skipped; API content alone, or a --master
    // folder lacking this file, ends it with status 2.
    const bool hasMaster = std::filesystem::exists(master / "quest" / "main.csv");
    const bool hasApiContent = std::filesystem::exists(apiContent / "account.json");
    // A built content tree holds the API content but not the master tables it names, and a
    // --master folder without tables would leave every id unknown: say which folder is missing.
    if (!hasMaster && (!masterRoot.empty() || hasApiContent)) {
        const std::string needed = masterRoot.empty()
                                       ? "the API content in " + apiContent.string() + " needs them"
                                       : "--master names no folder of master tables";
        std::fprintf(stderr,
                     "devserver: no master tables in %s (no %s); %s: pass --master DIR with the master "
                     "tables (content/master of the source tree)\n",
                     master.string().c_str(), (master / "quest" / "main.csv").string().c_str(),
                     needed.c_str());
        return 2;
    }
    if (hasMaster) {
        if (auto loaded = api.LoadGameData(master.string()); !loaded) {
            std::fprintf(stderr, "devserver: %s\n", loaded.GetError().message.c_str());
            return 1;
        }
    }
    // Ids of the API content are checked against the master tables: a content error stops the start.
    if (hasApiContent) {
        if (auto loaded = api.LoadApiContent(apiContent.string()); !loaded) {
            std::fprintf(stderr, "devserver: %s\n", loaded.GetError().message.c_str());
            return 1;
        }
    }
    if (!rehearsalOutcomes.empty()) api.ForceRehearsalOutcomes(std::move(rehearsalOutcomes));
    // Comes after the content load, because the named states are defined in that content's
    // account.json.
    if (!playerState.empty()) {
        if (auto chosen = api.SetNewPlayerState(playerState); !chosen) {
            std::fprintf(stderr, "devserver: --player: %s\n", chosen.GetError().message.c_str());
            return 2;
        }
    }
    if (const auto products = std::filesystem::path(root) / "platform" / "products.json";
        std::filesystem::exists(products)) {
        if (auto loaded = api.LoadPlatformProducts(products.string()); !loaded)
            std::fprintf(stderr, "devserver: %s\n", loaded.GetError().message.c_str());
    }
    if (!stateFile.empty()) {
        if (auto used = api.UseStateFile(stateFile); !used) {
            std::fprintf(stderr, "devserver: %s\n", used.GetError().message.c_str());
            return 1;
        }
    }
    // Without --api-key the API is never installed, so --maintenance, --server-time, --inject and
    // --extra-payload are parsed but not applied.
    if (!apiKey.empty()) {
        if (auto installed = api.Install(); !installed) {
            std::fprintf(stderr, "devserver: %s\n", installed.GetError().message.c_str());
            return 1;
        }
        api.SetMaintenance(maintenance);
        if (serverTime) api.SetServerTime(serverTime);
        // InjectResult takes the text before the count, the reverse of the order in the option and
        // in Injection.
        for (const auto& injection : injections)
            api.InjectResult(injection.pattern, injection.code, injection.ed, injection.count);
        for (const auto& [endpoint, json] : extraPayloads) {
            if (auto added = api.SetExtraPayload(endpoint, json); !added) {
                std::fprintf(stderr, "devserver: %s\n", added.GetError().message.c_str());
                return 2;
            }
        }
    }
    // The number is written to a temporary name, closed so that it is flushed, and then renamed
    // over PATH. A script polling for PATH thus does not meet a file that exists but is still
    // empty or half written; the rename replaces an older file in one step.
    if (!portFile.empty()) {
        std::ofstream out(portFile + ".tmp");
        out << server.Port() << '\n';
        out.close();
        std::rename((portFile + ".tmp").c_str(), portFile.c_str());
    }
    std::printf("devserver listening on %s (root %s)\n", server.BaseUrl().c_str(), server.Root().c_str());
    // Standard output is fully buffered when it goes to a pipe or file, so without the flush a
    // parent process waiting for the line could wait until exit.
    std::fflush(stdout);

    int received = 0;
    // Blocks until SIGINT or SIGTERM is pending and takes it; as both are masked, neither runs its
    // default action, and Stop and the destructors get their turn.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
