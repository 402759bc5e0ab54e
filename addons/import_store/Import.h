#pragma once

#include "addons/common/DialogModality.h"
#include "addons/import_store/ImportForm.h"
#include "console/sync/SyncConsent.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class ImportList;
class ImportUserBankList;
class J5VIMemAPI_vst_rack_qx;

// Brings voices from a file into the instrument's user banks: the file's voices on the left
// (by category or by bank), the user banks on the right; the import button or a drag puts the
// chosen voices into consecutive slots of one bank, or a whole bank into another. Each voice is
// written into the editor's bank and, online, sent to the instrument when the run ends. Nothing
// is asked and no message is shown: a voice that cannot be imported ends its run.
class Import_vst_rack_qx : public QFrame, public Ui_import {
    Q_OBJECT

public:
    static constexpr unsigned kModalSteps =
        DialogModality::TakeKeyboard | DialogModality::EndCompareAndLibrary;
    static const QString kImportFilter;
    static constexpr QRect kImportListGeometry{79, 98, 491, 461};
    static constexpr QPoint kUserBankListPosition{581, 98};

    explicit Import_vst_rack_qx(QWidget* parent);

    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;
    void initialize();
    void terminate() {}

    // May the voice at index source of the import list's current view go to the user-bank
    // slot at index target? Both must resolve and be of one bank type.
    bool canImport(int source, int target) const;
    bool doImport(int source, int target);
    // What an imported voice brings: the editor's initial data for its own placeholders, the
    // musician's for every other voice.
    SyncConsent::Holding importedOrigin(const QByteArray& data) const;
    // A run of voices into consecutive slots from target, never past the end of its bank.
    bool doImport(QList<int>& sources, int target);
    bool doBankImport(int source, int target);
    // Reads a file into the import list, as a chosen file is read; false when it cannot be.
    bool openFile(const QString& path);
    // What the window says of a file whose voices it cannot list.
    static QString refusedFileText(const QString& path);

    ImportList* importList() const;
    ImportUserBankList* userBankList() const;
    const QString& filePath() const { return path; }

public slots:
    void fileOpenClicked();
    void importClicked();
    void bankClicked();
    void categoryClicked();
    void bankClick();
    void categoryClick();
    void selectChanged();

private:
    void viewChanged();

    J5VIMemAPI_vst_rack_qx* api = nullptr;
    QString path;
    QPointer<ImportList> voices;
    QPointer<ImportUserBankList> banks;
};
