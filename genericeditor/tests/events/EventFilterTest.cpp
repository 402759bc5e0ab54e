/*
 * Host events travel from a queue through an event filter to the port pairs of a connected root,
 * and these tests check each stage: turning an event into MIDI bytes, storing and masking it, and
 * delivering it to the pairs whose port number it carries. The interfaces under test are borrowed
 * from one root through inner(), so the root has to outlive them. Connecting the root is what
 * gives it port pairs, and the tests that skip it check the answers given without them. Note
 * callbacks may come on another thread and share their list with the test under a mutex. The last
 * tests cover service strings that the caller frees and a notification handed over to the Qt
 * thread.
 */
#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "genericeditor/events/ChannelMessage.h"
#include "genericeditor/events/ClientIMPEventQueue.h"
#include "genericeditor/events/CompIMPEventFilter.h"
#include "genericeditor/events/CompIMPNotificationSink.h"
#include "genericeditor/events/CompIMPServices.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "genericeditor/tests/support/HostQueue.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"

#include <QUrl>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// The event starts zeroed, so port, secondId, length and block stay 0 or null until a test sets
// them. Port 0 matters later: it equals the input port number of a pair with nothing selected.
tagMPEVENT event(std::uint32_t kind, std::uint32_t channel, std::uint32_t data) {
    tagMPEVENT e{};
    e.kind = kind;
    e.channel = channel;
    e.data = data;
    return e;
}

// The low byte of data becomes the first data byte and the next byte the second, so 0x4007 on
// channel 4 gives B4 07 40. The channel is cut to four bits: 0x13 gives status E3. Program change
// and channel pressure carry one data byte. Combined, unknown, zero and system-exclusive kinds
// give no bytes at all.
TEST(EventFilter, ChannelEventsBecomeMidiBytes) {
    using Bytes = std::vector<int>;
    const struct {
        std::uint32_t kind, channel, data;
        Bytes bytes;
    } cases[] = {
        {MPEventKind::ProgramChange, 4, 0x0A, {0xC4, 0x0A}},
        {MPEventKind::ControlChange, 4, 0x4007, {0xB4, 0x07, 0x40}},
        {MPEventKind::NoteOff, 0, 0x003C, {0x80, 0x3C, 0x00}},
        {MPEventKind::NoteOn, 15, 0x643C, {0x9F, 0x3C, 0x64}},
        {MPEventKind::KeyPressure, 1, 0x2030, {0xA1, 0x30, 0x20}},
        {MPEventKind::ChannelPressure, 2, 0x55, {0xD2, 0x55}},
        {MPEventKind::PitchBend, 0x13, 0x4000, {0xE3, 0x00, 0x40}},
        {MPEventKind::NoteOn | MPEventKind::NoteOff, 0, 0x643C, {}},
        {0x1000, 0, 1, {}},
        {0, 0, 1, {}},
        {MPEventKind::SystemExclusive, 0, 0, {}},
    };
    for (const auto& c : cases) {
        const ChannelMessage message = channelMessage(event(c.kind, c.channel, c.data));
        // Just the first length bytes count, so an empty expectation means a length of 0.
        EXPECT_EQ(Bytes(message.bytes.begin(), message.bytes.begin() + message.length), c.bytes)
            << std::hex << c.kind;
    }
}

using host_test::HostQueue;

TEST(EventQueue, FiltersMasksAndCopiesTheBlock) {
    auto* queue = new HostQueue;
    unsigned char sysex[] = {0xF0, 0x43, 0x10, 0xF7};
    tagMPEVENT stored = event(MPEventKind::SystemExclusive, 0, 0);
    stored.port = 3;
    stored.secondId = 9;
    stored.length = sizeof sysex;
    stored.block = sysex;
    EXPECT_EQ(queue->MPQSetEvent(1, stored), S_OK);
    tagMPEVENT out{};
    // Both start at 7, so the 1 and the 0 expected below must have been written by the call.
    unsigned long found = 7;
    unsigned long cookie = 7;
    EXPECT_EQ(queue->MPQGetFirstEvent(&found, &out, &cookie, MPEventKind::FilterMask), S_OK);
    ASSERT_EQ(found, 1u);
    EXPECT_EQ(cookie, 0u);
    // This has to stop the test on failure, because freeing the array on the stack would be
    // undefined behaviour.
    ASSERT_NE(out.block, static_cast<void*>(sysex));
    EXPECT_EQ(std::memcmp(out.block, sysex, sizeof sysex), 0);
    // The block handed out belongs to the reader, who gives it back with free().
    std::free(out.block);
    // A mask that matches nothing is no error: the call succeeds and reports 0 events.
    EXPECT_EQ(queue->MPQGetFirstEvent(&found, &out, &cookie, MPEventKind::NoteOn), S_OK);
    EXPECT_EQ(found, 0u);

    std::uint32_t ports[] = {4};
    tagMPIDLIST portList{1, ports};
    // This list claims two entries but has no array. The call must refuse it before applying the
    // valid list passed along with it, so the filter is changed completely or not at all.
    tagMPIDLIST broken{2, nullptr};
    EXPECT_EQ(queue->MPQSetFilter(&portList, &broken), E_POINTER);
    EXPECT_TRUE(queue->checkFilter(3, 9)); // nothing changed
    // A null list is accepted. With port 4 alone let through, the event stored for port 3 stays in
    // the queue but is no longer found.
    EXPECT_EQ(queue->MPQSetFilter(&portList, nullptr), S_OK);
    EXPECT_FALSE(queue->checkFilter(3, 9));
    EXPECT_EQ(queue->MPQGetFirstEvent(&found, &out, &cookie, MPEventKind::FilterMask), S_OK);
    EXPECT_EQ(found, 0u);
    EXPECT_EQ(queue->MPQGetFirstEvent(nullptr, &out, &cookie, 0), E_FAIL);
    EXPECT_EQ(queue->MPQGetEvent(1, &out, MPEventKind::FilterMask), E_FAIL);
    EXPECT_EQ(queue->MPQInsertEvent(1, stored), E_FAIL);
    queue->Release();
}

