#pragma once

#include "platform/com/IUnknown.h"

#include <QObject>

#include <atomic>

// A call carried to the Qt thread: the object called (counted while the record lives), the
// call's result once it has run and whether it has. Records are posted with post() and deleted
// once, after their call has run, or with the posted call if Qt drops it before it runs.
class TSimpleMarshaller : public QObject {
    Q_OBJECT
public:
    explicit TSimpleMarshaller(IUnknown* target);
    ~TSimpleMarshaller() override;

    // Callers on another thread never wait: the result if the call has run, else 0. On the Qt
    // thread E_FAIL, as the call cannot have run yet. With noWait the record is deleted once
    // its call has run; without it the caller waits for the call, at most a minute.
    HRESULT statusCode(bool noWait);
    void releaseWaitCondition() { done.fetch_add(1); }
    bool hasRun() const { return done.load() != 0; }

    // Posts marshall(record) to the application server's dispatcher, which runs it on the Qt
    // thread; marshall deletes the record after the call.
    static void post(TSimpleMarshaller* record, void (*marshall)(QObject*));

    HRESULT status = 0;
    IUnknown* target;

private:
    std::atomic<int> done{0};
};
