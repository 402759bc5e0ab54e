#pragma once

#include "addons/mainEditor/libraries/LibraryDocumentMarks.h"
#include "addons/mainEditor/libraries/LibrarySuperClass.h"

#include <QList>

// The panel from which the audition phrase of a part's voice is picked, one of the preset
// phrases listed by phrase category. A pick writes the part's phrase number at once; OK, or a
// switch to another part while the panel stays open, leaves one undo step back to the number
// of the binding; Cancel writes that number back. Its Qt class name is "LibraryPhrase".
class LibraryPhrase : public LibrarySuperClass {
    Q_OBJECT

public:
    static const QString NoCategory;

    LibraryPhrase(QWidget* parent, LibraryPanelHost* mainEditor);

    // Builds the list once, from the memory API's phrase list.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Binds the panel to part (0 in voice mode): the previous part's picks become their undo
    // step first; the cursor goes to the part's phrase. The bound part again does nothing.
    void setPart(int part);
    // One undo step back to the number of the binding, when a pick was made since.
    void pushUndo();

    int boundPart() const { return part; }
    bool isChanged() const { return changed; }

public slots:
    void decideClose() override;
    void cancelClose() override;

protected slots:
    void programChange(int index) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int part = -1;
    bool changed = false;
    int savedPhraseNumber = 0;
    LibraryDocumentMarks documentMarks;
    // The phrase number of each list item, in the order of adding.
    QList<int> phraseNumbers;
};
