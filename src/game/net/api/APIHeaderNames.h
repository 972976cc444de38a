/*
 * Fixes the header names of requests and answers as compile-time views of string literals, so they
 * need no set-up and can be used during static initialisation. A std::string built from one has to
 * be made explicitly, since string_view does not convert by itself.
 */
#pragma once

#include <string_view>

namespace Zelvin::Networking::API {

// Header names of the wire format.
inline constexpr std::string_view HEADER_CONTENT_TYPE = "Content-Type";
inline constexpr std::string_view HEADER_OS_TYPE = "X-OS-TYPE";
inline constexpr std::string_view HEADER_APP_VERSION = "X-APP-VERSION";
inline constexpr std::string_view HEADER_REQUEST_ID = "X-REQUEST-ID";
inline constexpr std::string_view HEADER_PLAYER_ID = "X-PLAYER-ID";
inline constexpr std::string_view HEADER_DEVICE_ID = "X-DEVICE-ID";
inline constexpr std::string_view HEADER_OS_VERSION = "X-OS-VERSION";
inline constexpr std::string_view HEADER_DEVICE_MODEL = "X-DEVICE-MODEL";
inline constexpr std::string_view HEADER_RESOURCE_VERSION = "X-RESOURCE-VERSION";
inline constexpr std::string_view HEADER_AUTHORIZATION = "X-AUTHORIZATION";
inline constexpr std::string_view HEADER_MASK_DATA = "X-MASK-DATA";
inline constexpr std::string_view HEADER_ORBIX_SIGNATURE = "X-ORBIX-SIGNATURE";
inline constexpr std::string_view HEADER_ENCRYPTED = "X-ENCRYPTED";
inline constexpr std::string_view HEADER_SIGNATURE = "X-SIGNATURE";
// Answer headers, as the client looks them up (matched without regard to case).
inline constexpr std::string_view RESPONSE_HEADER_ENCRYPTED = "X-ENCRYPTED";
// HTTP header names ignore case, so this is the same name as HEADER_SIGNATURE; a lookup that
// compared case would tell the two apart and miss an answer that spells it otherwise.
inline constexpr std::string_view RESPONSE_HEADER_SIGNATURE = "x-signature";
inline constexpr std::string_view RESPONSE_HEADER_AUTHORIZATION_KEY = "x-authorization-key";
inline constexpr std::string_view RESPONSE_HEADER_SESSION_KEY = "x-session-key";

}  // namespace Zelvin::Networking::API
