#include "console/maps/EditorValues.h"
#include "console/memapi/UserPreferences.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/assistant/J5VRawData.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/project/CMultiDataConverter.h"
#include "console/qt/BusyCursor.h"
#include "console/qt/DocumentKinds.h"
#include "console/storage/CJ5VStorageAssistant.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ComFunctions.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/documents/RefusedDocument.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

using namespace EditorValues;

constexpr int kPrefWorkingDirectory = 537;

} // namespace

QWidget* J5VQObject::dialogParent() const {
    IClientServices* services = api ? api->MAPI_cs() : nullptr;
    QWidget* main = nullptr;
    if (!services || services->CS_mainWidget(&main) < 0 || !main)
        return nullptr;
    return main->parentWidget();
}

bool J5VQObject::isStandaloneHost() const {
    return api && api->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
}

void J5VQObject::showFileName(QIODevice* device) {
    auto* file = qobject_cast<QFile*>(device);
    if (isStandaloneHost() && file)
        emit setWindowTitleWithFileName(file->fileName());
}

HRESULT J5VQObject::DSL_newSession() {
    const HRESULT discarded = DSL_discardCurrentDocument(dialogParent(), 0);
    if (discarded < 0)
        return discarded;
    HRESULT result = E_FAIL;
    {
        BusyCursor busy;
        // The wait runs the event loop, in which the host may end the editor: then nothing of
        // it changes, and no synchronisation is offered. Nor does a transfer that stopped moving
        // without ending see its document replaced.
        if (const HRESULT waited = api->waitBulkBeforeReplacing(); waited != S_OK)
            return waited;
        api->MAPI_changeOffline();
        result = api->MAPI_editorDataInit();
    }
    if (result < 0)
        return result;
    newDocument = true;
    if (isStandaloneHost())
        emit setWindowTitleWithFileName(QString());
    offerSyncDialog();
    return result;
}

HRESULT J5VQObject::offerSyncDialog() {
    api->MAPI_preventOpenSyncDialog(false);
    if (editorParam(kEditorState, kOnline, 0) == kOnlineNone)
        return S_OK;
    return api->MAPI_openSyncDialog(false, false, false);
}

HRESULT J5VQObject::DSL_saveViaStream(QDataStream& stream, int kind) {
    bool saved = false;
    {
        BusyCursor busy;
        // The editor file is the editor file data, without framing of its own.
        QByteArray data;
        QIODevice* device = stream.device();
        if (kind == kKindEditorFile && device && api->getJ5VEditorFileData(data))
            saved = device->write(data) == data.size();
        api->MAPI_flushUndoBuffers();
    }
    if (!saved)
        return E_FAIL;
    newDocument = false;
    // The title follows once the file is in place (DSL_updateDocumentStatus): a save that
    // fails after this point leaves the title as it was.
    return S_OK;
}

namespace {

// The voice bank image at the start of an older multi-part file: its voices are read from it
// alone, never from the multi data behind it.
J5VRawData voiceImageOf(const QByteArray& data, int kind) {
    const int image = static_cast<int>(kind == J5VQObject::kKindVtMultiPart
                                           ? CJ5VStorageAssistant::kVoiceEditorImageSize
                                           : CJ5VStorageAssistant::kRackVoiceFileSize);
    return J5VRawData(const_cast<char*>(data.constData()),
                      std::min(image, static_cast<int>(data.size())));
}

} // namespace

bool J5VQObject::checkMultiPartFile(const QByteArray& data, int kind) {
    J5VAssistant_vst_rack_qx* assistant = api->MAPI_getJ5VAssistant();
    if (!assistant)
        return false;
    // The multi's values as well as its voices: a value the model would skip or clamp refuses
    // the file, since the conversion itself goes on past it.
    const bool fits = kind == kKindVtMultiPart ? CMultiDataConverterB4ETOH4E(api).check(data)
                                               : CMultiDataConverterB3ETOH4E(api).check(data);
    const J5VRawData raw = voiceImageOf(data, kind);
    return fits && (kind == kKindVtMultiPart ? assistant->checkVtEditorVoiceData(raw)
                                             : assistant->checkRackVtEditorVoiceData(raw));
}

