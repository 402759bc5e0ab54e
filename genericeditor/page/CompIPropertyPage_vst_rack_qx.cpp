#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/HostFramework.h"
#include "genericeditor/page/PageRecords.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"
#include "utilities/ComFunctions.h"
#include "utilities/ThreadFunctions.h"

#include <QMenuBar>
#include <QThread>

#include <memory>

using NS_Utilities_vst_rack_qx::mainThreadRunning;

CompIPropertyPage_vst_rack_qx::CompIPropertyPage_vst_rack_qx(IUnknown* outer,
                                                             const Y_GUID& factoryId,
                                                             bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {
    Init_CompIPropertyPage();
}

CompIPropertyPage_vst_rack_qx::~CompIPropertyPage_vst_rack_qx() = default;

HRESULT CompIPropertyPage_vst_rack_qx::Init_CompIPropertyPage() {
    InitializeFramework(this);
    removing = false;
    showPosted = false;
    showPending = false;
    pageObject = new CompIPropertyPageObjectWrapper(this);
    return S_OK;
}

void CompIPropertyPage_vst_rack_qx::Destroy_CompIPropertyPage() {
    if (destroyed)
        return;
    destroyed = true;
    delete pageObject;
    pageObject = nullptr;
    SetObjects(1, nullptr);
    removeUI();
    TerminateFramework();
}

void CompIPropertyPage_vst_rack_qx::destroy() {
    Destroy_CompIPropertyPage();
    delete this;
}

CUserInterfaceServer* CompIPropertyPage_vst_rack_qx::ui() const {
    return host ? host->userInterfaceServer() : nullptr;
}

QWidget* CompIPropertyPage_vst_rack_qx::wrapperWidget() const {
    return wrapper;
}

HRESULT CompIPropertyPage_vst_rack_qx::VST_SetObjects(CompIMPInitialise_vst_rack_qx* component) {
    host = component;
    return S_OK;
}

HRESULT CompIPropertyPage_vst_rack_qx::SetObjects(unsigned count, IUnknown** objects) {
    if (objects && count == 1)
        host = dynamic_cast<CompIMPInitialise_vst_rack_qx*>(objects[0]);
    return S_OK;
}

void CompIPropertyPage_vst_rack_qx::holdWhileBusy(std::function<void()> call) {
    // The held call counts the page until it has run or, if its queue goes first, is dropped.
    AddRef();
    std::shared_ptr<CompIPropertyPage_vst_rack_qx> held(
        this, [](CompIPropertyPage_vst_rack_qx* page) { page->Release(); });
    host->busy.holdUntilClear([held = std::move(held), call = std::move(call)] { call(); });
}

HRESULT CompIPropertyPage_vst_rack_qx::Activate(void** parentView, const tagRECT* rect,
                                                bool modal) {
    if (!host)
        return E_FAIL;
    if (!mainThreadRunning()) {
        PageRecords::post<IPropertyPage_Activate_params_vst_rack_qx>(this, parentView, rect);
        return S_OK;
    }
    if (host->busy) {
        const std::optional<tagRECT> copy = rect ? std::optional(*rect) : std::nullopt;
        holdWhileBusy([this, parentView, copy, modal] {
            Activate(parentView, copy ? &*copy : nullptr, modal);
        });
        return S_OK;
    }
    host->busy = true;
    HRESULT result = S_OK;
    if (!wrapper && rect) {
        // On Linux the view is an X11 window id; its title is optional. An id that is no live
        // window of the display is refused before anything is made.
        const long view = static_cast<long>(reinterpret_cast<std::intptr_t>(parentView));
        if (!CForeignWindowWrapper::isLiveNativeView(view)) {
            result = E_FAIL;
        } else {
            auto* made = new CForeignWindowWrapper(
                view, QPoint(rect->left, rect->top),
                QSize(rect->right - rect->left, rect->bottom - rect->top));
            made->setWindowTitle(QStringLiteral("KORAL-RACK QX"));
            wrapper = made;
            createUI(made);
        }
    }
    host->busy = false;
    return result;
}

void CompIPropertyPage_vst_rack_qx::createUI(CForeignWindowWrapper* w) {
    CUserInterfaceServer* server = ui();
    if (!host || !w || !server)
        return;
    server->moveToThread(QThread::currentThread());
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    const QBrush grey(QColor(181, 181, 181, 255));
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Light, QPalette::Dark})
        palette.setBrush(QPalette::All, role, grey);
    w->setPalette(palette);
    QWidget* main = host->mainWidget(w);
    if (!main)
        return;
    w->setCentralWidget(main);
    QMenuBar* bar = w->menuBar();
    bar->setEnabled(false);
    // A view whose removal still waits for the editor's loops has ended its own windows; this
    // view's open as they always do, and that removal leaves them alone.
    server->modalObserver().viewGone();
    server->UI_assignContext(bar, main);
    host->createUIElements(server);
}

HRESULT CompIPropertyPage_vst_rack_qx::Deactivate() {
    showPending = false;
    removeUI();
    return S_OK;
}

HRESULT CompIPropertyPage_vst_rack_qx::GetPageInfo(tagPROPPAGEINFO* info) {
    if (!info)
        return E_INVALIDARG;
    info->cb = 48;
    info->pszTitle = CreateOLEString(QStringLiteral("KORAL-RACK QX"));
    info->width = kPageWidth;
    info->height = kPageHeight;
    info->pszDocString = CreateOLEString(QString());
    info->pszHelpFile = CreateOLEString(QString());
    info->dwHelpContext = 0;
    return S_OK;
}

