/*
 * Instantiates the memory/card/viewBulk endpoint and registers charaId as its post's JSON field.
 */
#include "net/api/messages/CardView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::CardView)

namespace API::Memory {

ENGINE_JSON_RECORD_DEFINE(CardPost, charaId)

}  // namespace API::Memory

API::Memory::CardView::CardView() = default;
API::Memory::CardView::~CardView() = default;
