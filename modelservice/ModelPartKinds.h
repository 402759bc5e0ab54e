#pragma once

#include "cma/model/ModelParameters.h"

#include "syssrv/modelsrv/ModelLeafBase.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"
#include "syssrv/modelsrv/ModelPart.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"

#include "utilities/DynamicTypeCache.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// The kinds of model part that the memory API reaches, told apart by run-time type: a part of
// many values with a parameter specification (Specified, also a Multi), a part of many values
// (Multi), a part of one value (Single), each of 8 or 16 bits, and a text part (Text). Anything
// else, a null part included, is NoKind.
namespace ModelPartKinds {

using ModelSrv_vst_rack_qx::ModelPart;

// Every kind derives from Kind, so a visitor's overload for Kind takes the kinds it does not
// name; a Specified part goes to the visitor's Multi overload when it has none for Specified.
struct Kind {};
template <typename T> struct Multi : Kind {
    using Part = ModelSrv_vst_rack_qx::ModelLeavesBase<T>;
    explicit Multi(Part& p) : part(p) {}
    Part& part;
};
template <typename T> struct Specified : Multi<T> {
    using Part = ModelSrv_vst_rack_qx::ModelParameters<T>;
    explicit Specified(Part& p) : Multi<T>(p), specified(p) {}
    Part& specified;
};
template <typename T> struct Single : Kind {
    using Part = ModelSrv_vst_rack_qx::ModelLeafBase<T>;
    explicit Single(Part& p) : part(p) {}
    Part& part;
};
struct Text : Kind {
    using Part = ModelSrv_vst_rack_qx::ModelUpdateManager<ModelPart, char*>;
    explicit Text(Part& p) : part(p) {}
    Part& part;
};
struct NoKind : Kind {};

// The widest value of a width: 255 or 65535.
template <typename T> constexpr unsigned long widthMaximum = static_cast<T>(~T{});

// The kinds in the order a part is tried: specified multi-value parts before other multi-value
// parts, 8 bits before 16, multi-value before single-value, text last.
using Kinds =
    std::tuple<Specified<unsigned char>, Specified<unsigned short>, Multi<unsigned char>,
               Multi<unsigned short>, Single<unsigned char>, Single<unsigned short>, Text>;

// The first kind a part is, as its place in Kinds and the part's address as that kind.
struct FindKind {
    template <std::size_t... I>
    static std::pair<int, const void*> find(ModelPart* part, std::index_sequence<I...>) {
        std::pair<int, const void*> found{-1, nullptr};
        const auto is = [&](auto* kindPart, int tag) {
            found = {kindPart ? tag : -1, kindPart};
            return kindPart != nullptr;
        };
        static_cast<void>(
            (is(dynamic_cast<typename std::tuple_element_t<I, Kinds>::Part*>(part), I) || ...));
        return found;
    }
    std::pair<int, const void*> operator()(ModelPart* part) const {
        return find(part, std::make_index_sequence<std::tuple_size_v<Kinds>>{});
    }
};

template <std::size_t I = 0, typename Visit>
decltype(auto) visitKind(ModelPart* part, NS_Utilities_vst_rack_qx::DynamicTypeAnswer answer,
                         Visit& visit) {
    if constexpr (I == std::tuple_size_v<Kinds>) {
        return visit(NoKind{});
    } else {
        using K = std::tuple_element_t<I, Kinds>;
        if (answer.tag == static_cast<int>(I))
            return visit(
                K(*NS_Utilities_vst_rack_qx::answeredAddress<typename K::Part>(part, answer)));
        return visitKind<I + 1>(part, answer, visit);
    }
}

// Calls visit with the kind of part. Every read and write of the memory API asks it, so the
// kind of each dynamic type is found once.
template <typename Visit> decltype(auto) dispatch(void* untyped, Visit&& visit) {
    auto* part = static_cast<ModelPart*>(untyped);
    if (!part)
        return visit(NoKind{});
    return visitKind(part, NS_Utilities_vst_rack_qx::answerForDynamicType(part, FindKind{}), visit);
}

// One overload set out of several lambdas.
template <typename... F> struct Overloaded : F... { using F::operator()...; };
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace ModelPartKinds
