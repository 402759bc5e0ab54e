#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "memapi/TMemSilentHelper.h"

#include <QString>

#include <optional>

class CUndoNotifierList;
class QAbstractSlider;
class QDataStream;

// What the bound controls share of their proxy side: registering, reading the value an operation
// of process asks for, writing a user edit and the display text of a value.
namespace ControlBinding {

// The stream that process carries in its data argument for copy and paste.
QDataStream* streamOf(const unsigned char* data);

// Whether the proxy can reach its parameter: a memory API is bound and the address is complete.
bool bound(const TMemProxy_vst_rack_qx& proxy);

// False when the caller is off the Qt thread: the change is then posted to the Qt thread, where
// it arrives again as a change notice.
bool onQtThreadOrPosted(TMemProxy_vst_rack_qx& proxy);

// Registers the proxy under the key of its address when bound (and connected, when the
// control asks for it); with silent the control's writes are suppressed meanwhile.
void registerObserver(TMemProxy_vst_rack_qx& proxy, bool requireConnected, bool silent);

int currentValue(const TMemProxy_vst_rack_qx& proxy);

// Gives a slider-like control (anything with setRange(min, max)) the parameter's range,
// silently: a value clamped into the new range is not written back.
template <typename Control> void takeRange(TMemProxy_vst_rack_qx& proxy, Control& control) {
    TMemSilentHelper silence(proxy.silentCount, TMemProxy_vst_rack_qx::kChanged);
    IMemAPI& api = *proxy.memApi;
    control.setRange(
        api.MAPI_getIndParamMin(proxy.element(), proxy.param(), proxy.channel(), nullptr),
        api.MAPI_getIndParamMax(proxy.element(), proxy.param(), proxy.channel(), nullptr));
}

// How a control answers the reset to the alternative default.
enum class AlternativeDefault { FallBackToDefault, KeepCurrent };

// The value a control shows for an operation of process: the current value (change notice,
// copy and unknown operations), the default, the alternative default (or per alt), or a pasted
// record's value when the memory API accepts it. A copy writes the proxy's record to the stream
// in data, followed by the records of the undo list when one is given.
int targetValue(TMemProxy_vst_rack_qx& proxy, const unsigned char* data, int operation,
                AlternativeDefault alt, const CUndoNotifierList* undoList = nullptr);

// Writes a user edit when bound, connected, not silent and different from the model; answers
// the value the model holds afterwards (the model may clamp or correct it), or nothing when no
// write was made.
std::optional<int> writeEdit(TMemProxy_vst_rack_qx& proxy, int value);

// Binds a secondary part of a control (its spin part, its list window, its enlarged copy)
// directly to the parameter the source is bound to, without parsing: the memory API, its event
// filter (once), a copy of the source's parsed address and of its address entry, connected;
// then applyConnection for the channel.
void bindLike(TMemProxy_vst_rack_qx& proxy, const TMemProxy_vst_rack_qx& source, int channel);

// The display text of a value, asked for the channel plus the channel offset; empty when the
// memory API has none.
QString displayText(const TMemProxy_vst_rack_qx& proxy, int tableId, int value);

} // namespace ControlBinding
