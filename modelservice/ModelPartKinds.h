#pragma once

#include "cma/model/ModelParameters.h"

#include "syssrv/modelsrv/ModelLeafBase.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"
#include "syssrv/modelsrv/ModelPart.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"

#include "utilities/DynamicTypeCache.h"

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
    explicit Multi(ModelSrv_vst_rack_qx::ModelLeavesBase<T>& p) : part(p) {}
    ModelSrv_vst_rack_qx::ModelLeavesBase<T>& part;
};
template <typename T> struct Specified : Multi<T> {
    explicit Specified(ModelSrv_vst_rack_qx::ModelParameters<T>& p) : Multi<T>(p), specified(p) {}
    ModelSrv_vst_rack_qx::ModelParameters<T>& specified;
};
template <typename T> struct Single : Kind {
    explicit Single(ModelSrv_vst_rack_qx::ModelLeafBase<T>& p) : part(p) {}
    ModelSrv_vst_rack_qx::ModelLeafBase<T>& part;
};
struct Text : Kind {
    explicit Text(ModelSrv_vst_rack_qx::ModelUpdateManager<ModelPart, char*>& p) : part(p) {}
    ModelSrv_vst_rack_qx::ModelUpdateManager<ModelPart, char*>& part;
};
struct NoKind : Kind {};

// The widest value of a width: 255 or 65535.
template <typename T> constexpr unsigned long widthMaximum = static_cast<T>(~T{});

// The kind of a part, as a tag and the address of the part as that kind: specified
// multi-value parts before other multi-value parts, 8 bits before 16, multi-value before
// single-value, text last; a negative tag for none.
enum KindTag { kSpecified8, kSpecified16, kMulti8, kMulti16, kSingle8, kSingle16, kText };
struct FindKind {
    std::pair<int, const void*> operator()(ModelPart* part) const {
        using namespace ModelSrv_vst_rack_qx;
        if (auto* p = dynamic_cast<ModelParameters<unsigned char>*>(part))
            return {kSpecified8, p};
        if (auto* p = dynamic_cast<ModelParameters<unsigned short>*>(part))
            return {kSpecified16, p};
        if (auto* p = dynamic_cast<ModelLeavesBase<unsigned char>*>(part))
            return {kMulti8, p};
        if (auto* p = dynamic_cast<ModelLeavesBase<unsigned short>*>(part))
            return {kMulti16, p};
        if (auto* p = dynamic_cast<ModelLeafBase<unsigned char>*>(part))
            return {kSingle8, p};
        if (auto* p = dynamic_cast<ModelLeafBase<unsigned short>*>(part))
            return {kSingle16, p};
        if (auto* p = dynamic_cast<ModelUpdateManager<ModelPart, char*>*>(part))
            return {kText, p};
        return {-1, nullptr};
    }
};

// Calls visit with the kind of part. Every read and write of the memory API asks it, so the
// kind of each dynamic type is found once.
template <typename Visit> decltype(auto) dispatch(void* untyped, Visit&& visit) {
    using namespace ModelSrv_vst_rack_qx;
    using NS_Utilities_vst_rack_qx::answeredAddress;
    auto* part = static_cast<ModelPart*>(untyped);
    if (!part)
        return visit(NoKind{});
    const auto answer = NS_Utilities_vst_rack_qx::answerForDynamicType(part, FindKind{});
    switch (answer.tag) {
    case kSpecified8:
        return visit(Specified<unsigned char>(
            *answeredAddress<ModelParameters<unsigned char>>(part, answer)));
    case kSpecified16:
        return visit(Specified<unsigned short>(
            *answeredAddress<ModelParameters<unsigned short>>(part, answer)));
    case kMulti8:
        return visit(
            Multi<unsigned char>(*answeredAddress<ModelLeavesBase<unsigned char>>(part, answer)));
    case kMulti16:
        return visit(
            Multi<unsigned short>(*answeredAddress<ModelLeavesBase<unsigned short>>(part, answer)));
    case kSingle8:
        return visit(
            Single<unsigned char>(*answeredAddress<ModelLeafBase<unsigned char>>(part, answer)));
    case kSingle16:
        return visit(
            Single<unsigned short>(*answeredAddress<ModelLeafBase<unsigned short>>(part, answer)));
    case kText:
        return visit(Text(*answeredAddress<ModelUpdateManager<ModelPart, char*>>(part, answer)));
    default:
        return visit(NoKind{});
    }
}

// One overload set out of several lambdas.
template <typename... F> struct Overloaded : F... { using F::operator()...; };
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace ModelPartKinds
