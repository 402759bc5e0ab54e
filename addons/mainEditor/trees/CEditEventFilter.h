#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QObject>

// The context-menu filter the trees install; until its menus exist it lets every event pass.
class CEditEventFilter : public QObject {
    Q_OBJECT

public:
    CEditEventFilter(MainEditorIEditorExtensions_vst_rack_qx*, QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject*, QEvent*) override { return false; }
};
