#include "utilities/documents/TDocuSaveLoad.h"

#include "utilities/dialogs/AutoAdjustMessageBox.h"
#include "utilities/dialogs/NestedLoop.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/documents/RefusedDocument.h"
#include "utilities/widgets/WidgetFunctions.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace NS_Utilities_vst_rack_qx {

namespace {

// Questions share one button width; their height is the button's own.
constexpr int QuestionButtonWidth = 100;
// The longest folder path the Documents folder may have to be used.
constexpr int MaximumFolderPathBytes = 1024;

using GuardedWidget = QPointer<QWidget>;

void activate(const GuardedWidget& parent) {
    if (parent)
        parent->activateWindow();
}

// A question of the document's own: *ended when its editor went while it was asked (the answer is
// then the escape's).
int ask(const QObject* document, const GuardedWidget& parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton escape, bool* ended) {
    AutoAdjustMessageBox box(QMessageBox::Question, title, text, QuestionButtonWidth, 0, buttons,
                             QMessageBox::Yes, escape, parent.data(),
                             Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    return execMessageBox(box, document, ended);
}

QString fileErrorText(const QFileDevice& file) {
    return QCoreApplication::translate("QFile", file.errorString().toUtf8().constData());
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir() ||
        documents.toUtf8().size() >= MaximumFolderPathBytes)
        return QDir::homePath();
    return documents;
}

QStringList headerFields(const QVariant& header) {
    return header.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

constexpr int HeaderFieldCount = 4;
constexpr int HeaderVersionField = 1;
constexpr int HeaderKindField = 3;

} // namespace

TDocuSaveLoad::~TDocuSaveLoad() = default;

QWidget* TDocuSaveLoad::parentFor(QWidget* parent) {
    return parent ? parent : dynamic_cast<QWidget*>(this);
}

const QObject* TDocuSaveLoad::loopContext() const {
    return dynamic_cast<const QObject*>(this);
}

void TDocuSaveLoad::tell(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
    showMessageBox(icon, parent, DSL_moduleName(), text, QMessageBox::Ok, loopContext());
}

HRESULT TDocuSaveLoad::DSL_okToLoad(QWidget* parent, int, QFile& file) {
    if (file.open(QIODevice::ReadOnly))
        return S_OK;
    tell(QMessageBox::Critical, parentFor(parent),
         QStringLiteral("Could not open '%1' for reading:\n%2.")
             .arg(file.fileName(), fileErrorText(file)));
    return E_FAIL;
}

HRESULT TDocuSaveLoad::DSL_saveAs(QWidget* parent, int kind) {
    m_documentSaved = false;
    return DSL_save(parent, kind);
}

bool TDocuSaveLoad::DSL_documentDirty() const {
    return m_documentDirty;
}

bool TDocuSaveLoad::DSL_documentSaved() const {
    return m_documentSaved;
}

HRESULT TDocuSaveLoad::DSL_loadTest(QDataStream&, int) {
    return S_OK;
}

QString TDocuSaveLoad::DSL_documentKind() const {
    return {};
}

void TDocuSaveLoad::DSL_registerExtension(const QString& extension, const QString& description) {
    m_extensions.append(extension);
    m_descriptions.append(description);
}

void TDocuSaveLoad::DSL_replaceExtension(int index, const QString& extension) {
    if (index >= 0 && index < m_extensions.size())
        m_extensions[index] = extension;
}

QString TDocuSaveLoad::DSL_defaultExt() {
    return m_extensions.value(0);
}

QString TDocuSaveLoad::DSL_prompt() const {
    QStringList filters;
    for (qsizetype i = 0; i < m_extensions.size(); ++i)
        filters.append(m_descriptions.value(i) + QLatin1String(" (*") + m_extensions[i] +
                       QLatin1Char(')'));
    return filters.join(QLatin1String(";;"));
}

QString TDocuSaveLoad::DSL_documentName() const {
    if (m_documentPath.isEmpty())
        m_documentPath = QStringLiteral("Untitled %1").arg(m_untitledCounter++);
    return m_documentPath;
}

int TDocuSaveLoad::DSL_appendExt(QString& name, const QString& selectedFilter) {
    if (m_extensions.isEmpty())
        return -1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && dot > name.lastIndexOf(QLatin1Char('/')))
        name.truncate(dot);
    int kind = 0;
    if (!selectedFilter.isNull()) {
        for (qsizetype i = 0; i < m_extensions.size(); ++i) {
            if (selectedFilter.contains(m_extensions[i], Qt::CaseInsensitive)) {
                kind = static_cast<int>(i);
                break;
            }
        }
    }
    name.append(m_extensions[kind]);
    return kind;
}

