#pragma once

#include <QObject>

struct TAddOnDescriptor;

// One add-on menu item's way to the user-interface server: the item triggers the router, which
// tells the server the editor index, the add-on and the keyboard modifiers held. A child of
// the item's menu, so that a rebuilt menu takes its routers with it.
class TSlotRouter : public QObject {
    Q_OBJECT
public:
    TSlotRouter(QObject* parent, TAddOnDescriptor* descriptor, quint32 id)
        : QObject(parent), descriptor(descriptor), id(id) {}

    TAddOnDescriptor* addOn() const { return descriptor; }

signals:
    void trigger_editor_helper(quint32 id, TAddOnDescriptor* desc, quint32 modifierFlags);

public slots:
    void menuActionRouter();

private:
    TAddOnDescriptor* descriptor;
    quint32 id;
};
