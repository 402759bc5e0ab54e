#include "utilities/documents/TDocuSaveLoad.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/documents/RefusedDocument.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

// A document as the memory API's Qt objects implement one: a text behind a marker, the hooks
// recorded, and later saves going to the saved file without a dialog.
class TestDocument : public QObject, public NS_Utilities_vst_rack_qx::TDocuSaveLoad {
    Q_OBJECT
    Q_INTERFACES(NS_Utilities_vst_rack_qx::TDocuSaveLoad)
public:
    static constexpr quint32 Marker = 0x48354520;
    static constexpr char Module[] = "KORAL-RACK QX Editor";

    explicit TestDocument(bool withKind = true) {
        if (withKind)
            DSL_registerExtension(QStringLiteral(".H5E"),
                                  QStringLiteral("KORAL-RACK QX Editor Files"));
    }

    QString DSL_moduleName() const override { return QLatin1String(Module); }
    HRESULT DSL_newSession() override {
        text.clear();
        return S_OK;
    }
    HRESULT DSL_saveViaStream(QDataStream& stream, int kind) override {
        savedKinds.append(kind);
        stream << Marker << text;
        return saveResult;
    }
    HRESULT DSL_loadViaStream(QDataStream& stream, int kind) override {
        loadedKinds.append(kind);
        quint32 marker = 0;
        stream >> marker >> text;
        return loadResult;
    }
    HRESULT DSL_loadTest(QDataStream& stream, int) override {
        quint32 marker = 0;
        stream >> marker;
        return marker == Marker ? S_OK : E_FAIL;
    }
    void DSL_eraseCurrentDocument(int) override {
        ++erased;
        m_documentDirty = false;
        m_documentSaved = false;
        m_namedFile = false;
        m_documentPath.clear();
    }
    void DSL_updateDocumentStatus(QString& path) override {
        statusPaths.append(path);
        m_documentPath = path;
        m_documentDirty = false;
        m_documentSaved = true;
    }
    const char* DSL_hostAppName() const override { return Module; }

    void setDirty(bool dirty) { m_documentDirty = dirty; }
    void forgetPath() { m_documentPath.clear(); }

    QString text;
    HRESULT saveResult = S_OK;
    HRESULT loadResult = S_OK;
    QList<int> savedKinds;
    QList<int> loadedKinds;
    QStringList statusPaths;
    int erased = 0;
};

namespace {

const QString SaveCaption = QStringLiteral("Choose a filename to save under");
const QString OpenCaption = QStringLiteral("Choose a document to load");
const QString EditorFilter = QStringLiteral("KORAL-RACK QX Editor Files (*.H5E)");
const QString VoiceFilter = QStringLiteral("Voice Files (*.H5V)");

class DocuSaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(folder.isValid());
        document.DSL_setWorkingDirectry(folder.filePath(QStringLiteral("any")));
    }
    void TearDown() override {
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
        EXPECT_TRUE(driver.allStepsTaken());
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QByteArray contents(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A document file as TestDocument writes one.
    void writeDocument(const QString& name, const QString& text) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << TestDocument::Marker << text;
        write(name, bytes);
    }
    // The text of a document file that TestDocument wrote.
    QString documentText(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QDataStream stream(&file);
        quint32 marker = 0;
        QString text;
        stream >> marker >> text;
        return marker == TestDocument::Marker ? text : QString();
    }
    // A step that records the name the save dialog proposes, then goes on with the next one.
    static ModalDialogDriver::Step proposed(QString& name, ModalDialogDriver::Step next) {
        return [&name, next](QWidget* window) {
            name = static_cast<QFileDialog*>(window)->selectedFiles().value(0);
            next(window);
        };
    }

    QTemporaryDir folder;
    TestDocument document;
    ModalDialogDriver driver;
};

