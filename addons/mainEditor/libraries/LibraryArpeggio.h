#pragma once

#include "addons/mainEditor/libraries/LibraryPartSnapshot.h"
#include "addons/mainEditor/libraries/LibraryProgram.h"

#include <QByteArray>
#include <QList>
#include <QMap>

// The panel from which the arpeggio type of one slot (SF1 to SF5, index 0 to 4) of a part is
// picked, with an "Off" entry in both views. A pick is heard at once; OK keeps it and empties
// the undo history; Cancel gives back the voice selection, the voice, multi and arpeggio images
// and the voice edit flag as they were at binding, in one batch.
class LibraryArpeggio : public LibraryProgram {
    Q_OBJECT

public:
    static const QString NoArpeggioName;
    static const QString NoCategory;
    static const QString NoNumber;
    static const QString OffName;
    // Keys from here on are user types, numbered from 1.
    static constexpr unsigned kFirstUserKey = 8192;

    LibraryArpeggio(QWidget* parent, LibraryPanelHost* mainEditor);

    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Keys of the shown items, in the order they were added (0 for "Off").
    const QList<unsigned>& categoryKeys() const { return categoryNumbers; }
    const QList<unsigned>& bankKeys() const { return bankNumbers; }

public slots:
    // Binds the panel to a part and slot, takes the snapshot for Cancel and rebuilds the view.
    void setPartSF(int part, int sf);
    void decideClose() override;
    void cancelClose() override;

protected slots:
    void programChange(int index) override;
    void refreshList() override {}
    void updateOnlineState(int) override {}
    // The common arpeggio index changed: a shown panel accepts and closes.
    void updateSF();

protected:
    void createCategoryList() override;
    void createBankList() override;

private:
    struct Shown {
        QString bankName;
        QString number;
        QString name;
        QString category;
        QString subCategory;
    };
    // What an entry of the arpeggio list shows; false when its bank has no name.
    bool describe(unsigned key, const QString& text, Shown* shown) const;
    int currentType() const;
    void snapshot();
    void restore();

    int part = 0;
    int sf = 0;
    bool changed = false;
    short assignTypeElement = 54;
    short assignTypeParam = 1;
    QMap<unsigned, QString> arpeggioList;
    LibraryPartSnapshot saved;
    QList<unsigned> categoryNumbers;
    QList<unsigned> bankNumbers;
    CSimpleNotifier* indexNotifier = nullptr;
};
