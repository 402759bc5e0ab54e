#pragma once

// The contract between the editor host and its add-ons, the one header an add-on includes.
// An add-on library exports j5v_factory; the host loads every add-on of the installation,
// hands each the memory API and the client services once, asks it for the records of its
// editors (menu items, window flags) and has it create the editor windows. The order of the
// virtual operations is the calling contract: nothing is ever inserted between them.

#include "platform/com/IUnknown.h"

#include <QKeySequence>
#include <QString>
#include <QUuid>

#include <cstdint>

class IClientServices;
class IGenericEditorPluginInterface;
class IMemAPI;
class QWidget;

inline constexpr CFUUIDBytes kIGenericEditorPluginInterfaceID =
    uuidFromText("6E5CB24E-A0BB-400D-9B75-042334A0C76A");

// Bits of TGP_Information::flags.
enum : std::uint16_t {
    // An open window with the same editor key is brought back instead of a new one.
    kGPReuseWindow = 0x0001,
    // A separator precedes the menu item when its menu already has entries.
    kGPSeparatorBefore = 0x0002,
    // The editor is a command: created, initialised, executed once and deleted; never saved
    // in the window layout.
    kGPCommand = 0x0008,
    // No memory-API lock while the editor is created; with kGPCommand no busy preparation.
    kGPNoLock = 0x0010,
    // With kGPCommand: a caller that asks for the widget receives it unexecuted.
    kGPCommandWindow = 0x0020,
    // Opened when all default editors of the add-on are opened.
    kGPOpenByDefault = 0x0040,
    // A tool window that stays on top.
    kGPToolWindow = 0x0080,
    // The window survives being closed: it is not deleted on close.
    kGPKeepOnClose = 0x0100,
    // The add-on's other open editors close before this one opens.
    kGPExclusive = 0x0200,
};

// The description of one editor of an add-on. The add-on allocates it, fills it in and gets
// it back through GP_releaseInformation; the record owns the three objects it points to.
struct TGP_Information {
    TGP_Information() = default;
    explicit TGP_Information(const QUuid& addOnGuid) : guid(addOnGuid) {}
    ~TGP_Information() {
        delete title;
        delete shortcut;
        delete menuPath;
    }
    TGP_Information(const TGP_Information&) = delete;
    TGP_Information& operator=(const TGP_Information&) = delete;

    // The editor's GUID; with the sub-id it names the editor's window.
    QUuid guid;
    // The add-on that creates this editor; null means the add-on that gave the record.
    IGenericEditorPluginInterface* module = nullptr;
    // Handed to GP_selectSubId once the editor opened; 0 means the editor index.
    std::int32_t selectSubId = 0;
    // The window title; null means "KORAL-RACK QX".
    QString* title = nullptr;
    // The shortcut of the editor's menu item.
    QKeySequence* shortcut = nullptr;
    // The menu levels joined by "[/]", the last level being the item's text; null: no item.
    QString* menuPath = nullptr;
    // Sort keys of the menu items; add-ons keep both as one 32-bit value, menuOrder low.
    std::uint16_t menuOrder = 2200;
    std::uint16_t menuSubOrder = 2200;
    std::uint16_t flags = kGPReuseWindow;
    // Registered with the memory API together with guid and windowControlId when not empty.
    char windowControlName[9] = {};
    // Set by the add-ons, never read by the host.
    std::uint8_t reserved = 1;
    std::int32_t windowControlId = 0;
    // The editor's explicit sub-id, used when 1 or more.
    std::int32_t subId = 0;
    // The id given to every menu level of the item.
    std::int32_t menuId = -1;
    // The id of the menu item itself.
    std::int32_t menuItemId = -1;
};

class IGenericEditorPluginInterfaceBase : public IUnknown {
protected:
    ~IGenericEditorPluginInterfaceBase() = default;
};

// Results are result codes (S_OK, E_FAIL, E_NOTIMPL); operations with an int* result report
// their code there when it is given (the host passes null).
class IGenericEditorPluginInterface : public IGenericEditorPluginInterfaceBase {
public:
    // Called once per add-on with the memory API and the host's client services.
    virtual HRESULT GP_initialize(IMemAPI* api, IClientServices* services) = 0;
    // Never called by the host: an add-on ends with its last Release.
    virtual HRESULT GP_terminate() = 0;
    // 0 after the add-on menus were built, 1 when the host view removed its user interface,
    // 2 when saved editors were reopened.
    virtual HRESULT GP_uiEvent(unsigned event) = 0;
    // The number of editors the add-on offers.
    virtual int GP_editorCount(int* result) = 0;
    // A new record of editor index (from 1), or null.
    virtual TGP_Information* GP_inforamtion(int index, int* result) = 0;
    // The same record, asked with the Command key held and for the menus.
    virtual TGP_Information* GP_rawInformation(int index, int* result) {
        return GP_inforamtion(index, result);
    }
    // Takes a record back; the add-on destroys it. E_FAIL for a null record.
    virtual HRESULT GP_releaseInformation(TGP_Information* information) = 0;
    // A new editor window for the sub-id, or null.
    virtual QWidget* GP_create(int subId, int* result) = 0;
    // The extension part of one of the add-on's windows: an IEditorExtensions_vst_rack_qx*.
    virtual void* GP_extension(QWidget* window, int* result) = 0;
    // Selects what an opened window shows.
    virtual HRESULT GP_selectSubId(QWidget*, int) { return E_NOTIMPL; }
    // Another interface of the add-on, or null.
    virtual void* GP_queryInterface(const QUuid&) { return nullptr; }
    virtual ~IGenericEditorPluginInterface() = default;
};

// The add-on library's export: a new add-on object with one reference, or null.
using J5vFactoryFunction = IGenericEditorPluginInterface* (*)();
inline constexpr const char* kJ5vFactorySymbol = "j5v_factory";
