#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

namespace Ui {
// The form part of the view, which its designer form fills.
class ModeSync {};
} // namespace Ui

// The mode, online and synchronisation bar above the mixers. Its shell: the window's views are
// placed, bound and driven through these operations; what it shows comes with the view itself.
class ModeSync : public QFrame, public Ui::ModeSync {
    Q_OBJECT

public:
    ModeSync(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }

public slots:
    void compareMode(bool on);
    void onlineClicked();
    void onlineChanged(int online);
    void syncCompleted();

private:
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};
