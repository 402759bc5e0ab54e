#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/events/MPInterfaces.h"

class QObject;

// A host's notifications: a change of the MIDI ports refreshes the port objects on the Qt
// thread and then tells the memory API; anything else goes to the memory API.
class CompIMPNotificationSink : public HostComponent<CompIMPNotificationSink, IMPNotificationSink> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IMPNotificationSink;

    CompIMPNotificationSink(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory);

    // A ports change arriving off the Qt thread answers 1 at once and refreshes later.
    HRESULT MPNotify(const tagMPMSG& message) override;
    // Refreshes every port object and selects its ports again; 0 when one was refreshed.
    HRESULT doPortsChanged();

protected:
    ~CompIMPNotificationSink() override = default;
};

void doPortsChanged_bridge(QObject* wrapper);
