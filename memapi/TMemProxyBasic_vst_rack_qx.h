#pragma once

class IMemAPI;

// The part of a view that the observer machinery needs: a mixin without a Qt base. A view
// class derives from a Qt class and from a proxy; each half reaches the other by a cross cast.
// The binding to a memory API sets the fields.
class TMemProxyBasic_vst_rack_qx {
public:
    TMemProxyBasic_vst_rack_qx() = default;
    virtual ~TMemProxyBasic_vst_rack_qx() = default;
    TMemProxyBasic_vst_rack_qx(const TMemProxyBasic_vst_rack_qx&) = delete;
    TMemProxyBasic_vst_rack_qx& operator=(const TMemProxyBasic_vst_rack_qx&) = delete;

    // Operation codes of process.
    enum Operation {
        kChanged = 0,       // observer delivery; data null or the observer's message
        kReset = 1,         // to the default value
        kPaste = 2,         // data is a QDataStream* at a parameter record
        kCopy = 3,          // data is a QDataStream* to write the parameter record to
        kResetAlternate = 4 // to the alternative default value
    };

    // Handles an operation on the bound parameter; extra carries the caller's flags.
    virtual void process(const unsigned char* data, int operation, unsigned int extra) = 0;
    // Nothing in the editor consults it.
    virtual bool autoUndoDisabled() const { return false; }

    IMemAPI* memApi = nullptr;
    // Observer deliveries posted to the Qt thread and not yet run; moved only with
    // InterlockedExchangeAdd.
    int pendingDeliveries = 0;
    // The address resolved and the proxy is (to be) registered as an observer.
    bool connected = false;
    // The memory API's Qt object filters the view's events.
    bool filterInstalled = false;
};
