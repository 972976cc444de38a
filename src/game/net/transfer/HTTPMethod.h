#pragma once

#include <string_view>

namespace Zelvin::Networking::HTTP {

enum class HTTPMethod { Get = 0, Post = 1, Put = 2, Delete = 3, Patch = 4 };

// The method name sent: the member name in upper case ("GET", "POST", ...).
constexpr std::string_view HTTPMethodName(HTTPMethod method) {
    switch (method) {
        case HTTPMethod::Get:
            return "GET";
        case HTTPMethod::Post:
            return "POST";
        case HTTPMethod::Put:
            return "PUT";
        case HTTPMethod::Delete:
            return "DELETE";
        case HTTPMethod::Patch:
            return "PATCH";
    }
    return "GET";
}

}  // namespace Zelvin::Networking::HTTP
