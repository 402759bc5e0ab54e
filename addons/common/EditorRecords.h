#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "utilities/Y_GUID.h"

#include <cstdint>

// The records the add-ons hand the host for their editors.

// A new record of an editor of the add-on with that id and title; the id is given in its
// written order, as the host compares it byte for byte.
TGP_Information* newEditorRecord(const Y_GUID& guid, const QString& title);

// Gives the record its menu item: the menu and item texts translated in context and joined by
// "[/]", the shortcut (none for null), the two sort keys, and flags ORed into the record's.
void setMenuItem(TGP_Information& record, const char* context, const char* menu, const char* item,
                 const char* shortcut, std::uint16_t group, std::uint16_t order,
                 std::uint16_t flags);
