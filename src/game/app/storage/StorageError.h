#pragma once

namespace Zelvin::Storage {

// Codes of the errors of files, ciphers, archives and save records (Engine::Error::code).
enum class StorageError {
    FileNotFound = 1,
    AccessDenied = 2,
    NoSpace = 3,
    SharingViolation = 4,
    AlreadyExists = 5,
    IOError = 6,
    InvalidFileName = 7,
    CryptoError = 8,
    InvalidKey = 9,
    JsonError = 10,
    ZipError = 11,
    InvalidEncoding = 12,
    // An archive larger than the extraction limits allow.
    ZipTooLarge = 13,
};

}  // namespace Zelvin::Storage
