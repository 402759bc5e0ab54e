#pragma once

#include "addons/mainEditor/libraries/LibraryDocumentMarks.h"
#include "addons/mainEditor/libraries/LibraryProgram.h"

#include <QByteArray>
#include <QList>
#include <QMap>

// The panel from which the waveform (bank and number) of one voice element of a part is
// picked. A pick writes both at once; OK leaves one undo step back to the wave of the binding,
// however many picks came before; Cancel gives back the part's whole voice image and its voice
// edit flag in one batch.
class LibraryWave : public LibraryProgram {
    Q_OBJECT

public:
    struct WaveProgram {
        quint32 bank = 0;
        quint32 number = 0;
    };

    static const QString NoWaveName;
    static const QString NoCategory;

    LibraryWave(QWidget* parent, LibraryPanelHost* mainEditor);

    const QList<WaveProgram>& categoryEntries() const { return categoryPrograms; }
    const QList<WaveProgram>& bankEntries() const { return bankPrograms; }

public slots:
    // Binds the panel to a part and element (0 to 72), takes the snapshot for Cancel and
    // rebuilds the view.
    void setPartElement(int part, int element);
    void decideClose() override;
    void cancelClose() override;

protected slots:
    void programChange(int index) override;
    void refreshList() override {}
    void updateOnlineState(int) override {}

protected:
    void createCategoryList() override;
    void createBankList() override;

private:
    // Fills list and programs from the wave list, folders by category or by bank.
    void fillList(CLibraryList* list, QList<WaveProgram>& programs, bool byCategory);
    short selectElement() const;
    short numberElement() const;

    int part = 0;
    int element = 0;
    bool changed = false;
    QMap<unsigned, QMap<unsigned, QString>> waveList;
    int savedVoiceEditFlag = 0;
    int savedWaveSelect = 0;
    int savedWaveNumber = 0;
    QByteArray savedVoice;
    LibraryDocumentMarks documentMarks;
    QList<WaveProgram> categoryPrograms;
    QList<WaveProgram> bankPrograms;
};
