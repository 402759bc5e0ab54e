#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

class IMemAPI;

// Waits for the instrument's answer to a MIDI message. It installs itself as the memory API's
// handler of incoming parameter changes when made and removes itself when the wait ends; a
// derived handler recognises its answer in match and reports it with msgReceived. Made, used
// and destroyed on one thread.
class TResponseHandler : public QObject {
    Q_OBJECT
public:
    // The wait's result when no answer came in time.
    static constexpr int kTimeOut = 1460;

    explicit TResponseHandler(IMemAPI& api);
    ~TResponseHandler() override;

    // Sends the message (when length is above 0) and waits up to timeout ms for an answer.
    // Answers the answer's code, kTimeOut when none came, or the send failure's code when the
    // message could not be sent and no answer came.
    virtual int wait(const void* message, int length, int timeout);
    // Hooks through which a derived handler recognises its answer; nothing here.
    virtual void match(const unsigned char* data, int length);
    virtual void match(short element, short param, short channel);

    // Reports the answer from any thread; blocks until wait is waiting, so no answer is lost.
    void msgReceived(int code);

private:
    void finish();

    IMemAPI* memApi;
    int answerCode = kTimeOut;
    bool answered = false;
    bool installed = true;
    QWaitCondition answerArrived;
    QMutex mutex;
};
