#pragma once

#include "transport/MIDIMessagePool.h"
#include "transport/MIDIReaderRefConInterface.h"
#include "transport/MIDIStreamAssembler.h"

#include <QList>
#include <QRecursiveMutex>

// What a transport keeps of its observers and of the message being assembled.
struct TMIDITransportPrivateData {
    // Observers in registration order, never owned. The list only grows; its mutex is held while
    // it is walked, on whichever thread delivers, and lets an observer register another from
    // inside a delivery.
    QList<TMIDIReaderRefConInterface*> observers;
    QRecursiveMutex observerMutex;
    TMIDIMessagePool pool;
    TMIDIStreamAssembler assembler{pool};
};
