#include "net/api/JsonSerializer.h"

namespace Zelvin::Networking::API::Detail {

std::string_view TrimJsonText(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    auto begin = text.find_first_not_of(BLANKS);
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(BLANKS);
    return text.substr(begin, end - begin + 1);
}

}  // namespace Zelvin::Networking::API::Detail
