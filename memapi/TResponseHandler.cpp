#include "memapi/TResponseHandler.h"

#include "memapi/IMemAPI.h"

#include <QDeadlineTimer>

#include <algorithm>

TResponseHandler::TResponseHandler(IMemAPI& api) : memApi(&api) {
    // Held until wait waits on it, so that an answer arriving first waits for the waiter.
    mutex.lock();
    memApi->MAPI_setIncomingMidiMsgParamChangeHandle(this);
}

TResponseHandler::~TResponseHandler() {
    // A handler destroyed without waiting still holds its mutex and its place in the API.
    if (installed)
        finish();
}

void TResponseHandler::finish() {
    installed = false;
    mutex.unlock();
    memApi->MAPI_setIncomingMidiMsgParamChangeHandle(nullptr);
}

int TResponseHandler::wait(const void* message, int length, int timeout) {
    if (!installed)
        return answerCode;
    int result = 0;
    if (length > 0)
        result = memApi->MAPI_writeMIDI(message, length);
    if (result >= 0) {
        const QDeadlineTimer deadline(std::max(timeout, 0));
        while (!answered && answerArrived.wait(&mutex, deadline)) {
        }
        result = answered ? 0 : kTimeOut;
    }
    if (answered && answerCode != 0)
        result = answerCode;
    finish();
    return result;
}

void TResponseHandler::match(const unsigned char*, int) {}

void TResponseHandler::match(short, short, short) {}

void TResponseHandler::msgReceived(int code) {
    QMutexLocker lock(&mutex);
    answerCode = code;
    answered = true;
    answerArrived.wakeAll();
}
