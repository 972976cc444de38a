#pragma once

#include <optional>
#include <string>

#include "Net/WebRequest.h"
#include "devserver/DevServer.h"

namespace NetTest {

// The ways the network lets a transfer down, each user of the network meets all of them.
enum class NetFault {
    Status500,
    Status404,
    Reset,
    StallPastTimeout,
    SlowWithinTimeout,
    Truncated,
    FlippedBytes,
    EmptyBody,
    // Complete to the transport (no length, the connection closed), half the bytes.
    CutWithoutLength,
    // Well-formed bytes that are not the ones the catalogue's hash names (downloads only).
    WrongHash,
    // The body and then far more than any transfer of the client takes, with and without a length.
    Oversize,
    OversizeWithoutLength,
};

// Past every limit a transfer of the client sets by at least 64 MiB.
inline constexpr std::size_t OVERSIZE_EXTRA_BYTES =
    Engine::WebRequest::DEFAULT_MAX_BODY_BYTES + (std::size_t{64} << 20);

inline constexpr NetFault ALL_NET_FAULTS[] = {
    NetFault::Status500,         NetFault::Status404, NetFault::Reset,        NetFault::StallPastTimeout,
    NetFault::SlowWithinTimeout, NetFault::Truncated, NetFault::FlippedBytes, NetFault::EmptyBody,
    NetFault::CutWithoutLength,  NetFault::WrongHash, NetFault::Oversize,     NetFault::OversizeWithoutLength,
};

inline const char* NetFaultName(NetFault fault) {
    switch (fault) {
        case NetFault::Status500:
            return "status 500";
        case NetFault::Status404:
            return "status 404";
        case NetFault::Reset:
            return "connection reset";
        case NetFault::StallPastTimeout:
            return "stall past the timeout";
        case NetFault::SlowWithinTimeout:
            return "slow within the timeout";
        case NetFault::Truncated:
            return "truncated body";
        case NetFault::FlippedBytes:
            return "flipped bytes";
        case NetFault::EmptyBody:
            return "empty body";
        case NetFault::CutWithoutLength:
            return "cut without length";
        case NetFault::WrongHash:
            return "wrong hash";
        case NetFault::Oversize:
            return "oversize";
        case NetFault::OversizeWithoutLength:
            return "oversize without length";
    }
    return "?";
}

// The dev server's form of a fault for the next request matching `pattern`; none for a wrong
// hash, which the test makes by serving other bytes.
inline std::optional<Tools::DevFault> DevFaultFor(NetFault fault, const std::string& pattern) {
    using Tools::DevFault;
    switch (fault) {
        case NetFault::Status500:
            return DevFault::WithStatus(pattern, 500);
        case NetFault::Status404:
            return DevFault::WithStatus(pattern, 404);
        case NetFault::Reset:
            return DevFault::Reset(pattern);
        case NetFault::StallPastTimeout:
            return DevFault::Stall(pattern, 600.0);
        case NetFault::SlowWithinTimeout:
            return DevFault::Slow(pattern, 4096);
        case NetFault::Truncated:
            return DevFault::Truncate(pattern);
        case NetFault::FlippedBytes:
            return DevFault::FlipBytes(pattern);
        case NetFault::EmptyBody:
            return DevFault::EmptyBody(pattern);
        case NetFault::CutWithoutLength:
            return DevFault::CutWithoutLength(pattern);
        case NetFault::WrongHash:
            return std::nullopt;
        case NetFault::Oversize:
            return DevFault::Oversize(pattern, OVERSIZE_EXTRA_BYTES);
        case NetFault::OversizeWithoutLength:
            return DevFault::OversizeWithoutLength(pattern, OVERSIZE_EXTRA_BYTES);
    }
    return std::nullopt;
}

}  // namespace NetTest
