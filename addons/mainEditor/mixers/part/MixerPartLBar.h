#pragma once

#include "addons/mainEditor/mixers/part/MixerPartLBarForm.h"
#include "addons/mainEditor/mixers/part/PartStripVoice.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// One part strip of the large part mixer: the part's voice (categories, bank, program, name),
// EQ, insertion switch, sends, pan, volume, receive channel, output select, arpeggio switch and
// solo. The sends show only in the wide layout and while the output is the main pair (0) or a
// drum voice's "drum" (25). Takes a voice dragged from this editor's voice library.
class MixerPartLBar : public QFrame, public Ui::MixerPartLBar {
    Q_OBJECT

public:
    static constexpr int kMainOutput = 0;
    static constexpr int kDrumOutput = 25;

    MixerPartLBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow, int x,
                  int y);

    void initialize(J5VIMemAPI_vst_rack_qx* memapi);
    void refresh();
    void updateVoiceLibraryInfo();

    int part() const { return voice.part(); }
    bool isSelected() const { return voice.isSelected(); }
    bool isStretched() const { return voice.isStretched(); }
    bool isDrumVoice() const { return drum; }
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
    void updateVoiceType();

protected slots:
    void soloChanged(bool on);
    void outputSelectChanged(int output);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showSends(int output);

    MainEditorIEditorExtensions_vst_rack_qx* window;
    PartStripVoice voice;
    CSimpleNotifier* voiceType = nullptr;
    bool drum = false;
};