TEST_F(DocuSaveLoadTest, SavedDocumentLoadsBackAndNamesItself) {
    document.text = QStringLiteral("Voice 1");
    document.setDirty(true);
    QString proposedName;
    driver.then(proposed(proposedName, ModalDialogDriver::choose(path(QStringLiteral("song")))));

    EXPECT_EQ(document.DSL_save(nullptr, 0), S_OK);
    EXPECT_EQ(proposedName, path(QStringLiteral("Untitled 1")));
    const QString saved = path(QStringLiteral("song.H5E"));
    EXPECT_EQ(document.statusPaths, QStringList{saved});
    EXPECT_TRUE(document.DSL_documentSaved());
    EXPECT_FALSE(document.DSL_documentDirty());
    EXPECT_EQ(document.DSL_getWorkingDirectry(), folder.path() + QLatin1Char('/'));

    TestDocument reader;
    reader.DSL_setWorkingDirectry(saved);
    driver.then(ModalDialogDriver::choose(saved));
    EXPECT_EQ(reader.DSL_load(nullptr, 0), S_OK);
    EXPECT_EQ(reader.text, QStringLiteral("Voice 1"));
    EXPECT_EQ(reader.loadedKinds, QList<int>{0});
    EXPECT_EQ(reader.erased, 1);
    EXPECT_EQ(reader.statusPaths, QStringList{saved});
    EXPECT_EQ(driver.shown, (QStringList{SaveCaption, OpenCaption}));
}

TEST_F(DocuSaveLoadTest, UntitledNamesCountUpUntilTheStateIsCleared) {
    QStringList names(3);
    for (QString& name : names)
        driver.then(proposed(name, ModalDialogDriver::cancel()));

    EXPECT_EQ(document.DSL_save(nullptr, 0), E_ABORT);
    EXPECT_EQ(document.DSL_documentName(), QStringLiteral("Untitled 1"));
    document.forgetPath();
    EXPECT_EQ(document.DSL_saveAs(nullptr, 0), E_ABORT);
    document.DSL_clearDocuSaveLoadState();
    document.DSL_setWorkingDirectry(path(QStringLiteral("any")));
    EXPECT_EQ(document.DSL_save(nullptr, 0), E_ABORT);

    EXPECT_EQ(names,
              (QStringList{path(QStringLiteral("Untitled 1")), path(QStringLiteral("Untitled 2")),
                           path(QStringLiteral("Untitled 1"))}));
}

TEST_F(DocuSaveLoadTest, ExtensionsFollowTheSelectedFilter) {
    document.DSL_registerExtension(QStringLiteral(".H5V"), QStringLiteral("Voice Files"));
    struct Case {
        QString name;
        QString filter;
        QString expected;
        int kind;
    };
    const Case cases[] = {
        {"song", QString(), "song.H5E", 0},
        {"song.txt", QString(), "song.H5E", 0},
        {"/x/a.b/song", QString(), "/x/a.b/song.H5E", 0},
        {"song", VoiceFilter, "song.H5V", 1},
        {"song.H5E", "voice files (*.h5v)", "song.H5V", 1},
        {"song", "All files (*)", "song.H5E", 0},
    };
    for (const Case& c : cases) {
        QString name = c.name;
        EXPECT_EQ(document.DSL_appendExt(name, c.filter), c.kind) << c.name.toStdString();
        EXPECT_EQ(name, c.expected);
    }
    EXPECT_EQ(document.DSL_prompt(), EditorFilter + QStringLiteral(";;") + VoiceFilter);
    EXPECT_EQ(document.DSL_defaultExt(), QStringLiteral(".H5E"));
    document.DSL_replaceExtension(2, QStringLiteral(".X"));
    document.DSL_replaceExtension(1, QStringLiteral(".H5W"));
    EXPECT_EQ(document.DSL_prompt(), EditorFilter + QStringLiteral(";;Voice Files (*.H5W)"));

    EXPECT_EQ(document.DSL_getFilenameByteSize(QString()), 0);
    EXPECT_EQ(document.DSL_getFilenameByteSize(QStringLiteral("Mix\u00e9")), 5);
}

