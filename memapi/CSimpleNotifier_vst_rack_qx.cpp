#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include "memapi/ObserverPosting.h"
#include "memapi/TMemSilentHelper.h"
#include "memapi/TParamInfo.h"
#include "utilities/ThreadFunctions.h"

#include <QDataStream>

#include <cstring>

namespace {

QDataStream* streamOf(const unsigned char* data) {
    return reinterpret_cast<QDataStream*>(const_cast<unsigned char*>(data));
}

} // namespace

CSimpleNotifier::CSimpleNotifier(QObject* parent, const char* name) : QObject(parent) {
    if (name)
        setObjectName(QString::fromLatin1(name));
}

CSimpleNotifier::~CSimpleNotifier() = default;

CSimpleNotifier* CSimpleNotifier::prepare(QObject* parent, CSimpleNotifier* existing,
                                          QObject*& receiver) {
    CSimpleNotifier* notifier = existing ? existing : new CSimpleNotifier(parent);
    receiver = parent ? parent : notifier->parent();
    return notifier;
}

void CSimpleNotifier::connectReceiver(QObject* receiver, const char* slot, void* data) {
    user = data;
    if (!slot)
        return;
    const char* signal = std::strstr(slot, "CSimpleNotifier")
                             ? SIGNAL(valueChangedObj(int, CSimpleNotifier*))
                             : SIGNAL(valueChanged(int));
    QObject::connect(this, signal, receiver, slot);
}

CSimpleNotifier* CSimpleNotifier::Create(IMemAPI& api, QObject* parent, const QString& name,
                                         int channel, const char* slot, CSimpleNotifier* existing,
                                         void* userData) {
    QObject* receiver = nullptr;
    CSimpleNotifier* notifier = prepare(parent, existing, receiver);
    if (!receiver)
        return notifier;
    notifier->connectReceiver(receiver, slot, userData);
    notifier->setNamedAddress(name);
    if (channel >= 0)
        api.MAPI_assignServer(notifier, channel);
    return notifier;
}

CSimpleNotifier* CSimpleNotifier::Create(IMemAPI& api, QObject* parent,
                                         const IMemAPI::TSingleAddress* address, int channel,
                                         const char* slot, CSimpleNotifier* existing,
                                         void* userData) {
    QObject* receiver = nullptr;
    CSimpleNotifier* notifier = prepare(parent, existing, receiver);
    if (receiver)
        notifier->connectReceiver(receiver, slot, userData);
    if (address)
        notifier->setMemAPIaddress(address->element, address->param, address->channel);
    if (channel >= 0)
        api.MAPI_assignServer(notifier, channel);
    return notifier;
}

void CSimpleNotifier::connectMemAPI() {
    if (!memAPIReady() || !memApi)
        return;
    ++silentCount;
    memApi->MAPI_registerObserver(this, IMemAPI::observerKey(element(), param(), channel()),
                                  nullptr);
    --silentCount;
}

QString CSimpleNotifier::namedAddress() const {
    return TMemProxy_vst_rack_qx::namedAddress();
}

bool CSimpleNotifier::isUndoEnable() const {
    return TMemProxy_vst_rack_qx::isUndoEnable();
}

int CSimpleNotifier::numDefaultKind() const {
    return TMemProxy_vst_rack_qx::numDefaultKind();
}

void CSimpleNotifier::setNamedAddress(const QString& addr) {
    TMemProxy_vst_rack_qx::setNamedAddress(addr);
}

void CSimpleNotifier::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}

void CSimpleNotifier::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

void CSimpleNotifier::setAlwaysUpdate(bool always) {
    emitAlways = always;
}

int CSimpleNotifier::getValue() const {
    if (inActiveMode() && memApi && memAPIReady())
        value = memApi->MAPI_getIndParam(element(), param(), channel(), false, nullptr);
    return value;
}

void CSimpleNotifier::triggerValueChanged() {
    emit valueChanged(value);
    emit valueChangedObj(value, this);
}

int CSimpleNotifier::clipWithinRange(int v) const {
    return v;
}

bool CSimpleNotifier::inActiveMode() const {
    return true;
}

bool CSimpleNotifier::visibilityChanged() {
    if (!inActiveMode() || !memApi || !memAPIReady() || silentCount != 0)
        return false;
    bool visible = true;
    bool enabled = true;
    if (memApi->MAPI_getIndParamEditState(element(), param(), channel(), visible, enabled) != S_OK)
        return false;
    if (visible == editVisible && enabled == editEnabled)
        return false;
    editVisible = visible;
    editEnabled = enabled;
    return true;
}

void CSimpleNotifier::setValue(int v) {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    if (v != value) {
        value = v;
        if (inActiveMode() && memApi && memAPIReady() && silentCount == 0)
            memApi->MAPI_setIndParam(element(), param(), channel(), v,
                                     memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        triggerValueChanged();
    } else if (visibilityChanged() || emitAlways) {
        triggerValueChanged();
    }
}

void CSimpleNotifier::process(const unsigned char* rawData, int operation, unsigned int) {
    if (!memAPIReady() || !memApi)
        return;
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        MAPI_postObserverEvent(memApi, this);
        return;
    }
    if (!inActiveMode())
        return;
    int shown = memApi->MAPI_getIndParam(element(), param(), channel(), false, nullptr);
    switch (operation) {
    case kCopy:
        if (rawData)
            TParamInfoWriter(*this, shown, streamOf(rawData), -1);
        break;
    case kPaste:
        if (rawData) {
            const TParamInfoReader record(streamOf(rawData));
            if (memApi->MAPI_identicalElements(element(), param(), record.param, nullptr) != 0)
                shown = static_cast<int>(record.value);
        }
        break;
    case kReset:
        shown = memApi->MAPI_getIndParamDefault(element(), param(), channel(), false, nullptr);
        break;
    default:
        break;
    }
    TMemSilentHelper silence(silentCount, operation);
    setValue(clipWithinRange(shown));
}
