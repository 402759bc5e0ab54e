#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"

#include "utilities/ThreadHandOver.h"

#include <QObject>

TMarshallEvent_vst_rack_qx::TMarshallEvent_vst_rack_qx(
    QObject* target, std::variant<NoArgument, OneInt, Text, ThreeInts> call)
    : QEvent(marshallType()), target(target), targetGiven(target != nullptr), call(call) {
    // Made on any thread, invoked on the Qt thread.
    krqx::handOver(this);
}

TMarshallEvent_vst_rack_qx::TMarshallEvent_vst_rack_qx(QObject* target, void (*function)(QObject*))
    : TMarshallEvent_vst_rack_qx(target, NoArgument{function}) {}

TMarshallEvent_vst_rack_qx::TMarshallEvent_vst_rack_qx(QObject* target,
                                                       void (*function)(QObject*, int), int value)
    : TMarshallEvent_vst_rack_qx(target, OneInt{function, value}) {}

TMarshallEvent_vst_rack_qx::TMarshallEvent_vst_rack_qx(QObject* target,
                                                       void (*function)(QObject*, QString*),
                                                       QString* text)
    : TMarshallEvent_vst_rack_qx(target, Text{function, text}) {}

TMarshallEvent_vst_rack_qx::TMarshallEvent_vst_rack_qx(QObject* target,
                                                       void (*function)(QObject*, int, int, int),
                                                       int first, int second, int third)
    : TMarshallEvent_vst_rack_qx(target, ThreeInts{function, first, second, third}) {}

TMarshallEvent_vst_rack_qx::~TMarshallEvent_vst_rack_qx() {
    if (ownsTarget && !invoked)
        delete target.data();
}

QEvent::Type TMarshallEvent_vst_rack_qx::marshallType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TMarshallEvent_vst_rack_qx::invoke() const {
    krqx::takeOver(this);
    // The target may have been destroyed while the call waited in the queue.
    if (targetGiven && target.isNull())
        return;
    invoked = true;
    QObject* object = target.data();
    struct Caller {
        QObject* object;
        void operator()(const NoArgument& c) const { c.function(object); }
        void operator()(const OneInt& c) const { c.function(object, c.value); }
        void operator()(const Text& c) const { c.function(object, c.text); }
        void operator()(const ThreeInts& c) const {
            c.function(object, c.first, c.second, c.third);
        }
    };
    std::visit(Caller{object}, call);
}
