// Every preference the editor writes, as the editor writes it (switches as bools, the
// asynchronous device's ids as unsigned numbers, texts), comes back from a document and from the
// host's state with its kind and value, unless it is one of the ids a document leaves out; the
// settings file keeps each by its value, as integers and texts.
#include "genericeditor/tests/support/PrefsFixture.h"
#include "genericeditor/tests/support/RecordingStream.h"

#include <QSettings>

namespace {

using host_test::PrefsHost;

enum class InSettings { Integer, Text };

struct Written {
    int id;
    QVariant value;
    InSettings settings;
};

// What the editor's dialogs, views and port handling store, in a plug-in host.
const std::vector<Written>& editorWrites() {
    static const std::vector<Written> writes = {
        // The port and synchronisation panel.
        {521, 1, InSettings::Integer},
        {0, 5, InSettings::Integer},
        {560, false, InSettings::Integer},
        {561, true, InSettings::Integer},
        {562, false, InSettings::Integer},
        {563, true, InSettings::Integer},
        {564, true, InSettings::Integer},
        {565, false, InSettings::Integer},
        {566, false, InSettings::Integer},
        // The setup dialog, the information panel, the voice library, the working folder.
        {517, 2, InSettings::Integer},
        {518, 1, InSettings::Integer},
        {519, 0, InSettings::Integer},
        {520, true, InSettings::Integer},
        {530, true, InSettings::Integer},
        {531, 90, InSettings::Integer},
        {540, 0, InSettings::Integer},
        {541, 1, InSettings::Integer},
        {567, 0, InSettings::Integer},
        {537, QStringLiteral("/home/musician/sounds"), InSettings::Text},
        // Ports: identities, names, the host's outputs, the asynchronous device.
        {8, QStringLiteral("{6f1c1f1e-8d0c-4f5e-9f3e-1a2b3c4d5e6f}"), InSettings::Text},
        {11, QStringLiteral("KORAL-RACK QX Port1"), InSettings::Text},
        {522, QStringLiteral("{0b5d6b0e-1c2d-4e3f-8a9b-0c1d2e3f4a5b}"), InSettings::Text},
        {524, QStringLiteral("KORAL-RACK QX Port4"), InSettings::Text},
        {526, QStringLiteral("KORAL-RACK QX"), InSettings::Text},
        {527, QVariant::fromValue<qulonglong>(0x0123456789ABCDEFull), InSettings::Text},
        {528, QVariant::fromValue<uint>(3000000000u), InSettings::Text},
        {529, QStringLiteral("hBus 1"), InSettings::Text},
        {558, QStringLiteral("qx:midi_out"), InSettings::Text},
        {542, QStringLiteral("qx:L"), InSettings::Text},
        {557, QStringLiteral("qx:R"), InSettings::Text},
    };
    return writes;
}

bool keptOutOfDocuments(int id) {
    for (const int kept : {517, 518, 519, 520, 530, 531, 537, 540, 541, 567})
        if (id == kept)
            return true;
    return false;
}

void writeAll(PrefsHost& host) {
    for (const Written& w : editorWrites())
        ASSERT_EQ(host.store()->setProperty(w.id, w.value), 0) << w.id;
}

// The stored value of the id, with its kind; invalid when the store holds none.
QVariant stored(const PrefsHost& host, int id) {
    QVariant value;
    host.store()->propertyValueAvailable(id, &value);
    return value;
}

void expectCarried(const PrefsHost& loaded, const char* way) {
    for (const Written& w : editorWrites()) {
        if (keptOutOfDocuments(w.id)) {
            EXPECT_FALSE(loaded.store()->propertyValueAvailable(w.id, nullptr))
                << way << " carried " << w.id;
            continue;
        }
        const QVariant value = stored(loaded, w.id);
        EXPECT_EQ(value.typeId(), w.value.typeId()) << way << ", id " << w.id;
        EXPECT_EQ(value, w.value) << way << ", id " << w.id;
    }
}

TEST(PreferenceKinds, ADocumentCarriesEachPreferenceWithItsKind) {
    PrefsHost saving;
    writeAll(saving);
    QByteArray document;
    {
        QDataStream out(&document, QIODevice::WriteOnly);
        ASSERT_EQ(saving.device()->MAPI_saveViaStream(out), S_OK);
    }
    PrefsHost loading;
    QDataStream in(document);
    ASSERT_EQ(loading.device()->MAPI_loadViaStream(in), S_OK);
    expectCarried(loading, "the document");
}

TEST(PreferenceKinds, TheHostsStateCarriesEachPreferenceWithItsKind) {
    PrefsHost saving;
    writeAll(saving);
    auto* stream = new host_test::RecordingStream;
    ASSERT_EQ(saving.persistence()->Save(stream, true), S_OK);
    PrefsHost loading;
    stream->rewind();
    ASSERT_EQ(loading.persistence()->Load(stream), S_OK);
    stream->Release();
    expectCarried(loading, "the host's state");
}

TEST(PreferenceKinds, TheSettingsFileKeepsEachPreferenceByItsValue) {
    // Each host takes a private settings folder of its own: the last one made is the one in use.
    PrefsHost loading;
    PrefsHost saving;
    writeAll(saving);
    {
        QSettings settings(QStringLiteral("Orvane"), QStringLiteral("KoralRackQxEditor"));
        saving.store()->setDefaultPreferences(settings);
    }
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("KoralRackQxEditor"));
    loading.store()->getDefaultPreferences(settings);
    for (const Written& w : editorWrites()) {
        const QVariant value = loading.store()->getProperty(w.id);
        if (w.settings == InSettings::Integer)
            EXPECT_EQ(value.toInt(), w.value.toInt()) << w.id;
        else
            EXPECT_EQ(value.toString(), w.value.toString()) << w.id;
    }
}

} // namespace
