#pragma once

namespace Zelvin::DTO {

// A table or object reader: Parse turns the input form into the output, Reverse goes back.
template <class Output, class Input>
class IParser {
public:
    virtual ~IParser() = default;

    virtual Output Parse(const Input& data) = 0;
    virtual Input Reverse(const Output& data) = 0;
};

}  // namespace Zelvin::DTO
