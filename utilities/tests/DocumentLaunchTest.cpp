/*
 * Runs the document launch functions with Qt's handling of file URLs redirected to a recorder, so
 * that no desktop program starts and the paths handed over can be compared. Each test has its own
 * temporary folder, which KORAL_RACK_QX_ROOT names as the installation, and creates its documents
 * there first. Failures show either as a status or as a modal warning, whose text is read while
 * the box is open.
 */
#include "utilities/DocumentLaunch.h"
#include "platform/files/FSRef.h"
#include "testsupport/QtTestApplication.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace NS_Utilities_vst_rack_qx;

// Takes the place of the desktop's document launcher: Qt hands it every file URL it is asked
// to open.
class OpenedDocuments : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by its name in the meta-object, so renaming open() would break this
    // without a compile error. The registration is global for the scheme, hence the destructor
    // removes it before the object goes.
    OpenedDocuments() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedDocuments() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList paths;

public slots:
    void open(const QUrl& url) { paths.append(url.toLocalFile()); }
};

namespace {

class DocumentLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(root.isValid());
        setenv("KORAL_RACK_QX_ROOT", root.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        // The variable and the default locale belong to the whole process and would otherwise
        // reach later tests.
        unsetenv("KORAL_RACK_QX_ROOT");
        QLocale::setDefault(QLocale::c());
    }
    QString make(const QString& relative) {
        const QString path = QDir(root.path()).absoluteFilePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    // The text of the warning that the call shows, closed as soon as it is up.
    template <typename Call> QString warningShownBy(Call call) {
        QString text;
        // The timer has to be queued before the call, because the call blocks in the box's own
        // event loop and that loop is what fires it. With no box up, the text stays empty.
        QTimer::singleShot(0, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->close();
            }
        });
        call();
        return text;
    }

    QTemporaryDir root;
    OpenedDocuments opened;
};

TEST_F(DocumentLaunchTest, FinderLaunchOpensEachFileUntilOneIsMissing) {
    FSRef refs[] = {
        {make("one.txt")}, {make("two.txt")}, {root.filePath("missing")}, {make("three.txt")}};
    struct Case {
        int count;
        FSRef* references;
        int status;
        int opened;
    };
    // With four references the third is missing: one.txt and two.txt are opened, the walk stops,
    // and three.txt is never reached. A count of 0 is an error, while -1 opens nothing and reports
    // none.
    for (const Case c :
         {Case{0, refs, LaunchResult_ParameterError, 0},
          Case{2, nullptr, LaunchResult_ParameterError, 0}, Case{-1, refs, LaunchResult_NoError, 0},
          Case{2, refs, LaunchResult_NoError, 2}, Case{4, refs, LaunchResult_FileNotFound, 2}}) {
        SCOPED_TRACE(c.count);
        opened.paths.clear();
        EXPECT_EQ(FinderLaunch(c.count, c.references), c.status);
        EXPECT_EQ(opened.paths, QStringList({refs[0].path, refs[1].path}).mid(0, c.opened));
    }
}

TEST_F(DocumentLaunchTest, HelpInTheUserLanguageFallsBackToEnglish) {
    const QString english = make("help/English/guide.pdf");
    const QString german = make("help/German/guide.pdf");

    // No help/Japanese folder exists, so this call ends at the English guide; the German one below
    // finds its own.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    ShowHelpDocumentation(QStringLiteral("Help"), nullptr, QStringLiteral("guide.pdf"), nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ShowHelpDocumentation(QStringLiteral("Help"), nullptr, QStringLiteral("guide.pdf"), nullptr);

    EXPECT_EQ(opened.paths, (QStringList{english, german}));
}

TEST_F(DocumentLaunchTest, AMissingHelpDocumentIsReportedWithAnEmptyPath) {
    const QString text = warningShownBy([] {
        ShowHelpDocumentation(QStringLiteral("Help"), nullptr, QStringLiteral("none.pdf"), nullptr);
    });
    EXPECT_EQ(text, QStringLiteral("Failed to load \"\" help document.\r\n"
                                   "Please try re-installing the package."));
    EXPECT_TRUE(opened.paths.isEmpty());
}

TEST_F(DocumentLaunchTest, LaunchHelpSystemOpensOnlyExistingDocuments) {
    const QString path = make("help file.pdf"); // a space in the path is fine
    EXPECT_TRUE(LaunchHelpSystem(path, nullptr));
    EXPECT_FALSE(LaunchHelpSystem(root.filePath("absent.pdf"), nullptr));
    // The absent document must not have reached the handler, so one path remains.
    EXPECT_EQ(opened.paths, QStringList{path});
}

} // namespace

#include "DocumentLaunchTest.moc"
