#include "genericeditor/prefs/PreferenceMapStream.h"
#include "genericeditor/tests/support/PrefsFixture.h"

#include <QFileInfo>
#include <QSettings>

namespace {

using host_test::PrefsHost;

struct DefaultCase {
    int id;
    QVariant plugIn;     // what a plug-in answers without a stored value
    QVariant standalone; // the same in the standalone host
};

const QString kNullGuid = QUuid().toString();

TEST(PreferencesStore, TheDefaultsOfEachHostType) {
    const QVariant none;
    const QVariant nullText{QString()};
    const std::vector<DefaultCase> cases{
        {0, 0, 0},
        {1, 1, 1},
        {4, 1, 1},
        {10, 1, 1},
        {14, 0, 0},
        {16, 1, 1},
        {21, 0, 0},
        {560, 1, 1},
        {561, 0, 0},
        {566, 1, 1},
        {538, 0, 0},
        {512, 0, 0},
        {519, 1, 1},
        {520, 1, 1},
        {521, 0, 0},
        {530, 0, 0},
        {531, 100, 100},
        {540, 1, 1},
        {541, 0, 0},
        {567, 5, 5},
        {568, 0, 0},
        {537, nullText, nullText},
        {542, nullText, nullText},
        {557, nullText, nullText},
        {558, none, none},
        {587, none, 0},
        {8, kNullGuid, none},
        {9, kNullGuid, none},
        {569, none, kNullGuid},
        {570, none, kNullGuid},
        {533, none, none},
        {583, none, none},
    };
    PrefsHost plugIn(VSTHostType::kHostTypeDAW);
    PrefsHost standalone(VSTHostType::kHostTypeStandalone);
    ASSERT_FALSE(plugIn.store()->standalone());
    ASSERT_TRUE(standalone.store()->standalone());
    for (const DefaultCase& c : cases) {
        EXPECT_EQ(plugIn.store()->getProperty(c.id), c.plugIn) << c.id;
        EXPECT_EQ(standalone.store()->getProperty(c.id), c.standalone) << c.id;
    }
    // The live ids have no default: they read the instrument's model.
    for (const int live : {5, 6, 7, 13})
        EXPECT_FALSE(plugIn.store()->getDefault(live).isValid()) << live;
}

TEST(PreferencesStore, DefaultsComeOnlyWithADeviceMemoryApi) {
    QApplication& application = testApplication();
    (void)application;
    CompIMPInitialise_vst_rack_qx* root = host_test::makeRoot();
    auto* store = static_cast<EditorIPrefsQuery*>(root->preferences());
    store->setDefaults();
    EXPECT_FALSE(store->getProperty(531).isValid());
    ASSERT_EQ(root->createMemAPI(), S_OK);
    store->setDefaults();
    EXPECT_EQ(store->getProperty(531), QVariant(100));
    root->Release();
}

TEST(PreferencesStore, PortModeTwoSelectsTheAlternativeOutput) {
    struct Ids {
        VSTHostType::HostType kind;
        int input, output, mode, alternative;
    };
    for (const Ids& ids : {Ids{VSTHostType::kHostTypeStandalone, 569, 570, 573, 583},
                           Ids{VSTHostType::kHostTypeDAW, 8, 9, 521, 533}}) {
        PrefsHost host(ids.kind);
        const QUuid in = QUuid::createUuid();
        const QUuid out = QUuid::createUuid();
        const QUuid alternative = QUuid::createUuid();
        host.store()->setProperty(ids.input, in.toString());
        host.store()->setProperty(ids.output, out.toString());
        host.store()->setProperty(ids.alternative, alternative.toString());
        EXPECT_EQ(host.store()->getGUID(true), out);
        host.store()->setProperty(ids.mode, 2);
        EXPECT_EQ(host.store()->getGUID(true), alternative) << ids.alternative;
        EXPECT_EQ(host.store()->getGUID(false), in);
        host.store()->setProperty(ids.alternative, QStringLiteral("not an identity"));
        EXPECT_TRUE(host.store()->getGUID(true).isNull());
    }
}

// The live ids are the model's values at element 140, parameter 0: the store answers and
// passes on what the memory API does there and keeps nothing itself.
TEST(PreferencesStore, LiveIdsGoToTheInstrumentModelAndNotToTheStore) {
    PrefsHost host;
    const struct {
        int id;
        short channel;
    } live[] = {{5, 11}, {6, 9}, {7, 10}, {13, 12}};
    // The instrument's vocabulary has nothing at parameter 0 of element 140 (the 16-bit block of
    // voice element 5, whose one parameter is 1, the wave number): the memory API refuses the
    // write and reads 0, and the neighbouring wave number of the part is not touched.
    auto* device = host.device();
    const int waveNumber = device->MAPI_getIndParam(140, 1, 12, false, nullptr);
    ASSERT_NE(waveNumber, 4);
    EXPECT_EQ(host.store()->setProperty(13, 4), E_FAIL);
    EXPECT_EQ(host.store()->getProperty(13), QVariant(0));
    EXPECT_EQ(device->MAPI_getIndParam(140, 1, 12, false, nullptr), waveNumber);
    for (const auto& entry : live) {
        const HRESULT direct = host.device()->MAPI_setIndParam(
            140, 0, entry.channel, 4, host.device()->MAPI_dirtyAllFlags(nullptr),
            IMemAPI::kPostNotify);
        EXPECT_EQ(host.store()->setProperty(entry.id, 4), direct) << entry.id;
        EXPECT_EQ(host.store()->getProperty(entry.id),
                  QVariant(host.device()->MAPI_getIndParam(140, 0, entry.channel, false, nullptr)))
            << entry.id;
        EXPECT_FALSE(host.store()->propertyValueAvailable(entry.id, nullptr)) << entry.id;
    }
    // Without a memory API they are stored like any other id.
    QApplication& application = testApplication();
    (void)application;
    CompIMPInitialise_vst_rack_qx* root = host_test::makeRoot();
    root->preferences()->setProperty(13, 4);
    EXPECT_EQ(root->preferences()->getProperty(13), QVariant(4));
    root->Release();
}

TEST(PreferencesStore, SettingsAreWrittenToTheConfigFolderAndReadBack) {
    PrefsHost host;
    host.store()->setProperty(531, 77);
    host.store()->setProperty(537, QStringLiteral("Studio A"));
    host.store()->setProperty(8, QStringLiteral("{6f1c1f1e-8d0c-4f5e-9f3e-1a2b3c4d5e6f}"));
    {
        QSettings settings(QStringLiteral("Orvane"), QStringLiteral("KoralRackQxEditor"));
        ASSERT_TRUE(settings.fileName().startsWith(host.config.path()))
            << settings.fileName().toStdString();
        host.store()->setDefaultPreferences(settings);
        settings.sync();
        EXPECT_TRUE(QFileInfo::exists(settings.fileName()));
        EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum531")).toInt(), 77);
        EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum537")).toString(),
                  QStringLiteral("Studio A"));
    }
    PrefsHost second;
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("KoralRackQxEditor"));
    second.store()->getDefaultPreferences(settings);
    EXPECT_EQ(second.store()->getProperty(531), QVariant(77));
    EXPECT_EQ(second.store()->getProperty(537), QVariant(QStringLiteral("Studio A")));
    EXPECT_EQ(second.store()->getGUID(false),
              QUuid::fromString(QStringLiteral("{6f1c1f1e-8d0c-4f5e-9f3e-1a2b3c4d5e6f}")));
    // An id the settings do not hold keeps its value.
    EXPECT_EQ(second.store()->getProperty(567), QVariant(5));
}

