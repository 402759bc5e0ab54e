#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace host_test;

TEST(AddOnLoading, LoadsInNameOrderWithoutCaseWithSubFoldersInPlace) {
    InstallRoot root;
    root.addOn(QStringLiteral("t.so"));
    root.addOn(QStringLiteral("Sub/B.SO"));
    root.addOn(QStringLiteral("a.so"));
    root.addOn(QStringLiteral("libvst_rack_qx_mainEditor_addon.so.1"));
    root.addOn(QStringLiteral("D.So.2.0"));
    root.file(QStringLiteral("notes.txt"), "not a library");
    root.file(QStringLiteral("broken.so"), "not a library either");
    root.addOn(QStringLiteral("e.so.txt"));
    root.addOn(QStringLiteral("nofactory.so"), "no_factory");
    root.addOn(QStringLiteral("nullfactory.so"), "null_factory");
    CompIMPInitialise_vst_rack_qx* host = makeRoot();
    EXPECT_EQ(
        loadedNames(*host),
        (QStringList{"a.so", "D.So.2.0", "libvst_rack_qx_mainEditor_addon.so.1", "B.SO", "t.so"}));
    // Every add-on's folder is the one that holds its file.
    EXPECT_EQ(host->modules()->at(3)->folder.path(), root.plugins() + QStringLiteral("/Sub"));
    host->Release();
}

TEST(AddOnLoading, ANameEndsInSoOrInSoAndAVersion) {
    struct Case {
        const char* name;
        bool library;
    } cases[] = {{"a.so", true},     {"A.SO", true},       {"x.so.1", true}, {"x.So.12.3", true},
                 {"x.so.", false},   {"x.so.a", false},    {"x.sox", false}, {"so", false},
                 {"x.dylib", false}, {"x.so.1.txt", false}};
    for (const Case& c : cases)
        EXPECT_EQ(AddOnLoader::isLibraryName(QLatin1String(c.name)), c.library) << c.name;
}

TEST(AddOnLoading, LinksWritableEntriesAndARelativeRootLoadNothing) {
    InstallRoot root;
    const QString good = root.addOn(QStringLiteral("good.so"));
    QFile::link(good, root.plugins() + QStringLiteral("/link.so"));
    const QString open = root.addOn(QStringLiteral("open.so"));
    ::chmod(QFile::encodeName(open).constData(), 0666);
    const QString groupFolder = QFileInfo(root.addOn(QStringLiteral("shared/g.so"))).path();
    ::chmod(QFile::encodeName(groupFolder).constData(), 0775);
    QDir().mkpath(root.plugins() + QStringLiteral("/links"));
    QFile::link(root.plugins() + QStringLiteral("/shared"),
                root.plugins() + QStringLiteral("/links/to"));

    CompIMPInitialise_vst_rack_qx* host = makeRoot();
    EXPECT_EQ(loadedNames(*host), QStringList{"good.so"});
    host->Release();

    EXPECT_FALSE(AddOnLoader::isTrusted(root.plugins(), open));
    EXPECT_FALSE(AddOnLoader::isTrusted(root.plugins(), groupFolder + QStringLiteral("/g.so")));
    EXPECT_FALSE(
        AddOnLoader::isTrusted(root.plugins(), root.plugins() + QStringLiteral("/link.so")));
    EXPECT_TRUE(AddOnLoader::isTrusted(root.plugins(), good));

    qputenv("KORAL_RACK_QX_ROOT", "relative/root");
    EXPECT_TRUE(AddOnLoader::addOnFolder().isEmpty());
    host = makeRoot();
    EXPECT_TRUE(host->modules()->isEmpty());
    host->Release();
}

TEST(AddOnLoading, AFileOfAnotherOwnerIsRefused) {
    InstallRoot root;
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing a file's owner needs root";
    const QString foreign = root.addOn(QStringLiteral("foreign.so"));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    EXPECT_FALSE(AddOnLoader::isTrusted(root.plugins(), foreign));
}

TEST(AddOnLoading, EachAddOnIsInitialisedOnceAndEveryRecordGivenBack) {
    testApplication();
    InstallRoot root;
    root.addOn(QStringLiteral("a.so"));
    root.addOn(QStringLiteral("b.so"));
    CompIMPInitialise_vst_rack_qx* host = makeRoot();
    ASSERT_EQ(host->createMemAPI(), S_OK);
    ASSERT_NE(host->memapi(), nullptr);
    for (const TAddOnDescriptor* d : *host->modules()) {
        TestEditorSpec with;
        with.guid = QUuid::createUuid();
        with.menuPath = QStringLiteral("&File[/]Item");
        TestEditorSpec without;
        without.guid = with.guid;
        control(d)->setEditors({with, without});
    }
    host->createUIElements(host->userInterfaceServer());
    host->initializeAddOnModules(host->userInterfaceServer());
    host->createUIElements(host->userInterfaceServer());
    for (const TAddOnDescriptor* d : *host->modules()) {
        TestAddOnControl* c = control(d);
        EXPECT_EQ(c->initializeCalls(), 1);
        EXPECT_EQ(c->initializedApi(), host->memapi());
        EXPECT_EQ(c->initializedServices(),
                  static_cast<IClientServices*>(host->userInterfaceServer()));
        EXPECT_EQ(c->recordsGiven(), 4);
        EXPECT_EQ(c->recordsOutstanding(), 0);
    }
    host->Release();
}

} // namespace
