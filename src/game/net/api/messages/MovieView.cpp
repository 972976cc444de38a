/*
 * Defines the defaulted constructor and destructor of the movie call.
 */
#include "net/api/messages/MovieView.h"

API::Memory::MovieView::MovieView() = default;
API::Memory::MovieView::~MovieView() = default;
