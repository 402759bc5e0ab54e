#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuningForm.h"

#include <QPointer>

// The page of the eight micro tuning tables. The selector is the editor state's table number;
// the table area is bound to that table, and the initialise button resets it after recording
// its name and offsets as one undo step. The button's information text names the table. Qt
// class name "MultiCommonMicroTuning".
class MultiCommonMicroTuning : public CEditor, public Ui::MultiCommonMicroTuning {
    Q_OBJECT

public:
    explicit MultiCommonMicroTuning(MainEditorIEditorExtensions_vst_rack_qx* window);
    ~MultiCommonMicroTuning() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api) override;

public slots:
    // Binds the table area to table (0 to 7) and renames the button's information text.
    void setMicroTuningNumber(int table);
    // Records the shown table's offsets and name for undo, then resets it.
    void initializeMicroTuning();

private:
    // The page may outlive the window that shows it (it is kept unparented between showings).
    QPointer<QObject> shownBy;
};
