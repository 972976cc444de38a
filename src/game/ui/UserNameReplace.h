#pragma once

#include <functional>
#include <string>

// Fills "[:first_name]", "[:last_name]" and "[:full_name]" with the player's name.
class UserNameReplace {
public:
    struct Names {
        std::string firstName;
        std::string lastName;
    };
    // Reads the in-memory player record; never reloads it from disk.
    using NameSource = std::function<Names()>;
    // FIXME: the player model installs the reader of LocalData::User at start-up once it exists.
    static void SetNameSource(NameSource source) { Source() = std::move(source); }

    // The full name is the last name followed by the first name, without a separator.
    [[nodiscard]] static std::string Replace(std::string str);

private:
    static NameSource& Source() {
        static NameSource source;
        return source;
    }
};
