#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QObject>
#include <QString>

// An invisible parameter view: follows one parameter and signals its owner whenever the value
// changes. Editors, dialogs and add-ons use it wherever they react to a parameter without
// showing it. Its Qt class name is "CSimpleNotifier" (signal texts name it so, as in
// "valueChangedObj(int,CSimpleNotifier*)"); it answers the cast by the name "TMemProxy" with
// its proxy part. Value handling runs on the Qt thread only: setValue ignores other threads,
// process posts itself to the Qt thread.
class CSimpleNotifier : public QObject, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(bool alwaysUpdate READ alwaysUpdate WRITE setAlwaysUpdate)

public:
    // No value is known at first: the first setValue always counts as a change.
    static constexpr int kNoValue = static_cast<int>(0xDEADBEEFu);

    explicit CSimpleNotifier(QObject* parent = nullptr, const char* name = nullptr);
    ~CSimpleNotifier() override;

    // The notifier (existing, or a new child of parent) following the named address, its value
    // signal connected to the receiver's slot: the receiver is parent, else the notifier's own
    // Qt parent. The slot is a slot text with its type prefix ("1updateMode()"); a slot that
    // names the notifier class in its arguments gets valueChangedObj, any other valueChanged.
    // Without a receiver the notifier is answered untouched. A channel of 0 or more binds it at
    // once, which shows the current value; with -1 the owner binds it later.
    static CSimpleNotifier* Create(IMemAPI& api, QObject* parent, const QString& name, int channel,
                                   const char* slot, CSimpleNotifier* existing = nullptr,
                                   void* userData = nullptr);
    // The same for a numeric address; the address is set with or without a receiver.
    static CSimpleNotifier* Create(IMemAPI& api, QObject* parent,
                                   const IMemAPI::TSingleAddress* address, int channel,
                                   const char* slot, CSimpleNotifier* existing = nullptr,
                                   void* userData = nullptr);

    // Registers the notifier under the key of its address (silently), when bound and complete.
    void connectMemAPI() override;
    QString namedAddress() const override;
    bool isUndoEnable() const override;
    int numDefaultKind() const override;
    // The current value read again from the memory API when bound and active; the stored
    // value otherwise (kNoValue while none is known).
    virtual int getValue() const;
    // Emits valueChanged, then valueChangedObj.
    virtual void triggerValueChanged();
    // The value a delivery shows; unchanged here.
    virtual int clipWithinRange(int value) const;
    // Whether the notifier follows and writes the memory API; always here.
    virtual bool inActiveMode() const;

    bool alwaysUpdate() const { return emitAlways; }
    // True once when the memory API reports a new edit state for the address.
    bool visibilityChanged();
    void* userData() const { return user; }

public slots:
    // Observer delivery (0) shows the current value, reset (1) writes the default, paste (2)
    // writes a record's value when the elements are identical, copy (3) writes the record.
    // Off the Qt thread it posts a delivery instead.
    void process(const unsigned char* rawData, int operation, unsigned int extra) override;
    void setNamedAddress(const QString& addr) override;
    void setUndoEnable(bool enable) override;
    void setNumDefaultKind(int kinds) override;
    // With true the value signals are emitted also when an update brings the same value.
    void setAlwaysUpdate(bool always);
    // Stores and signals a changed value and, unless silent, writes it to the memory API.
    virtual void setValue(int value);

signals:
    void valueChanged(int value);
    void valueChangedObj(int value, CSimpleNotifier* notifier);

private:
    // Sets up a notifier for Create: the notifier to use and its receiver (null: none).
    static CSimpleNotifier* prepare(QObject* parent, CSimpleNotifier* existing, QObject*& receiver);
    void connectReceiver(QObject* receiver, const char* slot, void* data);

    bool editEnabled = true;
    bool editVisible = true;
    mutable int value = kNoValue;
    void* user = nullptr;
    bool emitAlways = false;
};

using CSimpleNotifier_vst_rack_qx = CSimpleNotifier;