const int kKeptOut[] = {517, 518, 519, 520, 530, 531, 537, 540, 541, 567};

TEST(PreferencesStore, ADocumentLeavesOutTheSessionIdsAndLoadingKeepsThem) {
    PrefsHost saving;
    for (const int id : kKeptOut)
        saving.store()->setProperty(id, 40);
    saving.store()->setProperty(14, 3);
    saving.store()->setProperty(542, QStringLiteral("Out 1"));
    const QByteArray document = saving.streamed();

    QMap<int, QVariant> stored;
    QDataStream raw(document);
    raw.setVersion(QDataStream::Qt_4_0);
    ASSERT_TRUE(readPreferenceMap(raw, stored));
    for (const int id : kKeptOut)
        EXPECT_FALSE(stored.contains(id)) << id;
    EXPECT_EQ(stored.value(14), QVariant(3));

    PrefsHost loading;
    loading.store()->setProperty(517, 9);
    loading.store()->setProperty(14, 1);
    ASSERT_EQ(loading.readBack(document), 0);
    EXPECT_EQ(loading.store()->getProperty(517), QVariant(9));
    EXPECT_EQ(loading.store()->getProperty(14), QVariant(3));
    EXPECT_EQ(loading.store()->getProperty(542), QVariant(QStringLiteral("Out 1")));
    // Kept-out ids that had no value here still answer their defaults.
    EXPECT_EQ(loading.store()->getProperty(531), QVariant(100));
    EXPECT_FALSE(loading.store()->propertyValueAvailable(531, nullptr));
}

