#include "addons/saveload/SaveLoadHelper.h"

#include "addons/common/ComAddOnBase.h"
#include "addons/saveload/SaveLoadCommands.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoop.h"
#include "utilities/documents/TDocuSaveLoad.h"

namespace {

// The folder in which the document dialogs start.
constexpr int kPrefWorkingDirectory = 537;

} // namespace

SaveLoadHelper::SaveLoadHelper(IMemAPI* memApi, QWidget* parent, int command)
    : api(dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi)), parentWidget(parent), command(command) {
    if (api == nullptr || !NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        deleteLater();
        return;
    }
    document = api->MAPI_qself();
    hadDocument = !document.isNull();
    api->MAPI_lock(true);
    locked = true;
    delayTimer.setSingleShot(true);
    delayTimer.setInterval(kDelayMs);
    connect(&delayTimer, &QTimer::timeout, this, &SaveLoadHelper::performAction);
    delayTimer.start();
}

SaveLoadHelper::~SaveLoadHelper() {
    unlock();
}

void SaveLoadHelper::unlock() {
    if (!locked)
        return;
    locked = false;
    // A document that went away took the API and its lock with it.
    if (document || !hadDocument)
        api->MAPI_lock(false);
}

bool SaveLoadHelper::editorEnded() const {
    // The document lives as long as the memory API, which says when its editor is ending; the
    // editor's host says when its view goes.
    return !document || api->MAPI_closingDown(false) == S_OK ||
           NS_Utilities_vst_rack_qx::editorWindowsGoing(document);
}

void SaveLoadHelper::performAction() {
    delayTimer.stop();
    unlock();
    deleteLater();
    auto* docu = qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(document.data());
    if (docu == nullptr)
        return;
    api->MAPI_cancelCompare();
    api->MAPI_cancelLibrary();
    IPrefsQuery* prefs = api->MAPI_prefs();
    if (prefs == nullptr)
        return;
    docu->DSL_setWorkingDirectry(prefs->getProperty(kPrefWorkingDirectory).toString());
    switch (command) {
    case SaveLoadCommands::New:
        docu->DSL_newSession();
        break;
    case SaveLoadCommands::Open: {
        HRESULT result = docu->DSL_load(parentWidget.data(), 0);
        // Its dialogs ran the event loop: the host may have ended the editor meanwhile.
        if (editorEnded())
            return;
        J5VQObject* editor = api->qself();
        if (result == S_OK && editor != nullptr)
            result = editor->offerSyncDialog();
        if (editorEnded())
            return;
        IClientServices* services = api->MAPI_cs();
        if (services != nullptr)
            services->CS_reopenDefaultEditors(true);
        if (editor != nullptr)
            editor->reportLoadResult(addOnWindowParent(services), result);
        break;
    }
    case SaveLoadCommands::Save:
        docu->DSL_save(parentWidget.data(), 0);
        break;
    case SaveLoadCommands::SaveAs:
        docu->DSL_saveAs(parentWidget.data(), 0);
        break;
    default:
        break;
    }
    // The dialogs may have run the event loop long enough for the editor to go.
    if (editorEnded())
        return;
    prefs->setProperty(kPrefWorkingDirectory, docu->DSL_getWorkingDirectry());
    UserPreferences::write(prefs);
}