TEST_F(DocuSaveLoadTest, WithoutAKindNothingIsSavedOrLoaded) {
    TestDocument bare(false);
    QString name = QStringLiteral("song.txt");
    EXPECT_EQ(bare.DSL_appendExt(name, QString()), -1);
    EXPECT_EQ(name, QStringLiteral("song.txt"));
    EXPECT_TRUE(bare.DSL_defaultExt().isEmpty());
    EXPECT_TRUE(bare.DSL_prompt().isEmpty());
    bare.setDirty(true);
    EXPECT_EQ(bare.DSL_save(nullptr, 0), E_FAIL);
    EXPECT_EQ(bare.DSL_load(nullptr, 0), E_FAIL);
    EXPECT_TRUE(bare.DSL_documentDirty());
}

TEST_F(DocuSaveLoadTest, AnsweringNoToOverwriteAsksForAnotherName) {
    write(QStringLiteral("song.H5E"), "old");
    document.text = QStringLiteral("new");
    driver.then(ModalDialogDriver::choose(path(QStringLiteral("song"))))
        .then(ModalDialogDriver::press(QMessageBox::No))
        .then(ModalDialogDriver::choose(path(QStringLiteral("other"))));

    EXPECT_EQ(document.DSL_save(nullptr, 0), S_OK);
    EXPECT_EQ(contents(QStringLiteral("song.H5E")), QByteArray("old"));
    EXPECT_EQ(document.statusPaths, QStringList{path(QStringLiteral("other.H5E"))});
    EXPECT_EQ(driver.shown[1], QStringLiteral("A file called %1 already exists.\r\n"
                                              "Do you want to overwrite it?")
                                   .arg(path(QStringLiteral("song.H5E"))));
}

TEST_F(DocuSaveLoadTest, SaveGoesToTheSavedFileAndSaveAsAlwaysAsks) {
    write(QStringLiteral("song.H5E"), "old");
    document.text = QStringLiteral("first");
    driver.then(ModalDialogDriver::choose(path(QStringLiteral("song.H5E"))))
        .then(ModalDialogDriver::press(QMessageBox::Yes));
    EXPECT_EQ(document.DSL_save(nullptr, 0), S_OK);
    EXPECT_EQ(documentText(QStringLiteral("song.H5E")), QStringLiteral("first"));

    document.text = QStringLiteral("again");
    document.setDirty(true);
    EXPECT_EQ(document.DSL_save(nullptr, 0), S_OK); // no dialog, no question
    EXPECT_FALSE(document.DSL_documentDirty());
    EXPECT_EQ(documentText(QStringLiteral("song.H5E")), QStringLiteral("again"));

    driver.then(ModalDialogDriver::cancel());
    EXPECT_EQ(document.DSL_saveAs(nullptr, 0), E_ABORT);
    EXPECT_TRUE(document.DSL_documentSaved()); // a cancelled Save As keeps the name
    EXPECT_EQ(document.savedKinds, (QList<int>{0, 0}));
}

TEST_F(DocuSaveLoadTest, AFailedSaveKeepsTheFileThatWasThere) {
    writeDocument(QStringLiteral("song.H5E"), QStringLiteral("kept"));
    const QByteArray before = contents(QStringLiteral("song.H5E"));
    document.text = QStringLiteral("lost");
    document.saveResult = E_INVALIDARG;
    const QString saved = path(QStringLiteral("song.H5E"));
    driver.then(ModalDialogDriver::choose(saved))
        .then(ModalDialogDriver::press(QMessageBox::Yes))
        .then(ModalDialogDriver::press(QMessageBox::Ok));

    EXPECT_EQ(document.DSL_save(nullptr, 0), E_INVALIDARG);
    EXPECT_EQ(contents(QStringLiteral("song.H5E")), before);
    EXPECT_EQ(driver.shown.value(2), QStringLiteral("'%1' save operation failed.\n").arg(saved));
    EXPECT_TRUE(document.DSL_documentDirty());
    EXPECT_FALSE(document.DSL_documentSaved());
    EXPECT_TRUE(document.statusPaths.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("song.H5E")});
}

