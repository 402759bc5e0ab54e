#include "genericeditor/components/ObjectWrapper_vst_rack_qx.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/HostFramework.h"

#include <QCoreApplication>

void ObjectWrapper::doReleaseSelf() {
    if (component)
        doReleaseSelf_bridge(this);
}

void ObjectWrapper::doDiposeSelfAndFramework() {
    if (!component)
        return;
    component->deleteSelf();
    component = nullptr;
    deleteLater();
    qAddPostRoutine(release_component_usage_handler);
    TerminateFramework();
}
