/*
 * Manages the ordered child list of a tree node. The list owns its nodes, so a child that leaves
 * it is destroyed unless RemoveChild hands it back.
 */
#include "framework/bt/BTTreeNode.h"

#include <algorithm>

BTTreeNode::BTTreeNode(std::int32_t maxChildCount) : _maxChildCount(maxChildCount) {
    // A negative capacity must not reach reserve: cast to size_t it would become a huge number.
    if (maxChildCount >= 0) _children.reserve(static_cast<std::size_t>(maxChildCount));
}

BTTreeNode::~BTTreeNode() = default;

BTTreeNode& BTTreeNode::AddChild(std::unique_ptr<BTTreeNode> node) {
    if (_maxChildCount >= 0 && GetChildCount() >= _maxChildCount) return *this;
    _children.push_back(std::move(node));
    return *this;
}

std::unique_ptr<BTTreeNode> BTTreeNode::RemoveChild(const BTTreeNode* node) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [node](const std::unique_ptr<BTTreeNode>& c) { return c.get() == node; });
    if (it == _children.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the node along with its place.
    std::unique_ptr<BTTreeNode> removed = std::move(*it);
    _children.erase(it);
    return removed;
}

void BTTreeNode::RemoveAllChild() {
    _children.clear();
}
