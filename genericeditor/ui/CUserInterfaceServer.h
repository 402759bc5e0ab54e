#pragma once

#include "genericeditor/IClientServices.h"
#include "utilities/dialogs/TModalDialogObserver.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStack>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <atomic>

class CompIMPInitialise_vst_rack_qx;
class IMemAPI;
class IPrefsQuery;
class QBuffer;
class QMenu;
class QMenuBar;
struct TAddOnDescriptor;
struct TMenuMapInfo;

Q_DECLARE_INTERFACE(IClientServices, "IClientServices")

// The editor host's window manager and its client services to the add-ons: it opens the
// editor windows the add-ons offer, keeps them by editor key ("<sub-id>;<GUID>"), reuses,
// reparents, closes and deletes them, shows a start-up picture until the first window shows,
// holds the host menus, and saves and reopens the window layout. Qt thread only, but for
// UI_triggerSavedUILoading, which posts from elsewhere. Editor windows are deleted under the
// memory API's lock: one level is taken when a window's deletion starts and given back when it
// is destroyed.
class CUserInterfaceServer : public QObject, public IClientServices {
    Q_OBJECT
    Q_INTERFACES(IClientServices)
public:
    explicit CUserInterfaceServer(CompIMPInitialise_vst_rack_qx* host);
    ~CUserInterfaceServer() override;

    // Client services.
    HRESULT CS_mainWidget(QWidget** widget) override;
    HRESULT CS_modulePath(IUnknown* addOn, QString& path) override;
    HRESULT CS_iUnk(const QUuid& addOn, IUnknown** out) override;
    HRESULT CS_isEditorOpened(const QUuid& addOn, int subId, QWidget** widget) override;
    HRESULT CS_reparent(QWidget* window, QWidget* newParent, const QPoint& pos, bool show) override;
    HRESULT CS_openEditor(const QUuid& addOn, int subId, QWidget** widget, const QRect* rect,
                          bool show) override;
    HRESULT CS_closeEditor(QWidget* window) override;
    HRESULT CS_reopenDefaultEditors(bool fromBuffer) override;
    HRESULT CS_menuObject(const QString& title, QMenu** out) override;
    HRESULT CS_menuObjectFromID(int id, QMenu** out) override;
    HRESULT CS_activeWindow(QWidget** out) override;
    HRESULT CS_updatePortInformation() override;
    HRESULT CS_closeParent() override;
    HRESULT CS_showHelp(const QString& name) override;
    HRESULT CS_saveViaStream(QDataStream& stream) override;
    HRESULT CS_loadViaStream(QDataStream& stream) override;
    CompIMPInitialise_vst_rack_qx* CS_compInitialize() override;
    void* CS_queryInterface(const QUuid& iid) override;

    // Window layout and menus.
    virtual HRESULT UI_saveLoadUIstate(bool load, QDataStream& stream);
    virtual HRESULT UI_saveUIState();
    virtual HRESULT UI_loadUIState();
    // Leaves a saved layout (when there is one) that reopens no window: an editor handed to
    // another plug-in instance starts without the windows of the last one.
    void clearGUIStatus();
    // The saved layout's bytes; empty when none is kept.
    QByteArray savedUIState() const;
    virtual bool UI_triggerSavedUILoading(bool force);
    virtual void UI_assignContext(QMenuBar* bar, QWidget* main);
    virtual void UI_setupDefaultMenus();
    // The standalone program's File > Quit (Ctrl+Q, from any of its windows): asks the
    // program's window to close, which asks about unsaved changes as its close button does.
    // Ctrl+Q quits from wherever the editor has the keyboard, also while a panel greys the menu
    // bar or an add-on has disabled the item with its File menu. Nothing while the add-ons made
    // no File menu.
    void UI_setupQuitItem();
    virtual TMenuMapInfo* UI_menuObject(const QString& title);
    // The record of the menu with that title, made when missing; its id becomes id.
    virtual TMenuMapInfo* UI_menuObjectFromID(const QString& title, int id);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Opens editor subId of the add-on (every default editor for 0); see the flags of
    // TGP_Information. The window is delivered in *out when out is given.
    void editor_helper(bool show, unsigned subId, TAddOnDescriptor* desc, QWidget** out,
                       const QRect* rect, unsigned modifierFlags, bool deferShow);
    void doCloseWindow(QWidget* window);
    void removePrecachedWindows();
    // How the closed windows go: from the event loop (once the loop running now has returned),
    // or at once, when nothing of theirs can be under way (the server's own end).
    enum class Deletion { FromEventLoop, Now };
    // Deletes the windows closed since the last call, but those that refused their close.
    void UI_deferredDelete(Deletion when);
    // The hidden parentless widget that holds the main widget while no host view exists.
    QWidget* stepParent(bool create) const;
    // Opens the editor an editor key names; the window, or null.
    QObject* open_any_editor(const QString& key, const QRect* rect, unsigned modifierFlags,
                             bool deferShow);

    IMemAPI* memapi() const;
    IPrefsQuery* prefs() const;
    QMenuBar* menuBar() const { return bar; }
    TModalDialogObserver& modalObserver() { return modal; }
    // The start-up picture while it is shown.
    QWidget* startupPicture() const { return picture; }
    int closeMenuId() const { return closeId; }
    // The sub-id recorded for a created window (negative while reparented); 0 for others.
    int recordedSubId(QObject* window) const { return subIdByWindow.value(window, 0); }
    int closeAllMenuId() const { return closeAllId; }

    static QString makeUniqueEdKey(const QUuid& guid, int subId);

public slots:
    void editor_helper(quint32 id, TAddOnDescriptor* desc, quint32 modifierFlags);
    void doCloseWindow();
    void window_close(int);
    void doCloseAllWindows();
    void window_closeAll(int not_used);
    void layerMenuAboutToShow();
    void createdEditorsDestroyedHandler(QObject* object);
    bool UI_reopenSavedEditorWindows();
    void destroyHiddenWindows();

protected slots:
    void windowsMenuAboutToShow();

private:
    void lock(bool take) const;
    void showStartupPicture();
    void removeStartupPicture();
    // The registered window that holds the keyboard focus, or the last one shown.
    QWidget* focusedEditorWindow() const;
    void writeLayout(QDataStream& stream);
    // A loaded layout brings the MIDI port pair back to the ports of the preferences.
    void selectMidiPortsFromPreferences();
    void readLayout(QDataStream& stream);

    CompIMPInitialise_vst_rack_qx* const host;
    QPointer<QWidget> mainWidgetPtr;
    QMenuBar* bar = nullptr;
    mutable QWidget* stepParentWidget = nullptr;
    QStack<QVariant> savedUiRecords;
    QBuffer* uiStateBuffer = nullptr;
    QMap<QString, QObject*> editorsByKey;
    QMap<QString, QRect> closedGeometryByKey;
    QMap<QObject*, int> subIdByWindow;
    QMap<QString, TMenuMapInfo*> menusByTitle;
    bool restoringUi = false;
    TModalDialogObserver modal{nullptr};
    std::atomic<int> reopenRequests{0};
    int closeAllId = 0;
    int closeId = 0;
    QPointer<QWidget> picture;
    QList<QObject*> windowsHoldingLock;
    QList<QPointer<QObject>> windowsToDelete;
    // The deletion of closed windows waits for the editor's nested loops to return.
    bool deletionWaits = false;
};
using CUserInterfaceServer_vst_rack_qx = CUserInterfaceServer;
