#pragma once

#include "cma/model/ModelParameters.h"

#include "syssrv/modelsrv/ModelLeafBase.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"
#include "syssrv/modelsrv/ModelPart.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"

#include <type_traits>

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

// Calls visit with the kind of part: specified multi-value parts before other multi-value
// parts, 8 bits before 16, multi-value before single-value, text last.
template <typename Visit> decltype(auto) dispatch(void* untyped, Visit&& visit) {
    using namespace ModelSrv_vst_rack_qx;
    auto* part = static_cast<ModelPart*>(untyped);
    if (!part)
        return visit(NoKind{});
    if (auto* p = dynamic_cast<ModelParameters<unsigned char>*>(part))
        return visit(Specified<unsigned char>(*p));
    if (auto* p = dynamic_cast<ModelParameters<unsigned short>*>(part))
        return visit(Specified<unsigned short>(*p));
    if (auto* p = dynamic_cast<ModelLeavesBase<unsigned char>*>(part))
        return visit(Multi<unsigned char>(*p));
    if (auto* p = dynamic_cast<ModelLeavesBase<unsigned short>*>(part))
        return visit(Multi<unsigned short>(*p));
    if (auto* p = dynamic_cast<ModelLeafBase<unsigned char>*>(part))
        return visit(Single<unsigned char>(*p));
    if (auto* p = dynamic_cast<ModelLeafBase<unsigned short>*>(part))
        return visit(Single<unsigned short>(*p));
    if (auto* p = dynamic_cast<ModelUpdateManager<ModelPart, char*>*>(part))
        return visit(Text(*p));
    return visit(NoKind{});
}

// One overload set out of several lambdas.
template <typename... F> struct Overloaded : F... { using F::operator()...; };
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace ModelPartKinds
