#pragma once

#include "platform/com/ComResult.h"

class CompIMPInitialise_vst_rack_qx;
class IUnknown;
class QDataStream;
class QMenu;
class QPoint;
class QRect;
class QString;
class QUuid;
class QWidget;

// The editor host's services to its add-ons: editor windows, menus, help and the window
// layout. One editor is named by its add-on's editor GUID and a sub-id (its index from 1).
// Results are 0 for success and E_FAIL for failure, unless an operation says otherwise. The
// order of the operations is the calling contract with the add-ons.
class IClientServices {
public:
    // The main widget, the parent of every editor window (may be null); E_FAIL for null out.
    virtual HRESULT CS_mainWidget(QWidget** widget) = 0;
    // The folder of the loaded add-on whose interface pointer is addOn.
    virtual HRESULT CS_modulePath(IUnknown* addOn, QString& path) = 0;
    // The interface of the first loaded add-on with that GUID.
    virtual HRESULT CS_iUnk(const QUuid& addOn, IUnknown** out) = 0;
    // The open window of that editor (null when none); E_FAIL for a sub-id below 1.
    virtual HRESULT CS_isEditorOpened(const QUuid& addOn, int editor, QWidget** widget) = 0;
    // Makes the window a plain child of newParent (a window again for null) at pos.
    virtual HRESULT CS_reparent(QWidget* window, QWidget* newParent, const QPoint& pos,
                                bool show) = 0;
    // Opens (or brings back) that editor, or every default editor for a null GUID; S_OK when
    // a window was delivered.
    virtual HRESULT CS_openEditor(const QUuid& addOn, int editor, QWidget** widget,
                                  const QRect* placement, bool show) = 0;
    // Closes one editor window, or all of them for null; Qt thread only. The closed windows are
    // deleted from the event loop, so a control of one of them may ask.
    virtual HRESULT CS_closeEditor(QWidget* window) = 0;
    // Reopens the saved window layout (from the in-memory copy when fromBuffer), or the
    // default editors when there is none.
    virtual HRESULT CS_reopenDefaultEditors(bool fromBuffer) = 0;
    // The host menu with that title, made when missing.
    virtual HRESULT CS_menuObject(const QString& title, QMenu** out) = 0;
    // The host menu with that menu id.
    virtual HRESULT CS_menuObjectFromID(int id, QMenu** out) = 0;
    // The editor window that has the keyboard focus.
    virtual HRESULT CS_activeWindow(QWidget** out) = 0;
    virtual HRESULT CS_updatePortInformation() = 0;
    // Closes the window that holds the main widget once the event loop has control again, so
    // that the control of the editor that asked is not ended under its own signal.
    virtual HRESULT CS_closeParent() = 0;
    // Opens the help document "<name>.pdf"; answers S_OK.
    virtual HRESULT CS_showHelp(const QString& name) = 0;
    // Writes or reads the window layout on the caller's stream.
    virtual HRESULT CS_saveViaStream(QDataStream& stream) = 0;
    virtual HRESULT CS_loadViaStream(QDataStream& stream) = 0;
    // The host component (not a result code).
    virtual CompIMPInitialise_vst_rack_qx* CS_compInitialize() = 0;
    // The first non-null answer of the loaded add-ons' GP_queryInterface, in load order.
    virtual void* CS_queryInterface(const QUuid& iid) = 0;

protected:
    ~IClientServices() = default;
};
