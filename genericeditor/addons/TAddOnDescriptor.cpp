#include "genericeditor/addons/TAddOnDescriptor.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QLibrary>

TAddOnDescriptor::TAddOnDescriptor(QLibrary* library, IGenericEditorPluginInterface* plugIn,
                                   const QDir& folder)
    : library(library), plugIn(plugIn), folder(folder) {}

TAddOnDescriptor::~TAddOnDescriptor() {
    IGenericEditorPluginInterface* addOn = plugIn;
    plugIn = nullptr;
    if (addOn)
        addOn->Release();
    delete library;
}