TEST_F(DocuSaveLoadTest, AFileThatCannotBeWrittenIsReported) {
    QString gone = path(QStringLiteral("gone/song.H5E"));
    document.DSL_updateDocumentStatus(gone);
    driver.then(ModalDialogDriver::press(QMessageBox::Ok));
    EXPECT_EQ(document.DSL_save(nullptr, 0), E_FAIL);
    EXPECT_TRUE(driver.shown.value(0).startsWith(
        QStringLiteral("Could not open '%1' for writing:\r\n").arg(gone)));
}

TEST_F(DocuSaveLoadTest, DiscardAsksOnlyForAChangedDocument) {
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), S_OK);

    document.setDirty(true);
    driver.then(ModalDialogDriver::key(Qt::Key_Escape));
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), E_ABORT);
    EXPECT_TRUE(document.DSL_documentDirty());
    EXPECT_EQ(driver.shown.value(0), QStringLiteral("Save changes to Untitled 1?"));

    driver.then(ModalDialogDriver::press(QMessageBox::No));
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), S_OK);
    EXPECT_FALSE(document.DSL_documentDirty());

    document.setDirty(true);
    driver.then(ModalDialogDriver::press(QMessageBox::Yes))
        .then(ModalDialogDriver::choose(path(QStringLiteral("kept"))));
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), S_OK);
    EXPECT_EQ(document.statusPaths, QStringList{path(QStringLiteral("kept.H5E"))});
}

TEST_F(DocuSaveLoadTest, ACancelledOpenKeepsChangesOnlyOfAnUnsavedDocument) {
    for (const bool hasFile : {false, true}) {
        TestDocument changed;
        if (hasFile) {
            QString file = path(QStringLiteral("song.H5E"));
            changed.DSL_updateDocumentStatus(file);
        }
        changed.setDirty(true);
        driver.then(ModalDialogDriver::press(QMessageBox::No)).then(ModalDialogDriver::cancel());
        EXPECT_EQ(changed.DSL_load(nullptr, 0), E_ABORT);
        EXPECT_EQ(changed.DSL_documentDirty(), !hasFile) << "saved file: " << hasFile;
        EXPECT_EQ(changed.erased, 0);
    }
}

TEST_F(DocuSaveLoadTest, TheKindFollowsTheSelectedFilterNotTheFile) {
    document.DSL_registerExtension(QStringLiteral(".H5V"), QStringLiteral("Voice Files"));
    writeDocument(QStringLiteral("piano.H5E"), QStringLiteral("Editor piano"));
    writeDocument(QStringLiteral("piano.H5V"), QStringLiteral("Voice piano"));
    driver.then(ModalDialogDriver::choose(path(QStringLiteral("piano.H5E")), VoiceFilter));

    EXPECT_EQ(document.DSL_load(nullptr, 0), S_OK);
    EXPECT_EQ(document.loadedKinds, QList<int>{1});
    EXPECT_EQ(document.text, QStringLiteral("Voice piano"));
    // Only the primary kind names the document.
    EXPECT_TRUE(document.statusPaths.isEmpty());
}

