#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Base/Result.h"
#include "Render/RenderSystem.h"
#include "client/PlayScript.h"

class PlayScriptRunner;

// What the client is started with, once its command line is read.
struct ClientOptions {
    // Stop after this many frames (0: until asked to quit).
    std::uint64_t frames = 0;
    bool headless = false;
    bool window = false;
    // Draw every frame without a window.
    bool render = false;
    std::string contentHost;
    std::string sdkSandbox;
    std::string sdkContent;
    // Where the sharing client sends its steps (the dev server's stand-in); empty: the content
    // host. Nothing else is ever built in.
    std::string twitterHost;
    bool debugMenu = false;
    Engine::RenderOptions renderOptions;
    // A script played through the input path (a run with one draws, for its shots); the program
    // quits when it ends unless `keepRunning`.
    std::optional<PlayScript> play;
    bool keepRunning = false;
    // Where `signal` steps meet the program running the walk (default: the screenshot folder).
    std::string playSyncDir;
};

// The client program: everything main does once it has read its options, shared with the
// end-to-end tests so they run what a player runs.
class ClientApp {
public:
    static constexpr const char* WINDOW_TITLE = "Romance Client";

    // Attaches drawing, installs the services and the page templates, creates the event system,
    // registers the boot scene and loads it. The error says what could not start.
    static Engine::Status Compose(const ClientOptions& options);
    // Runs the frame loop until quit (or the options' frame count); 1 when a play script failed.
    [[nodiscard]] static int Run();
    // Takes down what Compose set up, engine objects first.
    static void Shutdown();

    // Null without a play script.
    [[nodiscard]] static PlayScriptRunner* Player();
    // The new player's first start (tap start, accept the terms, random names, the download),
    // played by --auto-start.
    [[nodiscard]] static PlayScript AutoStartScript();
};