bool J5VQObject::loadMultiPartFile(const QByteArray& data, int kind) {
    // The whole file is read before anything changes: one that does not read whole leaves the
    // mode, the voices and the multi as they were.
    if (!checkMultiPartFile(data, kind))
        return false;
    // These files hold multi data: the editor goes to multi mode first.
    if (editorParam(kEditorState, kMode, 0) != Mode::Multi) {
        setEditorParam(kEditorState, kMode, 0, Mode::Multi);
        api->changeMode(Mode::Multi);
    }
    BusyCursor busy;
    clearInsEffArpSw();
    J5VAssistant_vst_rack_qx* assistant = api->MAPI_getJ5VAssistant();
    const J5VRawData raw = voiceImageOf(data, kind);
    const bool voices =
        assistant && (kind == kKindVtMultiPart ? assistant->setVtEditorVoiceData(raw)
                                               : assistant->setRackVtEditorVoiceData(raw));
    if (!voices)
        return false;
    if (kind == kKindVtMultiPart)
        return CMultiDataConverterB4ETOH4E(api).convert(data);
    return CMultiDataConverterB3ETOH4E(api).convert(data);
}

HRESULT J5VQObject::DSL_loadTest(QDataStream& stream, int kind) {
    QIODevice* device = stream.device();
    const QByteArray bytes = device ? device->readAll() : QByteArray();
    // The older multi-part files are read whole too: the load replaces every user voice.
    if (kind == kKindVtMultiPart || kind == kKindRackVtMulti)
        return checkMultiPartFile(bytes, kind) ? S_OK : E_FAIL;
    if (kind != kKindEditorFile && kind != kKindQxEditorFile)
        return E_FAIL;
    // The whole document is read and checked here, before the open one is dropped: a file cut
    // short or damaged inside is refused with nothing of the current document changed.
    const J5VFile::Type type =
        kind == kKindEditorFile ? J5VFile::KoralRackQxEditor : J5VFile::KoralQxEditor;
    return api->checkJ5VEditorFileData(bytes, type) ? S_OK : E_FAIL;
}

HRESULT J5VQObject::DSL_loadViaStream(QDataStream& stream, int kind) {
    QIODevice* device = stream.device();
    QByteArray data = device ? device->readAll() : QByteArray();
    if (data.isEmpty())
        return E_FAIL;
    // A document is checked whole before the editor goes offline or drops anything of the open
    // one: a host state restored by a DAW arrives here without File > Open's check.
    if ((kind == kKindEditorFile || kind == kKindQxEditorFile) &&
        !api->checkJ5VEditorFileData(data, kind == kKindEditorFile ? J5VFile::KoralRackQxEditor
                                                                   : J5VFile::KoralQxEditor))
        return E_FAIL;
    // An editor that ends during the wait reads nothing into its model, nor one whose transfer
    // stopped moving without ending.
    if (const HRESULT waited = api->waitBulkBeforeReplacing(); waited != S_OK)
        return waited;
    api->MAPI_changeOffline();
    const bool handling = api->setDocumentUpdateHandling(false);
    bool loaded = false;
    switch (kind) {
    case kKindEditorFile:
    case kKindQxEditorFile: {
        BusyCursor busy;
        api->clearAllModeParamBuffer();
        clearInsEffArpSw();
        loaded = kind == kKindEditorFile
                     ? api->setJ5VEditorFileData(data)
                     : api->setOtherJ5VEditorFileData(data, J5VFile::KoralQxEditor);
        break;
    }
    case kKindVtMultiPart:
    case kKindRackVtMulti:
        loaded = loadMultiPartFile(data, kind);
        break;
    default:
        break;
    }
    api->setDocumentUpdateHandling(handling);
    {
        BusyCursor busy;
        api->MAPI_flushUndoBuffers();
    }
    if (!loaded)
        return E_FAIL;
    newDocument = false;
    // An editor file names the document, and its title comes with the document's status.
    if (kind != kKindEditorFile)
        showFileName(device);
    return S_OK;
}

void J5VQObject::DSL_eraseCurrentDocument(int) {
    m_documentDirty = false;
    m_documentSaved = false;
    m_documentPath.clear();
    m_namedFile = false;
    api->MAPI_flushUndoBuffers();
    clearAllEditFlags();
    api->MAPI_initialMultiParam();
}

void J5VQObject::DSL_updateDocumentStatus(QString& fileName) {
    if (isStandaloneHost())
        emit setWindowTitleWithFileName(fileName);
    m_documentPath = fileName;
    m_documentDirty = false;
    m_documentSaved = true;
    clearAllEditFlags();
    api->MAPI_initialMultiParam();
}

