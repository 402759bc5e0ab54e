#pragma once

class J5VIMemAPI_vst_rack_qx;
class J5VQObject;

// The reception of the instrument's messages and the two queues that feed it. With no MIDI port
// connected nothing arrives, so nothing is queued: what is offered is dropped.
class CMidiReceive {
public:
    CMidiReceive(J5VIMemAPI_vst_rack_qx* api, J5VQObject* qtSide) : memApi(api), qself(qtSide) {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
    [[maybe_unused]] J5VQObject* qself;
};

class CMidiReceiveThreadSuper {
public:
    explicit CMidiReceiveThreadSuper(CMidiReceive* receiver) : receive(receiver) {}
    virtual ~CMidiReceiveThreadSuper() = default;
    CMidiReceiveThreadSuper(const CMidiReceiveThreadSuper&) = delete;
    CMidiReceiveThreadSuper& operator=(const CMidiReceiveThreadSuper&) = delete;

    // Dropped: nothing processes messages yet.
    void enqueue(const unsigned char*, int) {}
    void allProcess() {}

protected:
    CMidiReceive* receive;
};

class CMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    using CMidiReceiveThreadSuper::CMidiReceiveThreadSuper;
};

class CPreMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    using CMidiReceiveThreadSuper::CMidiReceiveThreadSuper;
};
