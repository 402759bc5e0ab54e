#pragma once

#include "addons/mainEditor/libraries/LibrarySuperClass.h"

#include <QList>

// The panel from which a preset multi (mixing) of the banks "Preset 1" to "Preset 3" is picked.
// A pick only remembers the entry; OK loads it into the editor in one batch (one bulk to the
// instrument when online) and empties the undo history. Cancel and an external close load
// nothing, and every close forgets the pick. Its Qt class name is "LibraryMulti".
class LibraryMulti : public LibrarySuperClass {
    Q_OBJECT

public:
    struct MultiProgram {
        quint32 bank = 0;
        quint32 number = 0;
    };

    LibraryMulti(QWidget* parent, LibraryPanelHost* mainEditor);

    // Builds the list once, from the memory API's multi list.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;

    const QList<MultiProgram>& entries() const { return programs; }
    bool isChosen() const { return chosen; }

public slots:
    void decideClose() override;
    // Closes without loading.
    void externalClose() override;

protected slots:
    void programChange(int index) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool chosen = false;
    int chosenIndex = 0;
    QList<MultiProgram> programs;
};
