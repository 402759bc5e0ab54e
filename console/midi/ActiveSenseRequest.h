#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class J5VIMemAPI_vst_rack_qx;

// Asks the instrument for its active-sense parameter every kPeriodMs, for as long as it lives,
// on a low-priority thread of its own. The instrument's answers keep the connection marked
// alive and end the identity check's wait for it. Nothing is sent without preferences (the
// device number is one of them); the thread keeps running. Each request is written under the
// memory API's lock, so it never interleaves with other users of the memory API. Its Qt class
// name is "ActiveSenseRequest".
class ActiveSenseRequest : public QThread {
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 500;
    // How long it waits between tries for the memory API's lock.
    static constexpr int kLockRetryMs = 10;

    // Starts the thread at once.
    explicit ActiveSenseRequest(J5VIMemAPI_vst_rack_qx* api);
    // Stops the thread and waits for it.
    ~ActiveSenseRequest() override;
    ActiveSenseRequest(const ActiveSenseRequest&) = delete;
    ActiveSenseRequest& operator=(const ActiveSenseRequest&) = delete;

    // The next request goes out a whole period from now.
    void restart();

protected:
    void run() override;

private:
    J5VIMemAPI_vst_rack_qx* memApi;
    QWaitCondition wakeUp;
    QMutex mutex;
    bool stopping = false;
};
