#pragma once

#include <QEvent>
#include <QPointer>
#include <QString>

#include <variant>

// A call marshalled to the Qt thread: a function with its target object and arguments, posted
// with QCoreApplication::postEvent to CAppServervst_rack_qx::s_marshallDispatcher, which runs
// it on the Qt thread. Calls posted from one thread run in posting order; the poster never
// waits and gets no result. Qt owns the posted event. A call whose target object is destroyed
// before it runs is dropped; a call made without a target runs with null.
class TMarshallEvent_vst_rack_qx : public QEvent {
public:
    TMarshallEvent_vst_rack_qx(QObject* target, void (*function)(QObject*));
    TMarshallEvent_vst_rack_qx(QObject* target, void (*function)(QObject*, int), int value);
    TMarshallEvent_vst_rack_qx(QObject* target, void (*function)(QObject*, QString*),
                               QString* text);
    TMarshallEvent_vst_rack_qx(QObject* target, void (*function)(QObject*, int, int, int),
                               int first, int second, int third);

    ~TMarshallEvent_vst_rack_qx() override;

    // The call frees its target once it runs; should Qt drop the event before it runs (its
    // receiver or the application gone), the event frees the target instead.
    TMarshallEvent_vst_rack_qx* owningTarget() {
        ownsTarget = true;
        return this;
    }

    // The event type of every marshalled call.
    static QEvent::Type marshallType();

    // Runs the function unless its target is gone; the dispatcher calls it.
    void invoke() const;

private:
    struct NoArgument {
        void (*function)(QObject*);
    };
    struct OneInt {
        void (*function)(QObject*, int);
        int value;
    };
    struct Text {
        void (*function)(QObject*, QString*);
        QString* text;
    };
    struct ThreeInts {
        void (*function)(QObject*, int, int, int);
        int first, second, third;
    };

    TMarshallEvent_vst_rack_qx(QObject* target, std::variant<NoArgument, OneInt, Text, ThreeInts>);

    QPointer<QObject> target;
    bool targetGiven;
    bool ownsTarget = false;
    mutable bool invoked = false;
    std::variant<NoArgument, OneInt, Text, ThreeInts> call;
};