// QueryInterface adds a reference that is given back at once, so the result is borrowed and valid
// while the root lives. Interface must be the type that id names, since the pointer passes through
// void*.
template <class Interface> Interface* inner(CompIMPInitialise_vst_rack_qx* root, CFUUIDBytes id) {
    void* out = nullptr;
    EXPECT_EQ(root->QueryInterface(id, &out), S_OK);
    auto* object = static_cast<Interface*>(out);
    object->Release();
    return object;
}

// The root here is not connected, so it has no port pairs. The filter still answers S_OK, for a
// readable queue and for a null one.
TEST(EventFilter, WithoutPortsOrAMemoryApiNothingIsRead) {
    host_test::DeviceHost host;
    auto* filter = inner<IMPEventFilter>(host.root, HostIds::IMPEventFilter);
    auto* queue = new HostQueue;
    tagMPQSTATUS status{};
    status.flags = tagMPQSTATUS::kQueueReadable;
    EXPECT_EQ(filter->MPOnEvents(queue, status), S_OK);
    EXPECT_EQ(filter->MPOnEvents(nullptr, status), S_OK);
    queue->Release();
    _MPTIME_FORMAT first{}, second{};
    unsigned long third = 0;
    EXPECT_EQ(filter->MPGetSupportedTimeFormats(&first, &second, &third), S_OK);
    EXPECT_EQ(static_cast<unsigned>(first), 2u);
    EXPECT_EQ(third, 7u);
    EXPECT_EQ(filter->MPSetTimeFormat(static_cast<_MPTIME_FORMAT>(4)), S_OK);
    EXPECT_EQ(filter->MPSetTimeFormat(static_cast<_MPTIME_FORMAT>(8)), E_FAIL);

    QApplication& application = testApplication();
    (void)application;
    // A null queue gave S_OK above, so the E_FAIL here comes from this root having no memory API
    // yet.
    CompIMPInitialise_vst_rack_qx* bare = host_test::makeRoot();
    EXPECT_EQ(inner<IMPEventFilter>(bare, HostIds::IMPEventFilter)->MPOnEvents(nullptr, status),
              E_FAIL);
    bare->Release();
}

