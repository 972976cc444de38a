/*
 * Swaps name placeholders in a text for the player's names; without a name source they become
 * empty.
 */
#include "ui/UserNameReplace.h"

#include <string_view>

namespace {

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // Searching resumes behind the inserted text, so a name containing the placeholder cannot loop
    // for ever.
    for (std::size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

}  // namespace

std::string UserNameReplace::Replace(std::string str) {
    const Names names = Source() ? Source()() : Names{};
    ReplaceAll(str, "[:first_name]", names.firstName);
    ReplaceAll(str, "[:last_name]", names.lastName);
    ReplaceAll(str, "[:full_name]", names.lastName + names.firstName);
    return str;
}
