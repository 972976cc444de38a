#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

// A node that owns an ordered list of children, up to a capacity (-1: no limit).
class BTTreeNode {
public:
    static constexpr std::int32_t DEFAULT_CHILD_COUNT = -1;

    BTTreeNode() : BTTreeNode(DEFAULT_CHILD_COUNT) {}
    explicit BTTreeNode(std::int32_t maxChildCount);
    virtual ~BTTreeNode();
    BTTreeNode(const BTTreeNode&) = delete;
    BTTreeNode& operator=(const BTTreeNode&) = delete;

    // Appends unless the capacity is reached (the node is then dropped). Returns this node, for
    // chaining.
    BTTreeNode& AddChild(std::unique_ptr<BTTreeNode> node);
    // Takes out the first occurrence; null when the node is not a child.
    std::unique_ptr<BTTreeNode> RemoveChild(const BTTreeNode* node);
    void RemoveAllChild();
    [[nodiscard]] int GetChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] bool IsIndexValid(int index) const { return index >= 0 && index < GetChildCount(); }

    // Null for an invalid index or an empty place; a child of another type throws std::bad_cast.
    template <class T>
    [[nodiscard]] T* GetChild(int index) const {
        if (!IsIndexValid(index)) return nullptr;
        BTTreeNode* child = _children[static_cast<std::size_t>(index)].get();
        if (!child) return nullptr;
        T* typed = dynamic_cast<T*>(child);
        if (!typed) throw std::bad_cast();
        return typed;
    }

protected:
    std::vector<std::unique_ptr<BTTreeNode>> _children;
    std::int32_t _maxChildCount;
};
