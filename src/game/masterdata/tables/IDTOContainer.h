#pragma once

namespace Zelvin::DTO {

// Every keyed table; the table cache keeps tables under this type.
class IDTOContainer {
public:
    virtual ~IDTOContainer() = default;
};

}  // namespace Zelvin::DTO