QByteArray mapBytes(const std::function<void(QDataStream&)>& write) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    write(out);
    return bytes;
}

TEST(PreferencesStore, ADamagedMapLeavesThePreferencesAsTheyWere) {
    PrefsHost host;
    host.store()->setProperty(14, 2);
    const QByteArray whole = host.streamed();
    // A value of a kind the reader does not take at all (nested lists are read and dropped).
    const QByteArray foreignKind =
        mapBytes([](QDataStream& out) { out << quint32(1) << qint32(14) << QVariant(QUuid()); });
    const QByteArray tooMany =
        mapBytes([](QDataStream& out) { out << quint32(3) << qint32(14) << QVariant(1); });
    for (const QByteArray& damaged :
         {QByteArray(), whole.left(whole.size() - 1), foreignKind, tooMany}) {
        EXPECT_EQ(host.readBack(damaged), static_cast<int>(E_FAIL));
        EXPECT_EQ(host.store()->getProperty(14), QVariant(2));
    }
}

TEST(PreferencesStore, UnknownIdsAndKindsOfValueTheEditorDoesNotStoreAreDropped) {
    PrefsHost host;
    const QByteArray document = mapBytes([](QDataStream& out) {
        out << quint32(6) << qint32(99999) << QVariant(1) << qint32(-4) << QVariant(1) << qint32(15)
            << QVariant(2.5) << qint32(16) << QVariant(QByteArray("x")) << qint32(17) << QVariant(1)
            << qint32(543) << QVariant(QStringLiteral("Out 2"));
    });
    ASSERT_EQ(host.readBack(document), 0);
    EXPECT_FALSE(host.store()->propertyValueAvailable(99999, nullptr));
    EXPECT_FALSE(host.store()->propertyValueAvailable(-4, nullptr));
    EXPECT_EQ(host.store()->getProperty(15), QVariant(1)); // the default, not 2.5
    EXPECT_EQ(host.store()->getProperty(16), QVariant(1));
    EXPECT_EQ(host.store()->getProperty(17), QVariant(1));
    EXPECT_EQ(host.store()->getProperty(543), QVariant(QStringLiteral("Out 2")));
}

TEST(PreferencesStore, TheTwoClientsKeepTheirOwnValues) {
    PrefsHost host;
    host.store()->setProperty(14, 2);
    host.store()->setClient(true);
    EXPECT_EQ(host.store()->getProperty(14), QVariant(0));
    host.store()->setProperty(14, 7);
    host.store()->setClient(false);
    EXPECT_EQ(host.store()->getProperty(14), QVariant(2));
}

} // namespace
