/*
 * Builds one button per way under the given root and returns them in the order of the names, with
 * no handler attached.
 */
#include "ui/MigrationWays.h"

#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace MigrationWays {

std::array<ButtonBase*, COUNT> Buttons(Engine::GameObject& root, const std::array<std::string, COUNT>& labels,
                                       float top) {
    static constexpr const char* NAMES[COUNT] = {"CodeButton", "FacebookButton", "LineButton"};
    static constexpr Engine::Color COLOURS[COUNT] = {Palette::PINK, Palette::FACEBOOK_BLUE,
                                                     Palette::LINE_GREEN};
    constexpr float STEP = 75.0f;
    std::array<ButtonBase*, COUNT> buttons{};
    // Each button sits STEP below the last: a top of 100 gives y = 100, 25 and -50, leaving 19
    // units between buttons 56 high.
    for (int i = 0; i < COUNT; ++i)
        buttons[i] = TemplateParts::Button(root, NAMES[i], {0.0f, top - STEP * static_cast<float>(i)},
                                           {420.0f, 56.0f}, COLOURS[i], labels[i]);
    return buttons;
}

}  // namespace MigrationWays
