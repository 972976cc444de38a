/*
 * Instantiates the memory endpoint and defines the request's defaulted constructor and destructor.
 */
#include "net/api/messages/MemoryView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::MemoryView)

API::Memory::MemoryView::MemoryView() = default;
API::Memory::MemoryView::~MemoryView() = default;