HRESULT J5VQObject::closeConfirm() {
    const HRESULT answer = askToSaveBeforeClosing();
    if (answer != S_OK)
        return answer;
    // Only an answer that ends the editor ends an open library: Cancel leaves it, and what it
    // auditions, as it was. It ends as its Cancel ends it, and what it gives back reaches the
    // instrument before the editor goes.
    emit editorClosing();
    if (api)
        api->MAPI_waitBulk();
    return S_OK;
}

HRESULT J5VQObject::askToSaveBeforeClosing() {
    if (!api || editorParam(kEditFlag, kEditFlagVst, 0) == 0)
        return S_OK;
    IPrefsQuery* prefs = api->MAPI_prefs();
    if (!prefs)
        return S_OK;
    m_workingDirectory = prefs->getProperty(kPrefWorkingDirectory).toString();
    const HRESULT result =
        DSL_discardCurrentDocument(isStandaloneHost() ? dialogParent() : nullptr, 0);
    // A save dialog may have chosen another folder.
    prefs->setProperty(kPrefWorkingDirectory, m_workingDirectory);
    UserPreferences::write(prefs);
    return result;
}

HRESULT J5VQObject::postLoadEditorFileFromPath(QString& path) {
    if (!api || !isStandaloneHost())
        return E_FAIL;
    QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    if (!dispatcher)
        return E_FAIL;
    // The path waits here, so that it goes with this object if the call never runs.
    {
        QMutexLocker lock(&pendingPathsMutex);
        pendingPaths.append(path);
    }
    QCoreApplication::postEvent(
        dispatcher, new TMarshallEvent_vst_rack_qx(this, &loadEditorFileFromPath_bridge));
    return S_OK;
}

void J5VQObject::loadEditorFileFromPath_bridge(QObject* object) {
    auto* own = qobject_cast<J5VQObject*>(object);
    if (!own)
        return;
    QString path;
    {
        QMutexLocker lock(&own->pendingPathsMutex);
        if (own->pendingPaths.isEmpty())
            return;
        path = own->pendingPaths.takeFirst();
    }
    own->loadEditorFileFromPath(path);
}

HRESULT J5VQObject::loadEditorFileFromPath(QString& path) {
    if (!api || !isStandaloneHost() ||
        !path.endsWith(QLatin1String(kKoralRackQxEditorFileExtension), Qt::CaseSensitive))
        return E_FAIL;
    api->MAPI_cancelCompare();
    const int kind = static_cast<int>(m_extensions.indexOf(path.right(4)));
    QWidget* parent = dialogParent();
    const bool dirty = m_documentDirty;
    HRESULT result = DSL_discardCurrentDocument(parent, kind);
    if (result != S_OK)
        return result;
    // A file that cannot be read, or is no editor file, leaves the document as it was.
    QFile file(path);
    result = DSL_openChecked(parent, kind, file, kind);
    if (result < 0) {
        m_documentDirty = dirty;
        return result;
    }
    DSL_eraseCurrentDocument(kind);
    QDataStream stream(&file);
    result = DSL_loadViaStream(stream, kind);
    file.close();
    if (result >= 0) {
        if (kind == kKindEditorFile)
            DSL_updateDocumentStatus(path);
        result = offerSyncDialog();
    } else {
        m_documentDirty = true;
        m_documentSaved = false;
    }
    if (IClientServices* services = api->MAPI_cs())
        services->CS_reopenDefaultEditors(true);
    reportLoadResult(parent, result);
    return result;
}

void J5VQObject::reportLoadResult(QWidget* parent, HRESULT result) {
    // Codes above 1 (failures read without sign) are reported, unless the user cancelled.
    // A refused file was reported as it was refused.
    if (!api || static_cast<std::uint32_t>(result) <= 1 ||
        NS_Utilities_vst_rack_qx::aborted(result) ||
        result == NS_Utilities_vst_rack_qx::kResultRefusedAndReported)
        return;
    QString reason;
    api->MAPI_translateErrorCode(result, &reason);
    NS_Utilities_vst_rack_qx::showMessageBox(
        QMessageBox::Warning, parent, DSL_moduleName(),
        tr("Load operation not complete due to an error.\n\n%1").arg(reason), QMessageBox::Ok,
        this);
}
