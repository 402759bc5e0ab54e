#pragma once

#include <QDir>
#include <QList>
#include <QUuid>

class CMenuStyle;
class IGenericEditorPluginInterface;
class QLibrary;

// One loaded add-on: its library, the object its factory made (one reference) and the folder
// that holds the library file. Destroying it releases the add-on and deletes the QLibrary
// object; the library itself stays loaded, since objects of it may still be about.
struct TAddOnDescriptor {
    TAddOnDescriptor(QLibrary* library, IGenericEditorPluginInterface* plugIn, const QDir& folder);
    ~TAddOnDescriptor();
    TAddOnDescriptor(const TAddOnDescriptor&) = delete;
    TAddOnDescriptor& operator=(const TAddOnDescriptor&) = delete;

    // Null at load; the GUID of the add-on's records once the menus were built.
    QUuid addOnGuid;
    QLibrary* library;
    IGenericEditorPluginInterface* plugIn;
    QDir folder;
};

// The loaded add-ons in load order; owns its descriptors and deletes them, in that order,
// when cleared.
class TAddOnList : public QList<TAddOnDescriptor*> {
public:
    TAddOnList() = default;
    ~TAddOnList() { clearAll(); }
    TAddOnList(const TAddOnList&) = delete;
    TAddOnList& operator=(const TAddOnList&) = delete;

    void clearAll() {
        const QList<TAddOnDescriptor*> descriptors = *this;
        clear();
        for (TAddOnDescriptor* descriptor : descriptors)
            delete descriptor;
    }

    // Whether the add-ons were handed the memory API (once per root component).
    bool initialised = false;
    CMenuStyle* menuStyle = nullptr;
};
