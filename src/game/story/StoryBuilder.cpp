/*
 * Offers each row to the controllers in turn to build the action list, then prepares their
 * resources. CreateActionList must run first, because controllers such as the message and sound
 * ones gather the assets they need while reading rows.
 */
#include "story/StoryBuilder.h"

#include "masterdata/parsers/ParseFailedException.h"

namespace Zelvin::Game::Story {

namespace {

// Takes the controllers by value, so the routine does not depend on the builder staying alive.
Engine::Routine RunWorkers(StoryBuilder::Controllers controllers, StoryBuilder::OnError onError) {
    auto report = [onError](const std::string& text) {
        if (onError) onError("[StoryBuilder.ResourceWorkers]" + text);
    };
    for (const auto& ref : controllers) {
        auto* controller = ref.Get();
        if (!controller) continue;
        // Named: only plain values in the awaited expression.
        Engine::Routine routine = controller->PrefareResources(report);
        co_await routine;
    }
}

}  // namespace

StoryBuilder::StoryBuilder(Controllers controllers, SetIdToActionIndex setIdToActionIndex)
    : _controllers(std::move(controllers)), _setIdToActionIndex(std::move(setIdToActionIndex)) {}

StoryBuilder::ActionList StoryBuilder::CreateActionList(const std::vector<::DTO::DTODefaultStory>& rows) {
    ActionList actions;
    for (const auto& row : rows) {
        // The size is taken before the row adds anything: after rows with 2 and 1 actions, the
        // next starts at index 3. A row without actions shares its index with the next row.
        if (_setIdToActionIndex && !_setIdToActionIndex(row.id, static_cast<int>(actions.size()))) {
            throw DTO::ParseFailedException("row id " + std::to_string(row.id) + " repeats");
        }
        for (const auto& ref : _controllers) {
            auto* controller = ref.Get();
            if (!controller) continue;
            if (auto action = controller->generateActionFromCSVRow(row)) {
                action->storyId = row.id;
                actions.push_back(std::move(action));
            }
        }
    }
    return actions;
}

Engine::Routine StoryBuilder::ResourceWorkers(OnError onError) {
    return RunWorkers(_controllers, std::move(onError));
}

}  // namespace Zelvin::Game::Story
