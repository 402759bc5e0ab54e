#pragma once

#include "platform/com/IUnknown.h"

// The class and interface identifiers of the editor host's components. Each component
// answers IUnknown and its own interface; the root component aggregates the others.
namespace HostIds {

inline constexpr CFUUIDBytes IUnknown = kIUnknownInterfaceID;
inline constexpr CFUUIDBytes IMPInitialise = uuidFromText("0958ECA1-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IMPEventFilter = uuidFromText("0958ECA3-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IMPEventQueue = uuidFromText("0958ECA5-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IMPNotificationSink =
    uuidFromText("0958ECAB-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IMPServices = uuidFromText("FF804522-7B40-44D4-8C42-BEB656A28101");
inline constexpr CFUUIDBytes IPropertyPage = uuidFromText("B196B28D-BAB4-101A-B69C-00AA00341D07");
inline constexpr CFUUIDBytes ISpecifyPropertyPages =
    uuidFromText("B196B28B-BAB4-101A-B69C-00AA00341D07");
inline constexpr CFUUIDBytes IPersistStream = uuidFromText("00000109-0000-0000-C000-000000000046");
inline constexpr CFUUIDBytes IStream = uuidFromText("0000000C-0000-0000-C000-000000000046");
inline constexpr CFUUIDBytes IMPClientInfo = uuidFromText("0958ECAA-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IConnectionPointContainer =
    uuidFromText("B196B284-BAB4-101A-B69C-00AA00341D07");
inline constexpr CFUUIDBytes MemAPICreation = uuidFromText("276D36C7-A738-442A-A2E4-A54D6C41E304");
// The first 16 bytes of a host message that reports a change of the MIDI ports.
inline constexpr CFUUIDBytes PortsChangedMessage =
    uuidFromText("9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A");
// Class ids of the root component and of the property page.
inline constexpr CFUUIDBytes CompIMPInitialiseClass =
    uuidFromText("857EF15C-C34A-E84D-983B-8A9A88607FAC");
inline constexpr CFUUIDBytes CompIPropertyPageClass =
    uuidFromText("2689E85C-1B6D-B940-9D08-03C57496886C");

} // namespace HostIds
