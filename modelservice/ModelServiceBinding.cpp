#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QWidget>

#include <functional>

namespace {

// Placeholder codes of a named address, resolved by the channel a view is bound to.
constexpr short kChannelFromBinding = -2;        // FE: the bound channel
constexpr short kChannelFromBindingPlusOne = -3; // FD: the bound channel + 1
constexpr short kParamFromBindingLimit = -1000;

// The operation with which a binding refreshes a proxy: the parameter changed, extra 1.
constexpr unsigned int kRefreshExtra = 1;

// Resolves the placeholders of a proxy bound to channel.
void resolvePlaceholders(IMemAPI::TSingleAddress& address, int channel) {
    if (address.channel == kChannelFromBindingPlusOne)
        address.channel = static_cast<short>(channel - address.offset + 1);
    else if (address.channel == kChannelFromBinding)
        address.channel = static_cast<short>(channel - address.offset);
    if (address.param < 0 && address.param >= kParamFromBindingLimit)
        address.param = static_cast<short>(channel + (-address.param - 1));
    else if (address.param < kParamFromBindingLimit)
        address.param = static_cast<short>(channel + (-address.param + kParamFromBindingLimit - 1));
}

// The entry that serves channel: a fixed first entry, else the first whose channel window holds
// it (or whose param is taken from the channel alone); -1 when none does.
int chooseEntry(const IMemAPI::TCompleteAddress& parsed, int channel) {
    if (parsed.count < 1)
        return -1;
    const IMemAPI::TSingleAddress& first = parsed.entries[0];
    if (first.channel >= -1 && first.param >= 0)
        return 0;
    for (int i = 0; i < parsed.count; ++i) {
        const IMemAPI::TSingleAddress& entry = parsed.entries[i];
        if ((entry.offset <= channel && channel < entry.offset + entry.count) ||
            entry.param < kParamFromBindingLimit)
            return i;
    }
    return -1;
}

} // namespace

void ModelServiceIMemAPI_vst_rack_qx::assignServerInit(TMemProxy_vst_rack_qx* proxy) const {
    proxy->memApi = const_cast<ModelServiceIMemAPI_vst_rack_qx*>(this);
    const QString name = proxy->namedAddress();
    const bool named = !name.isEmpty();
    // A view bound again to the same name keeps its entries: parsing every view's name anew took
    // about a fifth of the time of a part change in the main window.
    const bool parsed = modelAssistant && named && proxy->holdsParseOf(this, name);
    if (proxy->connected) {
        proxy->disconnectMemAPI();
        // A proxy bound by number keeps its one entry: nothing would make it again.
        if (named && !parsed)
            proxy->freeParsedAddress();
    }
    if (!proxy->filterInstalled) {
        proxy->filterInstalled = true;
        auto* widget = dynamic_cast<QWidget*>(proxy);
        if (widget && qtObject)
            widget->installEventFilter(qtObject);
    }
    // An earlier parse belongs to the proxy; it is replaced.
    if (modelAssistant && named && !parsed)
        proxy->parseNamedAddress(this, name);
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_assignServerChannel(TMemProxy_vst_rack_qx* proxy,
                                                                  int channel) const {
    if (channel < 0 || !proxy)
        return E_FAIL;
    ApiLocker lock(*this);
    bindProxy(proxy, channel);
    return S_OK;
}

void ModelServiceIMemAPI_vst_rack_qx::bindProxy(TMemProxy_vst_rack_qx* proxy, int channel) const {
    assignServerInit(proxy);
    const int chosen = chooseEntry(proxy->parsedAddress, channel);
    if (chosen >= 0)
        proxy->address = proxy->parsedAddress.entries[chosen];
    resolvePlaceholders(proxy->address, channel);
    if (chosen >= 0)
        proxy->connected = true;
    proxy->applyConnection(channel);
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_assignServer(QObject* root, int channel) const {
    bindTree(root, channel, [&] { assignServerChannel(kActionAssign, root, channel); });
    return S_OK;
}

void ModelServiceIMemAPI_vst_rack_qx::bindTree(QObject* root, int channel,
                                               const std::function<void()>& assign) const {
    // A view bound by number alone takes part with one entry over all its element's channels.
    TMemProxy_vst_rack_qx* proxy = memProxyOf(root);
    if (proxy && proxy->memAPIReady() && proxy->parsedAddress.count == 0) {
        proxy->parsedAddress.count = 1;
        proxy->parsedAddress.entries = new IMemAPI::TSingleAddress[1]{
            {proxy->element(), proxy->channel(), proxy->param(), 0,
             static_cast<short>(MAPI_getNumChannels(proxy->element(), nullptr))}};
    }
    if (MAPI_closingDown(false) == S_OK)
        return;
    ApiLocker lock(*this);
    // No value-change signal may leave a half-bound view.
    if (qtObject)
        qtObject->blockSignals(true);
    assignServerChannel(kActionBlock, root, channel);
    assign();
    if (qtObject)
        qtObject->blockSignals(false);
    assignServerChannel(kActionUnblock, root, channel);
}

void ModelServiceIMemAPI_vst_rack_qx::assignServerChannel(EActionMode mode, QObject* object,
                                                          int channel) const {
    if (!object || MAPI_closingDown(false) == S_OK)
        return;
    ApiLocker lock(*this);
    const QObjectList children = object->children();
    for (QObject* child : children)
        assignServerChannel(mode, child, channel);
    if (TMemProxy_vst_rack_qx* proxy = memProxyOf(object)) {
        ++proxy->silentCount;
        applyAction(mode, object, channel);
        --proxy->silentCount;
    }
}

void ModelServiceIMemAPI_vst_rack_qx::applyAction(EActionMode mode, QObject* object,
                                                  int channel) const {
    TMemProxy_vst_rack_qx* proxy = memProxyOf(object);
    switch (mode) {
    case kActionBlock:
        object->blockSignals(true);
        break;
    case kActionUnblock:
        object->blockSignals(false);
        proxy->process(nullptr, TMemProxy_vst_rack_qx::kChanged, kRefreshExtra);
        break;
    case kActionAssign:
        MAPI_assignServerChannel(proxy, channel);
        break;
    case kActionRefresh:
        proxy->process(nullptr, TMemProxy_vst_rack_qx::kChanged, kRefreshExtra);
        break;
    }
}
