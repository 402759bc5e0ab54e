#pragma once

#include "addons/mainEditor/mixers/part/MixerPartSBarForm.h"
#include "addons/mainEditor/mixers/part/PartStripVoice.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// One part strip of the small part mixer: the part's voice (category and name; bank and program
// in its information text), pan, volume and solo. It takes a voice dragged from this editor's
// voice library and reports the part's voice edit flag; its select button is the mixer's.
class MixerPartSBar : public QFrame, public Ui::MixerPartSBar {
    Q_OBJECT

public:
    MixerPartSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window, int x, int y);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    void refresh();

    int part() const { return voice.part(); }
    bool isSelected() const { return voice.isSelected(); }
    bool isStretched() const { return voice.isStretched(); }
    QLabel* dropMark() const { return voice.dropMark(); }

signals:
    void editFlagChanged(int, bool);

public slots:
    void setPart(int part);
    void select(bool on = true);
    void stretch(bool on);
    void updateEditFlag();
    void updateCategory();
    void updateBank();
    void updateProgramNumber();
    void updateVoiceName();

protected slots:
    void soloChanged(bool on);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateVoiceLibraryInfo();

    MainEditorIEditorExtensions_vst_rack_qx* window;
    QString programText;
    PartStripVoice voice;
};
