#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/page/IPropertyPage_vst_rack_qx.h"

#include <QPointer>
#include <QWidget>

class CForeignWindowWrapper;
class CompIMPInitialise_vst_rack_qx;
class CUserInterfaceServer;

// The editor inside a host's native view: Activate wraps the view in a foreign-window wrapper
// with the host component's main widget and menus, Show (one event-loop pass later) reopens
// the saved or default editors, Deactivate saves the layout and takes everything down. Calls
// from other threads are carried to the Qt thread; calls that find the host busy are held
// until it is not.
class CompIPropertyPage_vst_rack_qx
    : public HostComponent<CompIPropertyPage_vst_rack_qx, IPropertyPage_vst_rack_qx> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IPropertyPage;
    static constexpr int kPageWidth = 1014;
    static constexpr int kPageHeight = 679;

    CompIPropertyPage_vst_rack_qx(IUnknown* outer, const Y_GUID& factoryId,
                                  bool registerWithFactory);

    HRESULT SetPageSite(IPropertyPageSite*) override { return S_OK; }
    HRESULT Activate(void** parentView, const tagRECT* rect, bool modal) override;
    HRESULT Deactivate() override;
    HRESULT GetPageInfo(tagPROPPAGEINFO* info) override;
    HRESULT SetObjects(unsigned count, IUnknown** objects) override;
    HRESULT Show(unsigned command) override;
    HRESULT Move(const tagRECT* rect) override;
    HRESULT IsPageDirty() override { return S_OK; }
    HRESULT Apply() override { return S_OK; }
    HRESULT Help(const unsigned short*) override { return S_OK; }
    HRESULT TranslateAccelerator(void**) override { return E_NOTIMPL; }

    HRESULT VST_SetObjects(CompIMPInitialise_vst_rack_qx* component);
    HRESULT VST_SetEditorPosition(int, int) { return E_FAIL; }
    CUserInterfaceServer* ui() const;
    void createUI(CForeignWindowWrapper* w);
    void removeUI();
    // Hides the wrapper and takes it out of the host's window; while it still shows the editor
    // (no later view has taken the main widget), also closes the editor's windows, saves their
    // state and forgets the menu bar and the main widget.
    void do_removeUI();

    HRESULT Init_CompIPropertyPage();
    void Destroy_CompIPropertyPage();

    QWidget* wrapperWidget() const;
    CompIMPInitialise_vst_rack_qx* boundHost() const { return host; }

protected:
    ~CompIPropertyPage_vst_rack_qx() override;
    void destroy() override;

private:
    // Runs call once the host is not busy (Qt thread), holding a reference to the page.
    void holdWhileBusy(std::function<void()> call);
    // Deletes the detached wrapper now, or from the event loop while one runs.
    void deleteWrapper();
    // While the editor's code runs a nested loop, ends its windows' loops as their Cancel would
    // (only while this view still shows the editor: a later view's windows are not this one's),
    // takes the wrapper out of the host's window and has removeUI run again once the loops have
    // returned, holding the page and the host: true then.
    bool waitForEditorLoops();
    // Whether the editor's main widget is in this page's wrapper, or in none: a view opened
    // while this one's removal waited has taken it, and with it the editor's windows and menus.
    bool showsTheEditor() const;
    void detachFromHostWindow();

    QPointer<QWidget> wrapper;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
    bool removing = false;
    bool showPosted = false;
    bool showPending = false;
    QObject* pageObject = nullptr;
    bool destroyed = false;
};
