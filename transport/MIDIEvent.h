#pragma once

#include <QByteArray>

// One message handed to TMIDITransport::doEvent.
struct TMIDIEvent {
    QByteArray data;
};
