/*
 * Turns a status into its enumerator's spelling, returned as a string literal the caller must not
 * free.
 */
#include "Movie/MovieStatus.h"

namespace Platform::Movie {

const char* StatusName(Status status) {
    switch (status) {
        case Status::Stop:
            return "Stop";
        case Status::HeaderDecoding:
            return "HeaderDecoding";
        case Status::WaitingForPreparation:
            return "WaitingForPreparation";
        case Status::Preparing:
            return "Preparing";
        case Status::Ready:
            return "Ready";
        case Status::Playing:
            return "Playing";
        case Status::PlayEnd:
            return "PlayEnd";
        case Status::Error:
            return "Error";
        case Status::StopProcessing:
            return "StopProcessing";
    }
    // Reached only by a value outside the enumerators, such as a cast 9; the switch has no default
    // label.
    return "Unknown";
}

}  // namespace Platform::Movie
