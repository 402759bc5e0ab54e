/*
 * Declares both directions of parameter editing: the host calls the controller to list, format and
 * set parameters, and the controller reports the user's edits through the handler given to
 * setComponentHandler. Values cross the interface normalized to 0..1, and the controller converts
 * them to and from plain units. The second handler and second controller interfaces extend
 * FUnknown rather than their namesakes, so each is reached by a query and may be absent.
 */
#pragma once

#include "platform/vst3/abi/IBStream.h"
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/abi/IPluginBase.h"

#include <cstddef>

namespace Steinberg::Vst {

struct ParameterInfo {
    // Each value is a single bit, so flags combine with or: an automatable list is 1 | 8 = 9.
    enum ParameterFlags : int32 {
        kNoFlags = 0,
        kCanAutomate = 1,
        kIsReadOnly = 2,
        kIsWrapAround = 4,
        kIsList = 8,
        kIsHidden = 16,
        kIsProgramChange = 0x8000,
        kIsBypass = 0x10000,
    };
    ParamID id;
    String128 title;
    String128 shortTitle;
    String128 units;
    // 0 means a continuous parameter; otherwise the number of steps, one less than the number of
    // states, so a switch has 1.
    int32 stepCount;
    ParamValue defaultNormalizedValue;
    UnitID unitId;
    int32 flags;
};

static_assert(sizeof(ParameterInfo) == 792 && alignof(ParameterInfo) == 8);
// Three strings of 256 bytes follow the id: 4 + 768 = 772. stepCount then ends at 776, already a
// multiple of 8, so the double needs no padding.
static_assert(offsetof(ParameterInfo, id) == 0 && offsetof(ParameterInfo, title) == 4 &&
              offsetof(ParameterInfo, shortTitle) == 260 && offsetof(ParameterInfo, units) == 516 &&
              offsetof(ParameterInfo, stepCount) == 772 &&
              offsetof(ParameterInfo, defaultNormalizedValue) == 776 &&
              offsetof(ParameterInfo, unitId) == 784 && offsetof(ParameterInfo, flags) == 788);

// The host's receiver of edits. Call it on the UI thread only.
class IComponentHandler : public FUnknown {
public:
    // An edit is a bracket: beginEdit, any number of performEdit calls, then endEdit for the same
    // id. The host uses it to treat a whole drag as one gesture.
    virtual tresult beginEdit(ParamID id) = 0;
    virtual tresult performEdit(ParamID id, ParamValue valueNormalized) = 0;
    virtual tresult endEdit(ParamID id) = 0;
    virtual tresult restartComponent(int32 flags) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6};

protected:
    ~IComponentHandler() = default;
};

class IComponentHandler2 : public FUnknown {
public:
    virtual tresult setDirty(TBool state) = 0;
    virtual tresult requestOpenEditor(FIDString name) = 0;
    // Edits made before the matching finishGroupEdit belong together.
    virtual tresult startGroupEdit() = 0;
    virtual tresult finishGroupEdit() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xF040B4B3, 0xA36045EC, 0xABCDC045, 0xB4D5A2CC};

protected:
    ~IComponentHandler2() = default;
};

// The view name a host asks for.
inline constexpr FIDString kEditorViewName = "editor";

// The parameters and the editor of a plug-in. createView hands out a new reference, or null.
class IEditController : public IPluginBase {
public:
    // Takes the state written by the component's getState, so that the controller can show the
    // same values; setState and getState below carry the controller's own data.
    virtual tresult setComponentState(IBStream* state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;
    virtual int32 getParameterCount() = 0;
    virtual tresult getParameterInfo(int32 paramIndex, ParameterInfo& info) = 0;
    // The text goes into the caller's 128 characters, terminator included.
    virtual tresult getParamStringByValue(ParamID id, ParamValue valueNormalized,
                                          String128 string) = 0;
    virtual tresult getParamValueByString(ParamID id, TChar* string,
                                          ParamValue& valueNormalized) = 0;
    virtual ParamValue normalizedParamToPlain(ParamID id, ParamValue valueNormalized) = 0;
    virtual ParamValue plainParamToNormalized(ParamID id, ParamValue plainValue) = 0;
    virtual ParamValue getParamNormalized(ParamID id) = 0;
    virtual tresult setParamNormalized(ParamID id, ParamValue value) = 0;
    virtual tresult setComponentHandler(IComponentHandler* handler) = 0;
    virtual IPlugView* createView(FIDString name) = 0;

    using BaseInterface = IPluginBase;
    static constexpr FUID iid{0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E};

protected:
    ~IEditController() = default;
};

class IEditController2 : public FUnknown {
public:
    virtual tresult setKnobMode(int32 mode) = 0;
    // With onlyCheck set, the call just asks whether help exists and must not open it;
    // openAboutBox works the same way.
    virtual tresult openHelp(TBool onlyCheck) = 0;
    virtual tresult openAboutBox(TBool onlyCheck) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x7F4EFE59, 0xF3204967, 0xAC27A3AE, 0xAFB63038};

protected:
    ~IEditController2() = default;
};

} // namespace Steinberg::Vst
