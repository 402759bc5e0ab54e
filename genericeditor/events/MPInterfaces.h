#pragma once

#include "genericeditor/events/MPEventRecords.h"
#include "platform/com/IUnknown.h"

class IMPClientProgressHandler;
enum _MPTIME_FORMAT : unsigned {};

// A host's queue of MIDI events, read with a kind mask.
class IMPEventQueue : public IUnknown {
public:
    virtual HRESULT MPQSetFilter(tagMPIDLIST* first, tagMPIDLIST* second) = 0;
    virtual HRESULT MPQGetFirstEvent(unsigned long* found, tagMPEVENT* event, unsigned long* cookie,
                                     unsigned mask) = 0;
    virtual HRESULT MPQGetNextEvent(unsigned long* found, tagMPEVENT* event, unsigned long* cookie,
                                    unsigned mask) = 0;
    virtual HRESULT MPQGetPrevEvent(unsigned long* found, tagMPEVENT* event, unsigned long* cookie,
                                    unsigned mask) = 0;
    virtual HRESULT MPQReserved1() = 0;
    virtual HRESULT MPQReserved2() = 0;
    virtual HRESULT MPQReserved3() = 0;
    virtual HRESULT MPQReserved4() = 0;

protected:
    ~IMPEventQueue() = default;
};

// Takes the events of a host's queue.
class IMPEventFilter : public IUnknown {
public:
    virtual HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) = 0;
    virtual HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second,
                                              unsigned long* third) = 0;
    virtual HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) = 0;

protected:
    ~IMPEventFilter() = default;
};

class IMPNotificationSink : public IUnknown {
public:
    virtual HRESULT MPNotify(const tagMPMSG& message) = 0;

protected:
    ~IMPNotificationSink() = default;
};

class IMPServices : public IUnknown {
public:
    virtual HRESULT MPRecall(bool flag, IMPClientProgressHandler* progress, unsigned options) = 0;
    virtual HRESULT MPTranslateErrorCode(int code, unsigned short** text) = 0;
    virtual HRESULT MPTerminateRecall() = 0;
    virtual HRESULT MPImageURL(unsigned short** offImage, unsigned short** onImage) = 0;
    virtual HRESULT MPRecallFeatureSet(unsigned* first, unsigned short** names, unsigned* second,
                                       bool* offline, unsigned* third) = 0;

protected:
    ~IMPServices() = default;
};
