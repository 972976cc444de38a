#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Core/Object.h"

namespace Engine {

// A component's object references, declared once as
//     static constexpr auto REFS = Engine::Refs(&T::_button, Engine::RunTime(&T::_badge), ...);
// Cloning remaps every listed field (an ObjectRef, or a vector or array of them) to the copies,
// and the template check expects each one set once its template is built, except those marked
// RunTime (made or found while the page runs).
template <class Member>
struct RunTimeRef {
    Member member;
};

template <class Member>
constexpr RunTimeRef<Member> RunTime(Member member) {
    return {member};
}

template <class... Members>
constexpr auto Refs(Members... members) {
    return std::tuple<Members...>{members...};
}

// One declared reference as the template check sees it.
struct RefState {
    std::size_t index = 0;  // position in the component's REFS
    bool set = false;
    bool runTime = false;
};

namespace Detail {

template <class T>
void RemapField(ObjectRef<T>& ref, const CloneMap& map) {
    map.Remap(ref);
}
template <class T, class A>
void RemapField(std::vector<ObjectRef<T>, A>& refs, const CloneMap& map) {
    for (auto& ref : refs)
        map.Remap(ref);
}
template <class T, std::size_t N>
void RemapField(std::array<ObjectRef<T>, N>& refs, const CloneMap& map) {
    for (auto& ref : refs)
        map.Remap(ref);
}

template <class T>
bool FieldSet(const ObjectRef<T>& ref) {
    return static_cast<bool>(ref);
}
// A list counts as set when it has entries and none of them reads null.
template <class Range>
bool FieldSet(const Range& refs) {
    if (std::empty(refs)) return false;
    for (const auto& ref : refs)
        if (!ref) return false;
    return true;
}

template <class Member>
struct MemberOf {
    using Type = Member;
    static constexpr bool runTime = false;
    static constexpr Member Get(Member m) { return m; }
};
template <class Member>
struct MemberOf<RunTimeRef<Member>> {
    using Type = Member;
    static constexpr bool runTime = true;
    static constexpr Member Get(RunTimeRef<Member> m) { return m.member; }
};

template <class T>
concept DeclaresRefs = requires { T::REFS; };

// True when `Derived` lists references of its own (not only the list it inherits from `Base`).
template <class Derived, class Base>
constexpr bool OwnRefs() {
    if constexpr (!DeclaresRefs<Derived>) {
        return false;
    } else if constexpr (!DeclaresRefs<Base>) {
        return true;
    } else {
        return !std::is_same_v<std::remove_cv_t<decltype(Derived::REFS)>, std::remove_cv_t<decltype(Base::REFS)>>;
    }
}

template <class Derived>
void RemapDeclared(Derived& self, const CloneMap& map) {
    std::apply(
        [&](const auto&... entries) {
            (RemapField(self.*(MemberOf<std::decay_t<decltype(entries)>>::Get(entries)), map), ...);
        },
        Derived::REFS);
}

template <class Derived>
void CollectDeclared(const Derived& self, std::vector<RefState>& out) {
    std::size_t index = 0;
    std::apply(
        [&](const auto&... entries) {
            ((out.push_back({index++, FieldSet(self.*(MemberOf<std::decay_t<decltype(entries)>>::Get(entries))),
                             MemberOf<std::decay_t<decltype(entries)>>::runTime})),
             ...);
        },
        Derived::REFS);
}

}  // namespace Detail
}  // namespace Engine
