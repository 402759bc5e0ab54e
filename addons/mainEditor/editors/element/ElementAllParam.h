#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "ui_ElementAllParam.h"

#include <QFrame>

class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;

// One row of the all-elements page: the main parameters of one fixed element (0 to 7) of the
// current part, and its waveform's name. The form names the current element ("FC"); since eight
// rows show eight elements at once, the row renames every such address to its own element of
// the current part ("FE" and the element's two digits) once it is initialised. A click on the
// waveform field asks the window for the waveform library of the element.
class ElementAllParam : public QFrame, public Ui::ElementAllParam {
    Q_OBJECT

public:
    ElementAllParam(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow,
                    int element);
    // Takes the waveform's entry off the window's information line.
    ~ElementAllParam() override;

    // Follows the element's waveform and renames the row's addresses to its element.
    virtual void initialize(J5VIMemAPI_vst_rack_qx* api);
    // Rewrites every "FC" address of obj and its descendants to "FE" and the row's element.
    void resetNamedAddress(QObject* obj);
    // Binds the row to its element of part and shows that element's waveform.
    void setPart(int part);
    // Shows or hides the mark of the waveform library being open for the element.
    void openWaveLibrary(bool open);
    int element() const { return rowElement; }
    int part() const { return currentPart; }

public slots:
    void showWaveLibrary();
    // Shows the waveform's name and gives the window its information text; nothing while the
    // element's waveform is not known yet.
    void updateWave();

private:
    MainEditorIEditorExtensions_vst_rack_qx* window;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    int currentPart = 0;
    const int rowElement;
    CSimpleNotifier* waveBank = nullptr;
    CSimpleNotifier* waveNumber = nullptr;
};
