#pragma once

#include "widgets/buttons/CRadioButton.h"

#include <QAtomicInt>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QTimer>

class COnOffButton;

// The part-select radio button of the mixers: a caption, an edit-flag lamp and a MIDI-note
// lamp drawn over the radio button, which shows its two-state image only in compare mode. The
// note lamp lights at the first held note and goes out 100 ms after the last; notes may be
// reported from any thread (the count is kept under a mutex, the timer runs on the Qt thread).
// With a strip it also lays an invisible click area over the strip's bottom 22 rows, beneath
// the strip's other controls, which clicks and focuses this button.
class CMixerPartSelect : public CRadioButton {
    Q_OBJECT

public:
    enum EditFlagType { FileEditFlag = 0, VoiceEditFlag = 1 };

    static constexpr int kNoteOffDelayMs = 100;
    static constexpr int kStripClickRows = 22;

    CMixerPartSelect(QWidget* parent, QWidget* strip, const QString& caption,
                     const QString& imagePath, int x, int y);
    ~CMixerPartSelect() override;

    // 0 the file edit-flag lamp, 1 the voice one, anything else none. No repaint.
    void setEditFlagType(int type);
    // Clears the held-note count and the lamp; no repaint, no timer change.
    void noteStatusClear();
    void noteOffTimerStart();
    void noteOffTimerStop();

    QString caption() const { return captionText; }
    bool editFlag() const { return editFlagOn; }
    bool isCompareMode() const { return compareOn; }
    bool noteLamp() const;
    int heldNotes() const;
    COnOffButton* stripClickArea() const { return clickArea; }
    const QTimer& noteOffTimer() const { return offTimer; }

    // The timer work a posted call does on the Qt thread.
    void startOffTimer();
    void stopOffTimer();
    static void runPostedTimerCall(QObject* object, void (CMixerPartSelect::*call)());

public slots:
    void setEditFlag(bool flag = true);
    void setNoteOn(bool on);
    void compareMode(bool on);
    void slotSetNoteOn();
    void slotNoteStateUpdate();

signals:
    void updateNoteState();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Posts the timer call unless it may run at once (on the Qt thread, nothing posted ahead of
    // it); true when posted.
    bool postTimerCall(void (*bridge)(QObject*));

    QString captionText;
    QPixmap buttonImage;
    QPixmap editFlagImage;
    QPixmap noteImage;
    bool editFlagOn = false;
    bool compareOn = false;
    int noteCount = 0;
    QTimer offTimer;
    mutable QRecursiveMutex noteMutex;
    bool noteLed = false;
    COnOffButton* clickArea = nullptr;
    QAtomicInt postedTimerCalls;
};