void TDocuSaveLoad::DSL_pathLastCharacterSlash(QString& path) {
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
}

void TDocuSaveLoad::DSL_setWorkingDirectry(const QString& filePath) {
    m_workingDirectory.clear();
    if (QFileInfo(filePath).isRelative())
        return;
    QString folder = QFileInfo(filePath).absolutePath();
    if (!QFileInfo(folder).isDir())
        return;
    DSL_pathLastCharacterSlash(folder);
    m_workingDirectory = folder;
}

QString TDocuSaveLoad::DSL_getWorkingDirectry() {
    const QFileInfo stored(m_workingDirectory);
    if (m_workingDirectory.isEmpty() || stored.isRelative() || !stored.isDir()) {
        m_workingDirectory = documentsFolder();
        DSL_pathLastCharacterSlash(m_workingDirectory);
    }
    return m_workingDirectory;
}

void TDocuSaveLoad::DSL_clearDocuSaveLoadState() {
    m_documentDirty = false;
    m_documentSaved = false;
    m_namedFile = false;
    m_documentPath = QString();
    m_workingDirectory = QString();
    m_untitledCounter = 1;
}

int TDocuSaveLoad::DSL_getFilenameByteSize(const QString& name) {
    return name.isEmpty() ? 0 : static_cast<int>(name.toLocal8Bit().size());
}

HRESULT TDocuSaveLoad::DSL_discardCurrentDocument(QWidget* parent, int) {
    if (!cancelPopupWidgets())
        return E_ABORT;
    if (!DSL_documentDirty())
        return S_OK;
    const GuardedWidget guarded(parentFor(parent));
    bool ended = false;
    const int answer =
        ask(loopContext(), guarded, DSL_moduleName(),
            QStringLiteral("Save changes to %1?").arg(DSL_documentName()),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, &ended);
    // The editor went while it asked: whatever the answer, nothing is saved and nothing follows.
    if (ended)
        return E_ABORT;
    HRESULT result = E_ABORT;
    if (answer == QMessageBox::Yes) {
        result = DSL_save(guarded.data(), 0);
    } else if (answer == QMessageBox::No) {
        m_documentDirty = false;
        result = S_OK;
    }
    // The save's dialogs may have run while the editor went: what asked stops there.
    if (editorWindowsGoing(loopContext()))
        return E_ABORT;
    activate(guarded);
    return result;
}

bool TDocuSaveLoad::askForSaveName(QWidget* parent, QString& name, QString& selectedFilter) {
    const GuardedWidget guarded(parent);
    const QString filter =
        m_descriptions.value(0) + QLatin1String(" (*") + m_extensions.value(0) + QLatin1Char(')');
    name = DSL_getWorkingDirectry() + QFileInfo(name).fileName();
    for (;;) {
        activate(guarded);
        bool ended = false;
        name = getSaveFileName(loopContext(), nullptr,
                               QStringLiteral("Choose a filename to save under"), name, filter,
                               &selectedFilter, QFileDialog::DontConfirmOverwrite, &ended);
        if (ended || name.isEmpty())
            return false;
        DSL_setWorkingDirectry(name);
        DSL_appendExt(name, selectedFilter);
        if (QFileInfo::exists(name)) {
            const int answer = ask(loopContext(), guarded, DSL_moduleName(),
                                   QStringLiteral("A file called %1 already exists.\r\n"
                                                  "Do you want to overwrite it?")
                                       .arg(name),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No, &ended);
            if (ended)
                return false;
            if (answer != QMessageBox::Yes)
                continue;
            // The old file goes only when the new one is complete; here it must be replaceable.
            const QFileInfo existing(name);
            if (!existing.isWritable() || !QFileInfo(existing.absolutePath()).isWritable()) {
                tell(QMessageBox::Critical, guarded.data(),
                     QStringLiteral("Document \"%1\" not saved.").arg(name));
                name.clear();
            }
        }
        activate(guarded);
        return true;
    }
}

HRESULT TDocuSaveLoad::DSL_save(QWidget* parent, int) {
    const GuardedWidget guarded(parentFor(parent));
    if (m_extensions.isEmpty())
        return E_FAIL;
    QString name = DSL_documentName();
    QString selectedFilter;
    if (!DSL_documentSaved() && !askForSaveName(guarded.data(), name, selectedFilter)) {
        if (m_namedFile)
            m_documentSaved = true;
        return E_ABORT;
    }
    if (name.isEmpty())
        return E_FAIL;
    const int kind = DSL_appendExt(name, selectedFilter);
    return writeDocument(guarded.data(), name, kind);
}

