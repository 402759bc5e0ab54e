#pragma once

#include <QObject>

class CompIMPInitialise_vst_rack_qx;

// Carries a root component through a call posted to the Qt thread. The function that receives
// it deletes it (later).
class ObjectWrapper : public QObject {
    Q_OBJECT
public:
    explicit ObjectWrapper(CompIMPInitialise_vst_rack_qx* component) : component(component) {}

    CompIMPInitialise_vst_rack_qx* component;

public slots:
    // The rest of the component's teardown, as a posted release would run it.
    void doReleaseSelf();
    // Deletes the component and ends the framework.
    void doDiposeSelfAndFramework();
};
using ObjectWrapper_vst_rack_qx = ObjectWrapper;

// Carries an inner component through a posted call; the receiving function deletes it.
template <class Component> class TObjWrapper : public QObject {
public:
    explicit TObjWrapper(Component* component) : component(component) {}
    Component* component;
};