// Events on the port number of pairs with no input selected (0): a system-exclusive one reaches
// the editor pair, whose receiver takes it as the instrument's; a note reaches the memory API only
// through a pair that takes channel messages. The queue copies the block for every read and the
// filter frees each copy, delivered or not (the sanitizer build's leak check holds it to that).
TEST(EventFilter, SystemExclusiveReachesThePairsAndChannelEventsOnlyThoseThatTakeThem) {
    using namespace EditorValues;
    host_test::DeviceHost host;
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    TInputOutput* channelPair = host.root->inputOutput(0);
    ASSERT_TRUE(channelPair && host.root->inputOutput(1));
    // An event built by event() has port 0 and matches this pair because no input is selected.
    ASSERT_EQ(channelPair->inputPortNumber(), 0);
    auto* qself = qobject_cast<J5VQObject*>(host.device()->MAPI_qself());
    ASSERT_TRUE(qself);
    std::mutex mutex;
    std::vector<int> keys;
    // A direct connection runs the lambda on the thread that emits the signal, which need not be
    // this one, so keys is touched under the mutex.
    const QMetaObject::Connection notes = QObject::connect(
        qself, &J5VQObject::noteOn, qself,
        [&](int, int key, int) {
            std::lock_guard hold(mutex);
            keys.push_back(key);
        },
        Qt::DirectConnection);
    auto* filter = inner<IMPEventFilter>(host.root, HostIds::IMPEventFilter);
    auto* queue = new HostQueue;
    tagMPQSTATUS status{};
    status.flags = tagMPQSTATUS::kQueueReadable;
    const auto deliver = [&](const tagMPEVENT& e) {
        queue->MPQSetEvent(1, e);
        return filter->MPOnEvents(queue, status);
    };

    // The two notes differ in their key, 0x3C and 0x3E. Waiting for the second gives a wrongly
    // forwarded first one time to show up in the list.
    channelPair->setReceiveChannelMessages(false);
    EXPECT_EQ(deliver(event(MPEventKind::NoteOn, 0, 0x643C)), S_OK);
    channelPair->setReceiveChannelMessages(true);
    EXPECT_EQ(deliver(event(MPEventKind::NoteOn, 0, 0x643E)), S_OK);
    EXPECT_TRUE(runEventsUntil([&] {
        std::lock_guard hold(mutex);
        return !keys.empty();
    }));
    {
        std::lock_guard hold(mutex);
        // From data 0x643E the low byte 0x3E is the key and 0x64 the velocity.
        EXPECT_EQ(keys, std::vector<int>{0x3E});
    }

    const auto online = [&] {
        return host.device()->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr);
    };
    ASSERT_EQ(online(), kOnlineNone);
    // The event points into this vector without owning it, so the vector must live until the last
    // delivery.
    console_test::Bytes heartbeat =
        console_test::SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0});
    tagMPEVENT sysex = event(MPEventKind::SystemExclusive, 0, 0);
    sysex.length = static_cast<std::uint32_t>(heartbeat.size());
    sysex.block = heartbeat.data();
    sysex.port = 99; // no pair has this port
    // An event for an unknown port is dropped without an error. The same block sent to port 0 then
    // changes the online state.
    EXPECT_EQ(deliver(sysex), S_OK);
    sysex.port = 0;
    EXPECT_EQ(deliver(sysex), S_OK);
    EXPECT_TRUE(runEventsUntil([&] { return online() == kOnlineAnswers; }));
    // The lambda refers to the mutex and the list, which are destroyed before the host, so the
    // connection has to end first.
    QObject::disconnect(notes);
    queue->Release();
}

// Takes over a zero-terminated UTF-16 string, copies it and frees it, so a pointer may be passed
// here once.
QString text(unsigned short* copy) {
    const QString result = QString::fromUtf16(reinterpret_cast<const char16_t*>(copy));
    std::free(copy);
    return result;
}

// The install root is made first and goes last, because the image addresses point into its folder.
TEST(HostServices, ErrorTextsImagesRecallAndTheFeatureSet) {
    host_test::InstallRoot install;
    host_test::DeviceHost host;
    auto* services = inner<IMPServices>(host.root, HostIds::IMPServices);
    unsigned short* message = nullptr;
    EXPECT_EQ(services->MPTranslateErrorCode(-2147483640, &message), S_OK);
    // The code comes back as its decimal digits, sign included.
    EXPECT_EQ(text(message), QStringLiteral("-2147483640"));
    EXPECT_EQ(services->MPTranslateErrorCode(1, nullptr), E_UNEXPECTED);
    unsigned short* off = nullptr;
    unsigned short* on = nullptr;
    // Both output pointers may be null.
    EXPECT_EQ(services->MPImageURL(nullptr, nullptr), S_OK);
    EXPECT_EQ(services->MPImageURL(&off, &on), S_OK);
    EXPECT_EQ(text(on),
              QUrl::fromLocalFile(install.folder.path() + "/icon_host_on.png").toString());
    EXPECT_EQ(text(off),
              QUrl::fromLocalFile(install.folder.path() + "/icon_host_off.png").toString());
    EXPECT_EQ(services->MPTerminateRecall(), E_ABORT);
    unsigned first = 0, second = 5, third = 5;
    bool offline = true;
    unsigned short* names = nullptr;
    EXPECT_EQ(services->MPRecallFeatureSet(&first, &names, &second, &offline, &third), S_OK);
    EXPECT_FALSE(text(names).isEmpty());
}

// Off the Qt thread the sink posts the work and returns S_FALSE without waiting. The posted work
// holds a reference to the root, so the root can't go away before it has run.
TEST(NotificationSink, APortsChangeOffTheQtThreadAnswersAtOnceAndRunsOnTheQtThread) {
    host_test::DeviceHost host;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&host);
    auto* sink = inner<IMPNotificationSink>(host.root, HostIds::IMPNotificationSink);
    tagMPMSG portsChanged{};
    std::memcpy(portsChanged.id, &HostIds::PortsChangedMessage, sizeof portsChanged.id);
    // No port objects: nothing is refreshed.
    EXPECT_EQ(sink->MPNotify(portsChanged), S_FALSE);
    const int references = host.root->referenceCount();
    // Starts with a value the call is not expected to give, so S_FALSE proves that it answered.
    HRESULT offThread = E_UNEXPECTED;
    std::thread([&] { offThread = sink->MPNotify(portsChanged); }).join();
    EXPECT_EQ(offThread, S_FALSE);
    // The thread has been joined and no events have run here, so the extra reference belongs to
    // the work still waiting.
    EXPECT_EQ(host.root->referenceCount(), references + 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(host.root->referenceCount(), references);
    // Gives back what Instance() took above.
    server->release();
}

} // namespace