HRESULT TDocuSaveLoad::writeDocument(QWidget* parent, const QString& path, int kind) {
    const GuardedWidget guarded(parent);
    // Written beside the file and put in its place only when complete, so that a failed or
    // partial write never costs the document that was there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tell(QMessageBox::Warning, guarded.data(),
             QStringLiteral("Could not open '%1' for writing:\r\n%2.")
                 .arg(path, fileErrorText(file)));
        return E_FAIL;
    }
    HRESULT result = S_OK;
    {
        QDataStream stream(&file);
        result = DSL_saveViaStream(stream, kind);
    }
    if (result == S_OK && !file.commit())
        result = E_FAIL;
    if (result != S_OK) {
        file.cancelWriting();
        tell(QMessageBox::Warning, guarded.data(),
             QStringLiteral("'%1' save operation failed.\n").arg(path));
        m_documentDirty = true;
        m_documentSaved = false;
        return result;
    }
    if (kind == 0) {
        QString saved = path;
        DSL_updateDocumentStatus(saved);
        m_namedFile = true;
    }
    return S_OK;
}

HRESULT TDocuSaveLoad::DSL_openChecked(QWidget* parent, int flags, QFile& file, int kind) {
    if (const HRESULT opened = DSL_okToLoad(parent, flags, file); opened < 0)
        return opened;
    HRESULT tested = S_OK;
    {
        QDataStream stream(&file);
        tested = DSL_loadTest(stream, kind);
    }
    file.seek(0);
    if (tested == S_OK)
        return S_OK;
    const QString name = file.fileName();
    file.close();
    tell(QMessageBox::Critical, parentFor(parent), refusedDocumentText(name));
    return kResultRefusedAndReported;
}

HRESULT TDocuSaveLoad::DSL_load(QWidget* parent, int flags) {
    const GuardedWidget guarded(parentFor(parent));
    if (m_extensions.isEmpty())
        return E_FAIL;
    const bool wasDirty = DSL_documentDirty();
    if (const HRESULT discarded = DSL_discardCurrentDocument(parent, flags); discarded != S_OK)
        return discarded;

    activate(guarded);
    QString selectedFilter;
    bool ended = false;
    QString path =
        getOpenFileName(loopContext(), nullptr, QStringLiteral("Choose a document to load"),
                        DSL_getWorkingDirectry(), DSL_prompt(), &selectedFilter, {}, &ended);
    if (ended || path.isEmpty()) {
        m_documentDirty = wasDirty && !DSL_documentSaved();
        // An editor that went while the dialog was open shows nothing more.
        if (!ended)
            activate(guarded);
        return E_ABORT;
    }
    DSL_setWorkingDirectry(path);
    const int kind = DSL_appendExt(path, selectedFilter);

    QFile file(path);
    if (const HRESULT opened = DSL_openChecked(guarded.data(), flags, file, kind); opened < 0) {
        m_documentDirty = wasDirty;
        return opened;
    }
    if (editorWindowsGoing(loopContext()))
        return E_ABORT;

    DSL_eraseCurrentDocument(kind);
    // The editor's windows show the emptied document before the file is read; an editor that
    // ends meanwhile reads nothing.
    if (QCoreApplication::instance() &&
        !processEvents(loopContext(), QEventLoop::ExcludeUserInputEvents))
        return E_ABORT;
    HRESULT result = S_OK;
    {
        QDataStream stream(&file);
        result = DSL_loadViaStream(stream, kind);
    }
    file.close();
    if (result == S_OK && kind == 0)
        DSL_updateDocumentStatus(path);
    if (result != S_OK) {
        m_documentDirty = true;
        m_documentSaved = false;
    }
    activate(guarded);
    return result;
}

bool TDocuSaveLoad::DSL_checkFileFormat(const QString& kind, const QVariant& header) const {
    const QStringList fields = headerFields(header);
    return fields.size() >= HeaderFieldCount && fields[HeaderKindField] == kind;
}

bool TDocuSaveLoad::DSL_checkFileFormat(const float& version, const QVariant& header) const {
    const QStringList fields = headerFields(header);
    if (fields.size() < HeaderFieldCount)
        return false;
    bool isNumber = false;
    const double stored = fields[HeaderVersionField].toDouble(&isNumber);
    return isNumber && std::floor(stored) == std::floor(static_cast<double>(version));
}

} // namespace NS_Utilities_vst_rack_qx