HRESULT CompIPropertyPage_vst_rack_qx::Show(unsigned command) {
    if (!host)
        return E_FAIL;
    if (!showPosted) {
        showPosted = true;
        showPending = true;
        PageRecords::postDeferredShow(pageObject);
        return S_OK;
    }
    if (host->busy) {
        holdWhileBusy([this, command] { Show(command); });
        return S_OK;
    }
    showPosted = false;
    if (!showPending)
        return S_OK;
    showPending = false;
    host->busy = true;
    if (!wrapper) {
        host->busy = false;
        return E_UNEXPECTED;
    }
    if (command != 0 && command != 1 && command != 5) {
        host->busy = false;
        return E_INVALIDARG;
    }
    if (command == 0) {
        wrapper->hide();
        host->busy = false;
        return S_OK;
    }
    wrapper->show();
    // The reopen pass clears the busy flag when it ends.
    if (CUserInterfaceServer* server = ui())
        server->UI_loadUIState();
    else
        host->busy = false;
    return S_OK;
}

HRESULT CompIPropertyPage_vst_rack_qx::Move(const tagRECT* rect) {
    if (!host)
        return E_FAIL;
    if (!rect)
        return E_INVALIDARG;
    if (!mainThreadRunning()) {
        PageRecords::post<IPropertyPage_Move_params_vst_rack_qx>(this, nullptr, rect);
        return S_OK;
    }
    if (host->busy) {
        const tagRECT copy = *rect;
        holdWhileBusy([this, copy] { Move(&copy); });
        return S_OK;
    }
    host->busy = true;
    host->pageWidth = rect->right - rect->left;
    host->pageHeight = rect->bottom - rect->top;
    if (wrapper)
        wrapper->resize(host->pageWidth, host->pageHeight);
    host->busy = false;
    return S_OK;
}

void CompIPropertyPage_vst_rack_qx::removeUI() {
    if (!host)
        return;
    if (!mainThreadRunning()) {
        PageRecords::post<IPropertyPage_removeUI_params_vst_rack_qx>(this, nullptr, nullptr);
        return;
    }
    if (host->busy) {
        holdWhileBusy([this] { removeUI(); });
        return;
    }
    if (waitForEditorLoops())
        return;
    const bool current = showsTheEditor();
    host->busy = true;
    do_removeUI();
    host->busy = false;
    deleteWrapper();
    if (CUserInterfaceServer* server = ui(); server && current)
        server->modalObserver().viewGone();
    host = nullptr;
}

bool CompIPropertyPage_vst_rack_qx::showsTheEditor() const {
    CUserInterfaceServer* server = ui();
    QWidget* main = nullptr;
    if (!server || server->CS_mainWidget(&main) != S_OK || !main)
        return true;
    return wrapper && wrapper->isAncestorOf(main);
}

bool CompIPropertyPage_vst_rack_qx::waitForEditorLoops() {
    CUserInterfaceServer* server = ui();
    if (!server)
        return false;
    TModalDialogObserver& observer = server->modalObserver();
    if (showsTheEditor())
        observer.beginEnding(TModalDialogObserver::Ending::View);
    // A page already being destroyed cannot wait: its windows go as they always did.
    if (destroyed || !observer.moreProcessingNeeded())
        return false;
    // The host may destroy its window once this returns; the editor's windows stay, hidden,
    // until the code under their controls has returned from its loops.
    detachFromHostWindow();
    AddRef();
    host->AddRef();
    observer.whenUnwound([this, held = host] {
        removeUI();
        held->Release();
        Release();
    });
    return true;
}

void CompIPropertyPage_vst_rack_qx::detachFromHostWindow() {
    if (!wrapper)
        return;
    wrapper->hide();
    if (auto* w = qobject_cast<CForeignWindowWrapper*>(wrapper.data()); w && w->nativeView())
        w->mySetParent(0, nullptr, nullptr, false);
}

namespace {

// Deletes the wrapper, then gives back the host component it held, when the event loop
// deletes it: the editor's widgets reach the host component while they are destroyed.
class DeferredWrapperDeletion : public QObject {
public:
    DeferredWrapperDeletion(QWidget* wrapper, CompIMPInitialise_vst_rack_qx* host)
        : wrapper(wrapper), host(host) {
        host->AddRef();
    }
    ~DeferredWrapperDeletion() override {
        delete wrapper.data();
        host->Release();
    }

private:
    QPointer<QWidget> wrapper;
    CompIMPInitialise_vst_rack_qx* host;
};

} // namespace

void CompIPropertyPage_vst_rack_qx::deleteWrapper() {
    if (!wrapper)
        return;
    // Inside a Qt event loop the host may be ending the editor from an event the editor is
    // still delivering (its File > Quit, a control's signal, a dialog's loop): the wrapper, and
    // the menus and widgets in it, go once that loop has control again. A host that runs no Qt
    // event loop calls from its own toolkit, with no event of the editor's under way.
    if (QThread::currentThread()->loopLevel() == 0) {
        delete wrapper.data();
        return;
    }
    (new DeferredWrapperDeletion(wrapper, host))->deleteLater();
}

void CompIPropertyPage_vst_rack_qx::do_removeUI() {
    if (!removing && wrapper && showsTheEditor()) {
        removing = true;
        IMemAPI* api = host->memapi();
        if (api)
            api->MAPI_setIgnoreIntermediateChanges(true);
        wrapper->hide();
        if (CUserInterfaceServer* server = ui()) {
            server->destroyHiddenWindows();
            server->UI_saveUIState();
            server->doCloseAllWindows();
            server->UI_assignContext(nullptr, nullptr);
        }
        host->doNotifyAboutUIEvent(1);
        if (api)
            api->MAPI_setIgnoreIntermediateChanges(false);
        removing = false;
    }
    detachFromHostWindow();
}
