#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace NS_Utilities_vst_rack_qx {

// What a look-up by dynamic type remembers: a tag of the caller's (negative for "none") and the
// distance from the object's address to the address the tag stands for.
struct DynamicTypeAnswer {
    int tag = -1;
    std::ptrdiff_t offset = 0;
};

// The answer of find(from) for the object's dynamic type, worked out once per dynamic type and
// thread. find takes the pointer and answers a tag and an address (a base or member of the same
// object), or a negative tag. Casts across shared libraries compare type names as strings, and
// the memory API asks the same few questions of every view and model part it binds.
//
// An answer depends only on the dynamic type and on where in the object the pointer lies (the
// distance to the start of the whole object), which is what a cast's result depends on: find
// must answer the same for every object of one dynamic type (a cast or a chain of casts does).
// While an object is constructed or destroyed, its dynamic type is the class whose constructor
// or destructor runs, as for a cast. Our classes use no virtual inheritance, under which a base
// class's layout during construction would depend on the class being built.
//
// A type is known by the address of its type information, so the library that defines it must
// stay loaded while the table's library is: add-ons are never unloaded, and the plug-in's bridge
// and the libraries only it loaded leave together. from must not be null.
//
// Each use (a distinct Find type) keeps its own table of remembered answers, of Slots places; a
// type that meets another in its place is worked out again.
constexpr std::size_t kDynamicTypeSlots = 256;
template <std::size_t Slots = kDynamicTypeSlots, typename Find, typename From>
DynamicTypeAnswer answerForDynamicType(From* from, Find&& find) {
    static_assert(std::is_polymorphic_v<From>, "a dynamic type needs a polymorphic class");
    static_assert(!std::is_pointer_v<std::decay_t<Find>>,
                  "each use needs a type of its own: functions of one signature share a type");
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t top = 0;
        DynamicTypeAnswer answer;
    };
    static_assert(Slots > 0);
    thread_local Entry table[Slots];
    const std::type_info* type = &typeid(*from);
    const auto* address = reinterpret_cast<const char*>(from);
    const std::ptrdiff_t top = address - static_cast<const char*>(dynamic_cast<const void*>(from));
    const std::uintptr_t hash =
        (reinterpret_cast<std::uintptr_t>(type) >> 3) ^ static_cast<std::uintptr_t>(top);
    Entry& entry = table[((hash * 0x9E3779B97F4A7C15ull) >> 32) % Slots];
    if (entry.type != type || entry.top != top) {
        const auto [tag, found] = find(from);
        entry.type = type;
        entry.top = top;
        entry.answer.tag = found ? tag : -1;
        entry.answer.offset = found ? static_cast<const char*>(found) - address : 0;
    }
    return entry.answer;
}

// The address an answer stands for, as a To.
template <typename To, typename From> To* answeredAddress(From* from, DynamicTypeAnswer answer) {
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    using Void = std::conditional_t<std::is_const_v<From>, const void, void>;
    return static_cast<To*>(static_cast<Void*>(reinterpret_cast<Byte*>(from) + answer.offset));
}

// dynamic_cast<To*>(from), worked out once per dynamic type.
template <typename To, std::size_t Slots = kDynamicTypeSlots, typename From>
To* cachedDynamicCast(From* from) {
    if (!from)
        return nullptr;
    const DynamicTypeAnswer answer = answerForDynamicType<Slots>(from, [](From* object) {
        return std::pair<int, const void*>(0, dynamic_cast<To*>(object));
    });
    return answer.tag < 0 ? nullptr : answeredAddress<To>(from, answer);
}

} // namespace NS_Utilities_vst_rack_qx
