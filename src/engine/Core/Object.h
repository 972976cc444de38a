#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Engine {

class Object;
class CloneMap;

namespace Detail {
// Slot table behind ObjectRef: an entry answers its object until the object dies, then its
// generation moves on so every ref taken earlier reads null.
Object* LookupSlot(std::uint32_t slot, std::uint32_t generation);
}  // namespace Detail

// Base of everything the engine owns: objects of the tree and their components.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name (used when instantiating a live object).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] int GetInstanceID() const { return _instanceId; }

    // True between Destroy() and the end-of-frame flush that removes the object.
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }

    // Deferred to the end of the frame (or the first flush after `delay` scaled seconds).
    static void Destroy(Object* object, float delay = 0.0f);
    // Removes now: hooks run, then the object is gone and refs read null.
    static void DestroyImmediate(Object* object);
    // Keeps a root object (or the object of a component on a root) across single-mode scene
    // loads. A child object is refused with a warning: it lives and dies with its root.
    static void DontDestroyOnLoad(Object* object);

    [[nodiscard]] std::uint32_t Slot() const { return _slot; }
    [[nodiscard]] std::uint32_t Generation() const { return _generation; }

private:
    friend class World;
    friend class ObjectRegistry;
    std::string _name;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    int _instanceId = 0;

protected:
    bool _destroyPending = false;
};

// Maps objects of an original subtree to their copies while instantiating a live object. Keyed by
// slot and generation: a ref to a dead object whose slot was reused never finds a copy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) {
        _map[Key(original->Slot(), original->Generation())] = copy;
    }
    [[nodiscard]] Object* Find(std::uint32_t slot, std::uint32_t generation) const {
        auto it = _map.find(Key(slot, generation));
        return it == _map.end() ? nullptr : it->second;
    }
    [[nodiscard]] Object* Find(const Object& original) const {
        return Find(original.Slot(), original.Generation());
    }
    template <class Ref>
    void Remap(Ref& ref) const {
        ref.RemapWith(*this);
    }

private:
    static std::uint64_t Key(std::uint32_t slot, std::uint32_t generation) {
        return (static_cast<std::uint64_t>(slot) << 32) | generation;
    }
    std::unordered_map<std::uint64_t, Object*> _map;
};

// A reference that reads null once its object is destroyed. T may be an interface.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* pointer) { Assign(pointer); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ObjectRef(const ObjectRef<U>& other) {
        Assign(other.Get());
    }

    [[nodiscard]] T* Get() const {
        if (_slot == 0) return nullptr;
        Object* object = Detail::LookupSlot(_slot, _generation);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { _slot = _generation = 0; }

    // Points the ref at the copy of its object when the object is inside a copied subtree. A ref
    // that already reads null stays null.
    // The copy has its original's type, so no cast is needed (T may still be incomplete here).
    void RemapWith(const CloneMap& map) {
        if (_slot == 0) return;
        if (Object* copy = map.Find(_slot, _generation)) {
            _slot = copy->Slot();
            _generation = copy->Generation();
        }
    }
    // Whether the object is still there, without naming its type.
    [[nodiscard]] bool Alive() const {
        return _slot != 0 && Detail::LookupSlot(_slot, _generation) != nullptr;
    }

private:
    void Assign(T* pointer) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = pointer;
        } else {
            object = dynamic_cast<const Object*>(pointer);
        }
        if (object) {
            _slot = object->Slot();
            _generation = object->Generation();
        } else {
            _slot = _generation = 0;
        }
    }

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

template <class T>
ObjectRef<T> MakeRef(T* pointer) {
    return ObjectRef<T>(pointer);
}

}  // namespace Engine
