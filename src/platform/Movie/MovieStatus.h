#pragma once

namespace Platform::Movie {

// Where a player is. Prepare walks WaitingForPreparation (a remote file downloading),
// HeaderDecoding, Preparing, then Ready; Start moves Ready to Playing, which ends at PlayEnd.
// Stop passes through StopProcessing to Stop. Error holds until another file is set or prepared.
enum class Status {
    Stop = 0,
    HeaderDecoding = 1,
    WaitingForPreparation = 2,
    Preparing = 3,
    Ready = 4,
    Playing = 5,
    PlayEnd = 6,
    Error = 7,
    StopProcessing = 8,
};

const char* StatusName(Status status);

}  // namespace Platform::Movie
