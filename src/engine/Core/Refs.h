#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Object.h"

namespace Engine {

// A component's object references, declared once as
//     static constexpr auto REFS = Engine::Refs(&T::_button, Engine::RunTime(&T::_badge), ...);
// Cloning remaps every listed field (an ObjectRef, or a vector or array of them) to the copies,
// and the template check expects each one set once its template is built, except those marked
// RunTime (made or found while the page runs) or Optional.
template <class Member>
struct RunTimeRef {
    Member member;
};

template <class Member>
constexpr RunTimeRef<Member> RunTime(Member member) {
    return {member};
}
// A reference a template may leave empty (a button without a label); checked like RunTime.
template <class Member>
constexpr RunTimeRef<Member> Optional(Member member) {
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
concept DeclaresRefs = requires {
    T::REFS;
};

template <class T>
void RemapField(ObjectRef<T>& ref, const CloneMap& map);
template <DeclaresRefs Record>
void RemapField(Record& record, const CloneMap& map);
template <class Key, class Value>
void RemapField(std::pair<const Key, Value>& entry, const CloneMap& map);
template <class Range>
void RemapField(Range& refs, const CloneMap& map);
template <class T>
bool FieldSet(const ObjectRef<T>& ref);
template <DeclaresRefs Record>
bool FieldSet(const Record& record);
template <class Key, class Value>
bool FieldSet(const std::pair<const Key, Value>& entry);
template <class Range>
bool FieldSet(const Range& refs);

template <class T>
void RemapField(ObjectRef<T>& ref, const CloneMap& map) {
    map.Remap(ref);
}
// A map entry: its value.
template <class Key, class Value>
void RemapField(std::pair<const Key, Value>& entry, const CloneMap& map) {
    RemapField(entry.second, map);
}
template <class Key, class Value>
bool FieldSet(const std::pair<const Key, Value>& entry) {
    return FieldSet(entry.second);
}
// A vector, map or array of refs or of such records.
template <class Range>
void RemapField(Range& refs, const CloneMap& map) {
    for (auto& ref : refs)
        RemapField(ref, map);
}

template <class T>
bool FieldSet(const ObjectRef<T>& ref) {
    return ref.Alive();
}
// A list counts as set when it has entries and none of them reads null.
template <class Range>
bool FieldSet(const Range& refs) {
    if (std::empty(refs)) return false;
    for (const auto& ref : refs)
        if (!FieldSet(ref)) return false;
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

// True when `Derived` lists references of its own (not only the list it inherits from `Base`).
template <class Derived, class Base>
constexpr bool OwnRefs() {
    if constexpr (!DeclaresRefs<Derived>) {
        return false;
    } else if constexpr (!DeclaresRefs<Base>) {
        return true;
    } else {
        return !std::is_same_v<std::remove_cv_t<decltype(Derived::REFS)>,
                               std::remove_cv_t<decltype(Base::REFS)>>;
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
            ((out.push_back({index++,
                             FieldSet(self.*(MemberOf<std::decay_t<decltype(entries)>>::Get(entries))),
                             MemberOf<std::decay_t<decltype(entries)>>::runTime})),
             ...);
        },
        Derived::REFS);
}

// A record held by value (a row of a list) that declares REFS of its own.
template <DeclaresRefs Record>
void RemapField(Record& record, const CloneMap& map) {
    RemapDeclared(record, map);
}

template <DeclaresRefs Record>
bool FieldSet(const Record& record) {
    std::vector<RefState> states;
    CollectDeclared(record, states);
    for (const auto& state : states)
        if (!state.set && !state.runTime) return false;
    return true;
}

}  // namespace Detail
}  // namespace Engine
