/*
 * Builds a node whose maximum child count is 0.
 */
#include "framework/bt/BTActionLeaf.h"

BTActionLeaf::BTActionLeaf(std::shared_ptr<BTActionContext> context) : BTAction(0, std::move(context)) {}
