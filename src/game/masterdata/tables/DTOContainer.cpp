/*
 * Builds and throws the exceptions for the failures of table indexing and lookup, outside the
 * templates, so that the message code is not repeated for each key and record type.
 */
#include "masterdata/tables/DTOContainer.h"

#include <stdexcept>
#include <typeinfo>

namespace Zelvin::DTO::Detail {
namespace {

// std::bad_cast carries no text of its own; this one names the column.
class KeyCastError : public std::bad_cast {
public:
    // Takes ownership of the text, since the message passed in is a temporary.
    explicit KeyCastError(std::string message) : _message(std::move(message)) {}
    // The pointer stays valid only as long as the exception object.
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace

// A key text of "7" gives "key already exists in the dictionary. : 7".
void ThrowDuplicateKey(const std::string& keyText) {
    throw std::runtime_error(std::string(DUPLICATE_KEY_MESSAGE) + keyText);
}

void ThrowNotInitialized(std::string_view recordName) {
    throw std::logic_error(std::string(recordName) + " table read before Initialize");
}

// Reached after every field name in the record layout has been compared without a match.
void ThrowNoKeyField(std::string_view recordName, std::string_view column) {
    throw std::invalid_argument(std::string(recordName) + " has no field named \"" + std::string(column) +
                                "\"");
}

// Here the column name did match, but its field type differs from the key type; no conversion is
// tried.
void ThrowKeyTypeMismatch(std::string_view recordName, std::string_view column) {
    throw KeyCastError("Specified cast is not valid: " + std::string(recordName) + "." + std::string(column) +
                       " is not of the table's key type");
}

void ThrowAbsentKey(std::string_view recordName, std::string_view column) {
    throw std::invalid_argument("Value cannot be null: the key of a " + std::string(recordName) +
                                " row is absent, the input has no \"" + std::string(column) + "\" column");
}

}  // namespace Zelvin::DTO::Detail
