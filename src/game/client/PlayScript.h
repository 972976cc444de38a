#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "Math/Vector.h"

// One step of a play script: what a player does or looks for, and the line it came from.
// Points are design coordinates (1136 x 640), x from the left edge, y down from the top edge, as
// a screenshot shows them.
struct PlayStep {
    enum class Kind {
        TapPoint = 0,     // tap X Y
        TapLabel = 1,     // tap "label"
        Drag = 2,         // drag X1 Y1 X2 Y2 FRAMES
        Back = 3,         // back
        Wait = 4,         // wait FRAMES
        ExpectPage = 5,   // expect page NAME
        ExpectText = 6,   // expect text "text"
        Shot = 7,         // shot NAME
        Signal = 8,       // signal NAME: tells the program running the walk, waits for its answer
        Limit = 9,        // limit FRAMES: how long later taps and expectations wait
        ExpectIdle = 10,  // expect idle: no transfer in flight for a few frames
        Type = 11,        // type "text": typed into the focused field
    };
    Kind kind = Kind::Wait;
    int line = 0;
    Engine::Vector2 from{};
    Engine::Vector2 to{};
    int frames = 0;
    std::string text;
};

// A line-based script of a player's taps and what the screen must show. One step per line;
// blank lines and lines starting with # are skipped; texts are in double quotes (\" and \\ inside).
struct PlayScript {
    static constexpr float DESIGN_WIDTH = 1136.0f;
    static constexpr float DESIGN_HEIGHT = 640.0f;
    // How many frames a tap of a label or an expectation waits unless the script says otherwise.
    static constexpr int DEFAULT_LIMIT = 3000;

    std::string name;
    std::vector<PlayStep> steps;

    // The error names the script and the line: "walk.play:3: unknown step \"jump\"".
    static Engine::Result<PlayScript> Parse(std::string_view text, std::string name);
    static Engine::Result<PlayScript> Load(const std::string& path);
};
