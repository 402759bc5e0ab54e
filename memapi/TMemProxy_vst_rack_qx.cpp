#include "memapi/TMemProxy_vst_rack_qx.h"

#include "utilities/DynamicTypeCache.h"

#include <QDataStream>
#include <QWidget>

// Binding asks it of every object of a view, so each class's answer is found once.
TMemProxy_vst_rack_qx* memProxyOf(QObject* object) {
    if (!object)
        return nullptr;
    struct FindProxy {
        std::pair<int, const void*> operator()(QObject* qtObject) const {
            if (void* proxy = qtObject->qt_metacast("TMemProxy"))
                return {0, static_cast<TMemProxy_vst_rack_qx*>(proxy)};
            return {0, dynamic_cast<TMemProxy_vst_rack_qx*>(qtObject)};
        }
    };
    const auto answer = NS_Utilities_vst_rack_qx::answerForDynamicType(object, FindProxy{});
    return answer.tag < 0
               ? nullptr
               : NS_Utilities_vst_rack_qx::answeredAddress<TMemProxy_vst_rack_qx>(object, answer);
}

TMemProxy_vst_rack_qx::TMemProxy_vst_rack_qx() = default;

TMemProxy_vst_rack_qx::~TMemProxy_vst_rack_qx() {
    if (informationShown && memApi)
        memApi->MAPI_hideInformation(this);
    freeParsedAddress();
}

void TMemProxy_vst_rack_qx::freeParsedAddress() {
    delete[] parsedAddress.entries;
    parsedAddress.entries = nullptr;
    parsedAddress.count = 0;
    parsedBy = nullptr;
    parsedName.clear();
}

bool TMemProxy_vst_rack_qx::holdsParseOf(const IMemAPI* api, const QString& parsed) const {
    return api && parsedBy == api && parsedAddress.count > 0 && parsedName == parsed;
}

HRESULT TMemProxy_vst_rack_qx::parseNamedAddress(const IMemAPI* api, const QString& parsed) {
    freeParsedAddress();
    const HRESULT result = api->MAPI_parse(parsedAddress, &parsed);
    if (result == S_OK && parsedAddress.count > 0) {
        parsedBy = api;
        parsedName = parsed;
    }
    return result;
}

TMemProxy_vst_rack_qx* TMemProxy_vst_rack_qx::realMemoryProxy(QMouseEvent*) {
    return this;
}

void TMemProxy_vst_rack_qx::disconnectMemAPI() {
    if (connected && memAPIReady() && memApi)
        memApi->MAPI_unregisterObserver(this, IMemAPI::observerKey(element(), param(), channel()));
    connected = false;
}

void TMemProxy_vst_rack_qx::copyParameters(QDataStream& stream, unsigned int flags) {
    process(reinterpret_cast<const unsigned char*>(&stream), kCopy, flags);
}

void TMemProxy_vst_rack_qx::pasteParameters(const QDataStream& stream, unsigned int flags) {
    process(reinterpret_cast<const unsigned char*>(&stream), kPaste, flags);
}

void TMemProxy_vst_rack_qx::reset2defaults(unsigned int flags) {
    process(nullptr, kReset, flags);
}

void TMemProxy_vst_rack_qx::reset2AltDefaults(unsigned int flags) {
    process(nullptr, kResetAlternate, flags);
}

bool TMemProxy_vst_rack_qx::getInformation(double& value, double& minimum, double& maximum,
                                           bool& ok) {
    if (!memAPIReady() || !memApi)
        return false;
    minimum = memApi->MAPI_getIndParamMin(element(), param(), channel(), nullptr);
    maximum = memApi->MAPI_getIndParamMax(element(), param(), channel(), nullptr);
    value = memApi->MAPI_getIndParam(element(), param(), channel(), false, nullptr);
    ok = true;
    return true;
}

bool TMemProxy_vst_rack_qx::setInformation(const double& value) {
    if (!memAPIReady() || !memApi)
        return false;
    memApi->MAPI_setIndParam(element(), param(), channel(), static_cast<int>(value),
                             memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    return true;
}

void TMemProxy_vst_rack_qx::applyConnection(int) {
    QWidget* widget =
        disableAutoHide() ? nullptr : NS_Utilities_vst_rack_qx::cachedDynamicCast<QWidget>(this);
    if (connected) {
        if (widget)
            widget->setVisible(true);
        connectMemAPI();
    } else if (widget && !name.isEmpty()) {
        widget->setVisible(false);
    }
}

bool TMemProxy_vst_rack_qx::disableAutoHide() const {
    return false;
}

QString TMemProxy_vst_rack_qx::namedAddress() const {
    return name;
}

void TMemProxy_vst_rack_qx::setNamedAddress(const QString& newName) {
    name = newName;
    disconnectMemAPI();
    freeParsedAddress();
    if (memApi)
        parseNamedAddress(memApi, name);
}

bool TMemProxy_vst_rack_qx::isUndoEnable() const {
    return undoEnabled;
}

void TMemProxy_vst_rack_qx::setUndoEnable(bool enable) {
    undoEnabled = enable;
}

int TMemProxy_vst_rack_qx::numDefaultKind() const {
    return defaultKinds;
}

void TMemProxy_vst_rack_qx::setNumDefaultKind(int kinds) {
    defaultKinds = kinds;
}

bool TMemProxy_vst_rack_qx::disabledUI() const {
    return uiDisabled;
}

void TMemProxy_vst_rack_qx::setDisabledUI(bool disabled) {
    uiDisabled = disabled;
}

QList<IMemAPI::TSingleAddress*> TMemProxy_vst_rack_qx::getAddressList() {
    if (memApi && connected && memAPIReady())
        return {&address};
    return {};
}

void TMemProxy_vst_rack_qx::setMemAPIaddress(short newElement, short newParam, short newChannel) {
    disconnectMemAPI();
    address.element = newElement;
    address.param = newParam;
    if (newChannel != -1)
        address.channel = newChannel;
}

bool TMemProxy_vst_rack_qx::memAPIReady() const {
    return element() >= 0 && param() >= 0 && channel() >= 0;
}

void TMemProxy_vst_rack_qx::showInformation() {
    if (!memApi)
        return;
    memApi->MAPI_showInformation(this);
    informationShown = true;
}

void TMemProxy_vst_rack_qx::hideInformation() {
    if (!memApi)
        return;
    memApi->MAPI_hideInformation(this);
    informationShown = false;
}

void TMemProxy_vst_rack_qx::setWidgetShowState(QWidget* widget) {
    if (!widget || !memApi)
        return;
    bool visible = true;
    bool enabled = true;
    if (memApi->MAPI_getIndParamEditState(element(), param(), channel(), visible, enabled) != S_OK)
        return;
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    widget->setVisible(visible);
}