TEST_F(DocuSaveLoadTest, RefusedUnreadableAndFailedLoadsAreReported) {
    write(QStringLiteral("foreign.H5E"), "not ours at all");
    write(QStringLiteral("plain"), "no extension");
    writeDocument(QStringLiteral("broken.H5E"), QStringLiteral("half"));
    document.setDirty(false);

    driver.then(ModalDialogDriver::choose(path(QStringLiteral("foreign.H5E"))))
        .then(ModalDialogDriver::press(QMessageBox::Ok));
    // Refused and reported once, naming the file: the caller reports nothing more.
    EXPECT_EQ(document.DSL_load(nullptr, 0), kResultRefusedAndReported);
    EXPECT_EQ(driver.shown.value(1),
              QStringLiteral("Different Kinds of Data!\n\n\"foreign.H5E\" is damaged, or is not a "
                             "file this editor can read."));
    EXPECT_EQ(document.erased, 0);
    EXPECT_FALSE(document.DSL_documentDirty());

    // The chosen file gets the kind's extension, and that file is not there.
    driver.then(ModalDialogDriver::choose(path(QStringLiteral("plain"))))
        .then(ModalDialogDriver::press(QMessageBox::Ok));
    EXPECT_EQ(document.DSL_load(nullptr, 0), E_FAIL);
    EXPECT_TRUE(
        driver.shown.value(3).startsWith(QStringLiteral("Could not open '%1' for reading:\n")
                                             .arg(path(QStringLiteral("plain.H5E")))));

    document.loadResult = E_INVALIDARG;
    driver.then(ModalDialogDriver::choose(path(QStringLiteral("broken.H5E"))));
    EXPECT_EQ(document.DSL_load(nullptr, 0), E_INVALIDARG);
    EXPECT_TRUE(document.DSL_documentDirty());
    EXPECT_FALSE(document.DSL_documentSaved());
    EXPECT_TRUE(document.statusPaths.isEmpty());
}

TEST_F(DocuSaveLoadTest, AParentDestroyedDuringTheFlowIsNoLongerUsed) {
    write(QStringLiteral("song.H5E"), "old");
    auto* parent = new QWidget;
    driver
        .then([&](QWidget* window) {
            delete parent;
            ModalDialogDriver::choose(path(QStringLiteral("song")))(window);
        })
        .then([&](QWidget* window) {
            EXPECT_EQ(window->parentWidget(), nullptr);
            ModalDialogDriver::press(QMessageBox::Yes)(window);
        });
    EXPECT_EQ(document.DSL_save(parent, 0), S_OK);
}

TEST_F(DocuSaveLoadTest, WorkingFolderFallsBackToDocumentsThenHome) {
    QTemporaryDir config;
    const QString documents = config.filePath(QStringLiteral("Documents"));
    {
        QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    }
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    document.DSL_setWorkingDirectry(QStringLiteral("relative/song.H5E"));
    EXPECT_EQ(document.DSL_getWorkingDirectry(), QDir::homePath() + QLatin1Char('/'));
    ASSERT_TRUE(QDir().mkpath(documents));
    document.DSL_setWorkingDirectry(path(QStringLiteral("missing/song.H5E")));
    EXPECT_EQ(document.DSL_getWorkingDirectry(), documents + QLatin1Char('/'));
    document.DSL_setWorkingDirectry(path(QStringLiteral("song.H5E")));
    EXPECT_EQ(document.DSL_getWorkingDirectry(), folder.path() + QLatin1Char('/'));

    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
}

TEST_F(DocuSaveLoadTest, HeaderChecksReadTheKindAndTheVersionsIntegralPart) {
    const QVariant header(QStringLiteral("a;1.5;b;X"));
    EXPECT_TRUE(document.DSL_checkFileFormat(QStringLiteral("X"), header));
    EXPECT_FALSE(document.DSL_checkFileFormat(QStringLiteral("x"), header));
    for (const float version : {1.0f, 1.9f})
        EXPECT_TRUE(document.DSL_checkFileFormat(version, header)) << version;
    EXPECT_FALSE(document.DSL_checkFileFormat(2.0f, header));
    EXPECT_TRUE(document.DSL_checkFileFormat(QStringLiteral("X"), QVariant("a;;1.5;;b;X;")));
    for (const QString& text : {QString(), QStringLiteral("a;1.5;b"), QStringLiteral("a;v1;b;X")}) {
        EXPECT_FALSE(document.DSL_checkFileFormat(1.0f, QVariant(text))) << text.toStdString();
        if (text.count(QLatin1Char(';')) < 3)
            EXPECT_FALSE(document.DSL_checkFileFormat(QStringLiteral("X"), QVariant(text)));
    }
    EXPECT_EQ(qobject_cast<TDocuSaveLoad*>(static_cast<QObject*>(&document)),
              static_cast<TDocuSaveLoad*>(&document));
}

} // namespace

#include "TDocuSaveLoadTest.moc"
