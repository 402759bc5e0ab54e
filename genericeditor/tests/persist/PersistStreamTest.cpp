/*
 * Saves and loads editor state through IPersistStream and checks the client stream underneath it.
 * A saved block is a 4-byte big-endian length followed by that many bytes of payload, and the load
 * tests feed good, damaged and invented blocks through RecordingStream, which notes the sizes of
 * reads and writes. Streams are reference counted: a test gives up its own reference with
 * Release(), and a load that is still pending holds another.
 */
#include "console/maps/EditorValues.h"
#include "genericeditor/persist/CompIPersistStream_vst_rack_qx.h"
#include "genericeditor/tests/support/PrefsFixture.h"
#include "genericeditor/tests/support/RecordingStream.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"

#include <QtEndian>

#include <thread>

namespace {

using host_test::PrefsHost;
using host_test::RecordingStream;

constexpr short kVolume = 12;

// Reads the value back through the device, so a match shows that a load reached the document and
// not just the preference store.
int volume(const PrefsHost& host) {
    return host.device()->MAPI_getIndParam(EditorValues::kMultiPartParam8, kVolume, 3, false,
                                           nullptr);
}

TEST(PersistStream, SaveThenLoadIntoASecondHostRestoresPreferencesAndDocument) {
    PrefsHost saving;
    saving.store()->setProperty(14, 3);
    saving.device()->MAPI_setIndParam(EditorValues::kMultiPartParam8, kVolume, 3, 33, ~0u,
                                      IMemAPI::kPostNotify);
    ASSERT_EQ(volume(saving), 33);
    auto* stream = new RecordingStream;
    ASSERT_EQ(saving.persistence()->Save(stream, false), S_OK);
    const QByteArray block = stream->contents();
    ASSERT_GE(block.size(), 4);
    // The length field does not count its own four bytes.
    EXPECT_EQ(qFromBigEndian<quint32>(block.constData()), static_cast<quint32>(block.size() - 4));

    PrefsHost loading;
    // The second host must start with a different value, or the check after the load would prove
    // nothing.
    ASSERT_NE(volume(loading), 33);
    // Saving left the position at the end of the block, so loading without a rewind would find no
    // bytes.
    stream->rewind();
    EXPECT_EQ(loading.persistence()->Load(stream), S_OK);
    EXPECT_EQ(loading.store()->getProperty(14), QVariant(3));
    EXPECT_EQ(volume(loading), 33);
    stream->Release();
}

TEST(PersistStream, SavingWithClearDirtyLeavesTheDocumentClean) {
    PrefsHost host;
    IPersistStream* persist = host.persistence();
    host.root->setDocumentDirty(true);
    // IsDirty() answers with S_OK for dirty and E_FAIL for clean. The save without the clear flag
    // leaves the answer at S_OK.
    EXPECT_EQ(persist->IsDirty(), S_OK);
    auto* stream = new RecordingStream;
    ASSERT_EQ(persist->Save(stream, false), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ASSERT_EQ(persist->Save(stream, true), S_OK);
    EXPECT_EQ(persist->IsDirty(), E_FAIL);
    stream->Release();
    Y_GUID id = host_test::kUnknownGuid;
    EXPECT_EQ(persist->GetClassID(&id), S_OK);
    EXPECT_EQ(NS_Utilities_vst_rack_qx::cfuuidBytes(id), HostIds::CompIMPInitialiseClass);
    EXPECT_EQ(persist->GetClassID(nullptr), E_FAIL);
    ULARGE_INTEGER size = 0;
    EXPECT_EQ(persist->GetSizeMax(&size), S_OK);
    EXPECT_EQ(size, 0x1000000u);
}

// The length is independent of the payload, so a block can lie: block(1000, ten bytes) yields 14
// bytes that claim 1000.
QByteArray block(quint32 length, const QByteArray& payload) {
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes + payload;
}

// State blocks a host might hand over damaged or made up; none may change the editor's state
// or make a buffer of the length it claims.
TEST(PersistStream, BadBlocksAreRefusedBeforeAnythingIsAllocated) {
    PrefsHost host;
    host.store()->setProperty(14, 2);
    // 0x01000001 is one above the GetSizeMax() limit, while 0x00F00000 is below it, so on an
    // unseekable stream that claim can be disproved just by running out of bytes. The last case
    // has a correct length and fails on its content.
    const struct {
        const char* what;
        QByteArray bytes;
        bool seekable;
    } cases[] = {
        {"empty payload", block(0, {}), true},
        {"no length", QByteArray("\0\0", 2), true},
        {"above the bytes that follow", block(1000, QByteArray(10, 'x')), true},
        {"above the bytes that follow, unseekable", block(0x00F00000, QByteArray(10, 'x')), false},
        {"above GetSizeMax", block(0x01000001, QByteArray(10, 'x')), true},
        {"high bit", block(0x80000010, QByteArray(10, 'x')), false},
        {"not a preferences map", block(3, QByteArray(3, '\xff')), true},
    };
    for (const auto& c : cases) {
        auto* stream = new RecordingStream(c.bytes, c.seekable);
        EXPECT_EQ(host.persistence()->Load(stream), E_FAIL) << c.what;
        // No single read may ask for more than 65536 bytes, whatever length the block claims.
        for (const unsigned asked : stream->reads)
            EXPECT_LE(asked, 0x10000u) << c.what;
        // A seekable stream can reveal how much really follows, so a false length must be refused
        // without reading on piece by piece.
        if (c.seekable)
            EXPECT_LE(stream->reads.size(), 2u) << c.what;
        stream->Release();
        EXPECT_EQ(host.store()->getProperty(14), QVariant(2)) << c.what;
    }
}

TEST(PersistStream, ALoadOffTheQtThreadWithoutAMemoryApiRunsOnTheQtThread) {
    QApplication& application = testApplication();
    (void)application;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    CompIMPInitialise_vst_rack_qx* root = host_test::makeRoot();
    auto* stream = new RecordingStream(block(0, {}));
    void* out = nullptr;
    ASSERT_EQ(root->QueryInterface(HostIds::IPersistStream, &out), S_OK);
    auto* persist = static_cast<IPersistStream*>(out);
    // The reference from QueryInterface is returned at once; persist stays usable because root is
    // held until the end of the test.
    persist->Release();
    // On the Qt thread the load runs directly, so the caller sees the failure of the empty block.
    EXPECT_EQ(persist->Load(stream), E_FAIL);
    HRESULT offThread = E_UNEXPECTED;
    // Off the Qt thread S_OK says only that the load was queued, as the same block fails above.
    // Joining first makes the result safe to read.
    std::thread([&] { offThread = persist->Load(stream); }).join();
    EXPECT_EQ(offThread, S_OK);
    // The queued load keeps its own reference, so the caller could release the stream before the
    // load has run.
    EXPECT_EQ(stream->references(), 2);
    QCoreApplication::sendPostedEvents();
    // Deferred deletes are requested by type, because without a running event loop a plain
    // sendPostedEvents() can leave them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stream->references(), 1);
    stream->Release();
    root->Release();
    server->release();
}

TEST(ClientStream, ReadSeekAndTheUnsupportedOperations) {
    auto* stream = new RecordingStream(QByteArray("0123456789"));
    char into[8] = {};
    unsigned got = 0;
    ULARGE_INTEGER at = 0;
    // Origin 2 counts from the end, so -3 in ten bytes lands on 7. Origin 0 counts from the start
    // and 1 from the current position, which makes 2 and then 1 end at 3.
    EXPECT_EQ(stream->Seek(-3, 2, &at), S_OK);
    EXPECT_EQ(at, 7u);
    // A short read is a success: eight bytes are asked for, three are left, and the count tells
    // the caller.
    EXPECT_EQ(stream->Read(into, 8, &got), S_OK);
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(QByteArray(into, 3), QByteArray("789"));
    EXPECT_EQ(stream->Seek(2, 0, &at), S_OK);
    EXPECT_EQ(stream->Seek(1, 1, &at), S_OK);
    EXPECT_EQ(at, 3u);
    // Ten minus twenty would lie before the start, so the seek fails; origin 3 is not a known one
    // and fails too.
    EXPECT_EQ(stream->Seek(-20, 2, &at), E_FAIL);
    EXPECT_EQ(stream->Seek(0, 3, nullptr), E_FAIL);
    EXPECT_EQ(stream->SetSize(0), E_NOTIMPL);
    EXPECT_EQ(stream->Commit(0), E_NOTIMPL);
    EXPECT_EQ(stream->Clone(nullptr), E_NOTIMPL);
    stream->Release();

    auto* unbound = new ClientIStream(nullptr, host_test::kUnknownGuid, false);
    EXPECT_EQ(unbound->Read(into, 1, &got), E_FAIL);
    EXPECT_EQ(unbound->Write(into, 1, &got), E_FAIL);
    EXPECT_EQ(unbound->Seek(0, 0, nullptr), E_FAIL);
    unbound->Release();
}

TEST(ClientStream, CopyToGoesInChunksAndStopsWhereTheSourceEnds) {
    QByteArray source(150000, '\0');
    for (int i = 0; i < source.size(); ++i)
        source[i] = static_cast<char>(i * 7);
    auto* from = new RecordingStream(source);
    auto* to = new RecordingStream;
    // Both counters start at 1, so a CopyTo() that left them untouched would be noticed.
    ULARGE_INTEGER read = 1;
    ULARGE_INTEGER written = 1;
    EXPECT_EQ(from->CopyTo(to, 200000, &read, &written), S_OK);
    // 150000 bytes split into two full chunks of 65536 and a rest of 18928. Asking for 200000 is
    // no error when the source ends sooner.
    EXPECT_EQ(to->writes, (std::vector<unsigned>{65536, 65536, 18928}));
    EXPECT_EQ(read, 150000u);
    EXPECT_EQ(written, 150000u);
    EXPECT_EQ(to->contents(), source);

    from->rewind();
    auto* refusing = new RecordingStream;
    // The first write is accepted and the second refused. Two chunks were read by then but one was
    // stored, hence 131072 read against 65536 written, and the result is still S_OK, so a caller
    // must compare the counts.
    refusing->refuseWritesAfter = 1;
    EXPECT_EQ(from->CopyTo(refusing, 200000, &read, &written), S_OK);
    EXPECT_EQ(refusing->writes.size(), 2u);
    EXPECT_EQ(read, 131072u);
    EXPECT_EQ(written, 65536u);
    EXPECT_EQ(from->CopyTo(nullptr, 1, nullptr, nullptr), STG_E_INVALIDPOINTER);
    refusing->Release();
    to->Release();
    from->Release();
}

} // namespace
