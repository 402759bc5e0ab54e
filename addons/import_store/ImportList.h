#pragma once

#include "addons/import_store/LibraryListControls.h"
#include "console/types/VoiceBank.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class CImportEventFilter;
class J5VIMemAPI_vst_rack_qx;
class QMimeData;
class QStackedWidget;

// The voices of one file, by bank or by category, and the source of the drags onto the
// user-bank list. The list never parses a file: the memory API lists the file's voices and reads
// one voice's data. Each view has its own records: an item index of a view's list indexes that
// view's records (in the category view a voice with two categories has two).
class ImportList : public QWidget {
    Q_OBJECT

public:
    enum ListView { BankView = 0, CategoryView = 1 };

    struct VoiceProgram {
        unsigned int contentNumber = 0;
        VoiceBank::Bank bank = VoiceBank::kPR1;
        QString bankName;
        int number = 0;
        QString name;
        QString entry;
    };

    static const QString NoVoiceName;
    static const QString NoCategory;
    // The names the drag image shows at most.
    static constexpr int kDragImageNames = 15;

    ImportList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi, ListView view);

    // Lists the file's voices in both views; false, both views empty and no file, when the memory
    // API cannot list it.
    bool makeListFromFile(const QString& path);
    void setCurrentView(ListView view);
    ListView currentView() const { return view; }
    CLibraryList_vst_rack_qx* currentList() const { return getLibraryList(view); }
    CLibraryList_vst_rack_qx* getLibraryList(int view) const;
    const QList<VoiceProgram>& getVoiceProgramList(int view) const;
    const QList<VoiceProgram>& getCurrentVoiceProgramList() const {
        return getVoiceProgramList(view);
    }
    const QString& fileName() const { return file; }

    // Index accessors of the current view; false (nothing stored) outside its records.
    bool getVoiceBankNumber(int index, VoiceBank::Bank* bank, int* number) const;
    bool getCurrentVoiceBankNumber(VoiceBank::Bank* bank, int* number) const;
    bool getVoiceContentNumber(int index, unsigned int* contentNumber) const;
    bool getVoiceName(int index, QString* entry, QString* name) const;
    bool getVoiceData(QByteArray* data, unsigned int contentNumber) const;
    int getCursorFolder() const;
    int getCursorItem() const;
    QList<int> getSelectItemList() const;
    QList<int> getFolderItemList(int index) const;

    // The drag of the current selection (or, in the bank view, of the bank under the cursor);
    // the number of indexes, 0 and no data when there is nothing to drag.
    int createMimeData(QMimeData** mime, QStringList* names) const;
    // The picture dragged along: the names in bands fading out one after another.
    static QPixmap dragImage(const QStringList& names);

    LibraryListControls controls;

signals:
    void clickCategory();
    void clickBank();
    void selectChanged();

public slots:
    void scrollUpdate();
    void search(const QString& text);
    void dragVoice();
    void allOpen();
    void allClose();
    void doCategory() { emit clickCategory(); }
    void doBank() { emit clickBank(); }

private:
    void addVoice(unsigned int contentNumber, const QString& entry);

    J5VIMemAPI_vst_rack_qx* api;
    QStackedWidget* stack;
    QPointer<CLibraryList_vst_rack_qx> lists[2];
    QList<VoiceProgram> programs[2];
    ListView view;
    QString file;
    QList<QMetaObject::Connection> viewLinks;
    CImportEventFilter* menuFilter;
};
