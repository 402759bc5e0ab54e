/*
 * Moves a control's value between its proxy and the memory API. onQtThreadOrPosted keeps the work
 * on the Qt thread, targetValue picks the value to show for an operation, and writeEdit sends a
 * user edit and reads the result back. They share the proxy's silentCount: while it is not zero,
 * writeEdit writes nothing. currentValue, targetValue and displayText use memApi without a test,
 * so bound must hold before they are called.
 */
#include "widgets/common/ControlBinding.h"

#include "memapi/ObserverPosting.h"
#include "memapi/TMemSilentHelper.h"
#include "memapi/TParamInfo.h"
#include "utilities/ThreadFunctions.h"
#include "widgets/common/CUndoNotifierList.h"

#include <QAbstractSlider>
#include <QDataStream>
#include <QObject>
#include <QPixmap>

#include <algorithm>

namespace ControlBinding {

QDataStream* streamOf(const unsigned char* data) {
    return reinterpret_cast<QDataStream*>(const_cast<unsigned char*>(data));
}

bool bound(const TMemProxy_vst_rack_qx& proxy) {
    return proxy.memApi && proxy.memAPIReady();
}

bool onQtThreadOrPosted(TMemProxy_vst_rack_qx& proxy) {
    if (NS_Utilities_vst_rack_qx::mainThreadRunning())
        return true;
    MAPI_postObserverEvent(proxy.memApi, &proxy);
    return false;
}

void registerObserver(TMemProxy_vst_rack_qx& proxy, bool requireConnected, bool silent) {
    if (!bound(proxy) || (requireConnected && !proxy.connected))
        return;
    // The count is raised only around the registration, so a writeEdit reached from inside it
    // writes nothing.
    if (silent)
        ++proxy.silentCount;
    proxy.memApi->MAPI_registerObserver(
        &proxy, IMemAPI::observerKey(proxy.element(), proxy.param(), proxy.channel()), nullptr);
    if (silent)
        --proxy.silentCount;
}

int currentValue(const TMemProxy_vst_rack_qx& proxy) {
    return proxy.memApi->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false,
                                          nullptr);
}

int targetValue(TMemProxy_vst_rack_qx& proxy, const unsigned char* data, int operation,
                AlternativeDefault alt, const CUndoNotifierList* undoList) {
    IMemAPI& api = *proxy.memApi;
    const int current = currentValue(proxy);
    switch (operation) {
    case TMemProxy_vst_rack_qx::kReset:
        return api.MAPI_getIndParamDefault(proxy.element(), proxy.param(), proxy.channel(), false,
                                           nullptr);
    case TMemProxy_vst_rack_qx::kPaste:
        if (data) {
            const TParamInfoReader record(streamOf(data));
            // A record is taken only when the API calls its parameter identical to the proxy's;
            // otherwise the current value is answered, as it is for a paste without data.
            if (api.MAPI_identicalElements(proxy.element(), proxy.param(), record.param, nullptr))
                return static_cast<int>(record.value);
        }
        return current;
    case TMemProxy_vst_rack_qx::kCopy:
        if (data) {
            TParamInfoWriter(proxy, current, streamOf(data));
            if (undoList)
                undoList->writeRecords(*streamOf(data));
        }
        return current;
    case TMemProxy_vst_rack_qx::kResetAlternate: {
        if (alt == AlternativeDefault::KeepCurrent)
            return current;
        // The code starts as S_OK, so an API that leaves it untouched counts as having an
        // alternative default; with any other code the ordinary default is used.
        int code = S_OK;
        const int alternative = api.MAPI_getIndParamDefault(proxy.element(), proxy.param(),
                                                            proxy.channel(), true, &code);
        if (code == S_OK)
            return alternative;
        return api.MAPI_getIndParamDefault(proxy.element(), proxy.param(), proxy.channel(), false,
                                           nullptr);
    }
    default:
        return current;
    }
}

std::optional<int> writeEdit(TMemProxy_vst_rack_qx& proxy, int value) {
    // The bound test must come first, because currentValue dereferences memApi. An edit equal to
    // the model's value stops here, so showing a value does not write it back.
    if (!bound(proxy) || !proxy.connected || proxy.silentCount != 0 || currentValue(proxy) == value)
        return std::nullopt;
    IMemAPI& api = *proxy.memApi;
    api.MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                         api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    // Read again instead of answering the argument: if 120 is written and the model clamps it to
    // 100, the control gets 100.
    return currentValue(proxy);
}

void bindLike(TMemProxy_vst_rack_qx& proxy, const TMemProxy_vst_rack_qx& source, int channel) {
    proxy.memApi = source.memApi;
    if (proxy.connected)
        proxy.disconnectMemAPI();
    if (!proxy.filterInstalled && proxy.memApi && proxy.memApi->MAPI_qself()) {
        // The proxy class is a mixin, so this cast finds the QObject side of the control; a proxy
        // without one gets no filter and stays unmarked.
        if (auto* widget = dynamic_cast<QObject*>(&proxy)) {
            widget->installEventFilter(proxy.memApi->MAPI_qself());
            proxy.filterInstalled = true;
        }
    }
    // When a proxy is bound to itself, freeing first would destroy the very entries that are to be
    // copied.
    if (&proxy.parsedAddress != &source.parsedAddress) {
        proxy.freeParsedAddress();
        const int count = std::max(0, source.parsedAddress.count);
        if (count > 0 && source.parsedAddress.entries) {
            // Each proxy needs its own array: with a shared one, freeing one proxy's address would
            // leave the other with a dangling pointer.
            proxy.parsedAddress.entries = new IMemAPI::TSingleAddress[count];
            std::copy_n(source.parsedAddress.entries, count, proxy.parsedAddress.entries);
            proxy.parsedAddress.count = count;
        }
    }
    proxy.address = source.address;
    proxy.connected = true;
    proxy.applyConnection(channel);
}

QString displayText(const TMemProxy_vst_rack_qx& proxy, int tableId, int value) {
    QString text;
    // The call also takes a place for a picture; only the text is passed on.
    QPixmap picture;
    proxy.memApi->MAPI_getDisplayStringForValue(
        static_cast<short>(proxy.channel() + proxy.address.offset), tableId, &text, &picture, value,
        0, proxy.element(), proxy.param());
    return text;
}

} // namespace ControlBinding
