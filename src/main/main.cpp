/*
 * Turns the command line into ClientOptions and runs the client with them. Arguments are read from
 * left to right; some fill the options, while others, such as the data root, are set at once on
 * the application, so all of them are read before ClientApp is composed. Compose, Run and Shutdown
 * then follow in that order. The exit status is 2 for a bad command line, 1 when composing fails
 * or an exception escapes, and otherwise what Run returns.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Application.h"
#include "client/ClientApp.h"
#include "client/PlayScript.h"
#include "net/platform/LoginConfig.h"

namespace {

// Goes to stdout for --help and to stderr after a wrong option or a missing value. An option added
// to RunClient needs its entry here as well.
constexpr const char* USAGE =
    "usage: client [options]\n"
    "  --frames N          stop after N frames (0: run until asked to quit)\n"
    "  --headless          step fixed 1/60 s frames as fast as possible, no window\n"
    "  --data-root DIR     where save data and caches live (default $CLIENT_DATA_ROOT,\n"
    "                      else ~/.local/share/romance-client)\n"
    "  --package DIR       the package folder with built-in resources and streaming assets\n"
    "  --content-host URL  the content host serving the settings file\n"
    "  --window            open a window (1136 x 640, resizable) and play with mouse and keyboard:\n"
    "                      left button = touch, wheel = scroll, Escape = back, F12 = screenshot\n"
    "  --render            draw every frame without a window (software rendering)\n"
    "  --screen WxH        screen size in pixels (default 1136x640)\n"
    "  --screenshot-every N  write a PNG screenshot every N frames (implies --render)\n"
    "  --screenshot-at F[,F...]  write a PNG screenshot at these frame numbers (implies --render)\n"
    "  --screenshot-dir DIR  where screenshots go (default <data root>/screenshots);\n"
    "                      files are named frame-<frame number>.png\n"
    "  --sdk-sandbox DIR   the payment SDK sandbox's state folder (default: under the data\n"
    "                      root); two data roots sharing one act as two devices\n"
    "  --sdk-content DIR   the sandbox's products and rules (default: the package's platform/)\n"
    "  --twitter-consumer FILE  the sharing consumer key and secret (its first two lines)\n"
    "  --play FILE         play the script FILE through the input path, then quit (status 1 and\n"
    "                      a last screenshot when a step fails; implies drawing). One step a line:\n"
    "                      tap X Y | tap \"LABEL\" | drag X1 Y1 X2 Y2 FRAMES | back | wait FRAMES |\n"
    "                      expect page NAME | expect text \"TEXT\" | expect idle | shot NAME |\n"
    "                      limit FRAMES | signal NAME; points in design pixels (1136 x 640, y down)\n"
    "  --play-sync DIR     where signal steps write NAME and wait for NAME.done (default: the\n"
    "                      screenshot folder)\n"
    "  --auto-start        play the new player's first start (tap start, accept the terms, random\n"
    "                      names, the initial download) and keep running\n"
    "  --debug-menu        add the debug menu and console (F1 opens it); debug builds have it\n"
    "                      already\n"
    "  --help              show this text\n"
    "`make run` opens the window when $DISPLAY or $WAYLAND_DISPLAY is set; otherwise it runs\n"
    "headless and writes a screenshot every 60 frames to <data root>/screenshots/.\n";

// Reads a whole decimal number and leaves out unchanged when it returns false.
bool ParseCount(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    // strtoull reports none of these cases by itself. For an empty text end points at the
    // terminator, so that needs its own test; "60x" stops at the x; and "-1" would wrap round to a
    // huge number.
    if (!text[0] || *end || text[0] == '-') return false;
    out = value;
    return true;
}

// Reads "60,120" as the frames 60 and 120. The set sorts them and drops duplicates, and a repeated
// option adds to it. On failure the numbers read so far stay in out, which does no harm because
// the caller then quits.
bool ParseFrameList(const char* text, std::set<std::uint64_t>& out) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Copied into a string because ParseCount needs a terminated text and a view into the list
        // has none at the comma. Without a comma the copy takes all that is left.
        const std::string item(rest.substr(0, comma));
        std::uint64_t frame = 0;
        if (!ParseCount(item.c_str(), frame)) return false;
        out.insert(frame);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
        // A comma at the end, as in "60,", promises another number. Without this test the loop
        // would simply end and accept the list.
        if (rest.empty()) return false;
    }
    return !out.empty();
}

bool ParseSize(const char* text, int& width, int& height) {
    unsigned w = 0, h = 0;
    char tail = 0;
    // The extra %c detects trailing text: "1136x640" fills two fields, "1136x640p" fills three and
    // "1136" only one, so just the first passes.
    if (std::sscanf(text, "%ux%u%c", &w, &h, &tail) != 2) return false;
    // Both sides must lie between 1 and 8192, which also makes the casts to int below exact. The
    // size is written only after this test, so a refused one leaves the defaults alone.
    if (w == 0 || h == 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

int RunClient(int argc, char** argv) {
    Engine::Application::SetDataFolderName("romance-client");
    ClientOptions options;
    // The build sets the default; the command line can switch the menu on but not off.
    options.debugMenu = CLIENT_DEBUG_MENU != 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the argument after the current option and moves i onto it, so the loop does not
        // read it as an option. For "--frames 60" at i = 1 it returns "60" with i at 2, and the
        // loop goes on at 3. The next argument is taken even if it starts with dashes.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "client: %s needs a value\n%s", name, USAGE);
                // Exits here because the callers expect a usable pointer and do not test it.
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--frames") {
            if (!ParseCount(value("--frames"), options.frames)) {
                std::fprintf(stderr, "client: --frames takes a whole number\n");
                return 2;
            }
        } else if (arg == "--headless") {
            // The later of --headless and --window wins, so a script's default can be overridden.
            options.headless = true;
            options.window = false;
        } else if (arg == "--window") {
            options.window = true;
            options.headless = false;
        } else if (arg == "--render") {
            options.render = true;
        } else if (arg == "--screen") {
            if (!ParseSize(value("--screen"), options.renderOptions.width, options.renderOptions.height)) {
                std::fprintf(stderr, "client: --screen takes WIDTHxHEIGHT, for example 1136x640\n");
                return 2;
            }
        } else if (arg == "--screenshot-every") {
            if (!ParseCount(value("--screenshot-every"), options.renderOptions.screenshotEvery)) {
                std::fprintf(stderr, "client: --screenshot-every takes a whole number\n");
                return 2;
            }
            // Screenshots need drawn frames, so asking for them turns drawing on even without
            // --render.
            options.render = true;
        } else if (arg == "--screenshot-at") {
            if (!ParseFrameList(value("--screenshot-at"), options.renderOptions.screenshotAt)) {
                std::fprintf(stderr, "client: --screenshot-at takes frame numbers separated by commas\n");
                return 2;
            }
            options.render = true;
        } else if (arg == "--screenshot-dir") {
            options.renderOptions.screenshotDir = value("--screenshot-dir");
        } else if (arg == "--data-root") {
            Engine::Application::SetDataRoot(value("--data-root"));
        } else if (arg == "--package") {
            Engine::Application::SetPackagePath(value("--package"));
        } else if (arg == "--content-host") {
            options.contentHost = value("--content-host");
        } else if (arg == "--sdk-sandbox") {
            options.sdkSandbox = value("--sdk-sandbox");
        } else if (arg == "--play") {
            // Loaded while the options are read, so an unreadable script ends the program with
            // status 2 before any of the client is composed.
            auto script = PlayScript::Load(value("--play"));
            if (!script) {
                std::fprintf(stderr, "client: %s\n", script.GetError().message.c_str());
                return 2;
            }
            options.play = std::move(script).Value();
            // The client ends with the script. --auto-start sets the opposite, and since both fill
            // the same two fields, the later of the two options wins.
            options.keepRunning = false;
        } else if (arg == "--play-sync") {
            options.playSyncDir = value("--play-sync");
        } else if (arg == "--auto-start") {
            options.play = ClientApp::AutoStartScript();
            options.keepRunning = true;
        } else if (arg == "--debug-menu") {
            options.debugMenu = true;
        } else if (arg == "--sdk-content") {
            options.sdkContent = value("--sdk-content");
        } else if (arg == "--twitter-consumer") {
            const std::string path = value("--twitter-consumer");
            std::ifstream in(path);
            std::string key;
            std::string secret;
            // A file that cannot be opened fails at the first getline, so a missing file, a short
            // one and an empty line share one message, which names the path and not the contents.
            if (!std::getline(in, key) || !std::getline(in, secret) || key.empty() || secret.empty()) {
                std::fprintf(stderr, "client: %s holds no consumer key and secret\n", path.c_str());
                return 2;
            }
            Orbix::LoginConfig::SetTwitterConsumer(std::move(key), std::move(secret));
        } else {
            std::fprintf(stderr, "client: unknown option %s\n%s", argv[i], USAGE);
            return 2;
        }
    }

    // The environment is only a fallback: a host given by option wins, and an empty variable
    // counts as unset.
    if (options.contentHost.empty()) {
        if (const char* env = std::getenv("CLIENT_CONTENT_HOST"); env && *env) options.contentHost = env;
    }
    if (auto composed = ClientApp::Compose(options); !composed) {
        std::fprintf(stderr, "client: %s\n", composed.GetError().message.c_str());
        // Runs after a failed Compose too, so Shutdown has to cope with a client that is only
        // partly built.
        ClientApp::Shutdown();
        return 1;
    }
    // Kept in a variable because Shutdown must run between the end of the client and the return.
    const int status = ClientApp::Run();
    ClientApp::Shutdown();
    return status;
}

}  // namespace

// Whatever escapes the client ends it with a message and a failure status instead of an abort;
// the engine's state outlives the static destructors, so ending here is safe.
int main(int argc, char** argv) {
    try {
        return RunClient(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "client: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        // A thrown value that is not a std::exception carries no text that could be printed.
        std::fprintf(stderr, "client: stopped by an unexpected error\n");
    }
    return 1;
}
