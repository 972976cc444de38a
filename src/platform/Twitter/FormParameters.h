#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::Twitter {

// Names and values as they are meant (not yet percent-encoded), in the caller's order.
using FormParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace Platform::Twitter
