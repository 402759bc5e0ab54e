#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxyBasic_vst_rack_qx.h"

#include <QList>
#include <QObject>
#include <QString>

class QDataStream;
class QMouseEvent;

// The proxy of a view bound to one parameter: its address, its named address and the view's
// settings. The binding (MAPI_assignServer) sets the memory API, copies the named-address
// entry that covers the view's channel into the address and calls applyConnection. Every Qt
// class that derives from it declares Q_INTERFACES(TMemProxy_vst_rack_qx), so that a cast by
// the name "TMemProxy" answers its proxy part. Proxies belong to the Qt thread.
class TMemProxy_vst_rack_qx : public TMemProxyBasic_vst_rack_qx {
public:
    TMemProxy_vst_rack_qx();
    // Hides the information panel when it shows this proxy and frees the parsed address. The
    // observer connections end with the view's Qt object.
    ~TMemProxy_vst_rack_qx() override;

    // The proxy that stands for the point of a mouse event: this one.
    virtual TMemProxy_vst_rack_qx* realMemoryProxy(QMouseEvent* event);
    // Registers the proxy as observer of its address (each view decides which keys).
    virtual void connectMemAPI() = 0;
    // Unregisters the address's key when connected, complete and bound; always leaves the
    // proxy unconnected.
    virtual void disconnectMemAPI();
    virtual void copyParameters(QDataStream& stream, unsigned int flags);
    virtual void pasteParameters(const QDataStream& stream, unsigned int flags);
    virtual void reset2defaults(unsigned int flags);
    virtual void reset2AltDefaults(unsigned int flags);
    // The value with its minimum and maximum; false (nothing written) while the address is
    // incomplete.
    virtual bool getInformation(double& value, double& minimum, double& maximum, bool& ok);
    // Writes the value truncated toward zero; false while the address is incomplete.
    virtual bool setInformation(const double& value);
    // Called at the end of a binding: shows a connected view and connects it; hides a view
    // whose named address did not resolve, unless disableAutoHide.
    virtual void applyConnection(int channel);
    // True keeps the view visible when its named address cannot be bound.
    virtual bool disableAutoHide() const;
    virtual QString namedAddress() const;
    // Stores the name, disconnects, drops the parsed address and parses the name anew when
    // bound; binding to a channel happens later.
    virtual void setNamedAddress(const QString& name);
    virtual bool isUndoEnable() const;
    virtual void setUndoEnable(bool enable);
    virtual int numDefaultKind() const;
    virtual void setNumDefaultKind(int kinds);
    virtual bool disabledUI() const;
    virtual void setDisabledUI(bool disabled);
    // One pointer to the address while bound, connected and complete; empty otherwise.
    virtual QList<IMemAPI::TSingleAddress*> getAddressList();

    // Disconnects, then sets element and param, and channel unless it is -1. No reconnect.
    void setMemAPIaddress(short element, short param, short channel);
    // Element, param and channel are all 0 or more.
    bool memAPIReady() const;
    // Frees the parsed address's entries; zero entries afterwards.
    void freeParsedAddress();
    // True when the entries are what api's parse of the name parsed gave. A parse that succeeded
    // never changes for the same memory API and name (its maps only ever gain names), so a
    // binding may keep the entries instead of parsing again.
    bool holdsParseOf(const IMemAPI* api, const QString& parsed) const;
    // Frees the entries and parses the name parsed with api; remembers a parse that succeeded.
    HRESULT parseNamedAddress(const IMemAPI* api, const QString& parsed);
    void showInformation();
    void hideInformation();
    // Applies the memory API's edit state to the widget when it answers S_OK.
    void setWidgetShowState(QWidget* widget);

    short element() const { return address.element; }
    short channel() const { return address.channel; }
    short param() const { return address.param; }

    // element, channel, param, offset and count of the named-address entry in use.
    IMemAPI::TSingleAddress address{-1, -1, -1, 0, 0};
    // MAPI_parse's result; the proxy owns the entries.
    IMemAPI::TCompleteAddress parsedAddress{0, nullptr};
    // The memory API and name whose parse the entries hold; none once they are freed.
    const IMemAPI* parsedBy = nullptr;
    QString parsedName;
    QString name;
    bool uiDisabled = false;
    bool undoEnabled = true;
    // While non-zero, changes arriving at the view are shown but not written back.
    unsigned char silentCount = 0;
    int defaultKinds = 1;
    bool informationShown = false;
};

Q_DECLARE_INTERFACE(TMemProxy_vst_rack_qx, "TMemProxy")

// The name by which signal and slot signatures carry a proxy ("showInformation(TMemProxy*)").
using TMemProxy = TMemProxy_vst_rack_qx;

// The proxy part of a Qt object: what it answers to the cast by the name "TMemProxy", else its
// cross cast; null for an object that is no parameter view.
TMemProxy_vst_rack_qx* memProxyOf(QObject* object);
