/*
 * Sorts the status number of a tick: FINISHED and negative values both end a node, but only
 * FINISHED counts as success.
 */
#pragma once

#include <cstdint>

// Answers of a behaviour-tree tick. A negative value is an error.
class BTRunningStatus {
public:
    static constexpr std::int32_t READY = 0;
    static constexpr std::int32_t EXECUTING = 1;
    static constexpr std::int32_t FINISHED = 2;

    [[nodiscard]] static constexpr bool IsOK(std::int32_t s) { return s == FINISHED; }
    [[nodiscard]] static constexpr bool IsError(std::int32_t s) { return s < 0; }
    [[nodiscard]] static constexpr bool IsFinished(std::int32_t s) { return s == FINISHED || s < 0; }
    // The exact opposite of IsFinished, so READY (0) counts as executing too.
    [[nodiscard]] static constexpr bool IsExecuting(std::int32_t s) { return s != FINISHED && s >= 0; }
};
