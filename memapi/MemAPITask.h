#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class IMemAPI;

// The observer-delivery thread of a memory API. alertProxy fires the observer object of an
// address from any thread. The thread itself idles in 750 ms waits and, after a wake request,
// scans every element for parameters the API reports as changed (dirty): their observers are
// alerted, and those changed under the send mask are sent to the instrument. The owner asks it
// to end with requestTermination and waits for it before destroying it.
class MemAPITask : public QThread {
    Q_OBJECT
public:
    explicit MemAPITask(IMemAPI* api);
    ~MemAPITask() override;

    void run() override;
    // Ends the thread's loops soon; every pass checks it.
    virtual void requestTermination();
    // Delivers the changes of one element that the API records as dirty flags. Never blocks
    // on the API mutex: it polls in 1 ms pauses so that termination stays responsive.
    virtual void processSingleElement(int element);

    // Asks for a scan.
    void alert() const;
    // A scan was asked for since the last one.
    bool wakeRequest() const;
    // Activates the observer object of the address unless notifications are suspended; true
    // when one was activated. Its proxies are called directly on this thread's caller when
    // they live there, else through their event queue.
    bool alertProxy(int element, int param, int channel);

private:
    // The API mutex, taken without blocking; false once termination was asked for.
    bool lockPolling();
    // Under the API mutex; false when nobody observes the address or notifications are off.
    bool activateObserver(int element, int param, int channel);

    IMemAPI* memApi;
    mutable QWaitCondition wakeCondition;
    mutable QMutex wakeMutex;
    std::atomic<bool> terminating{false};
    mutable int wakeCount = 0;
};
