#pragma once

#include "addons/mainEditor/libraries/LibraryPartSnapshot.h"
#include "addons/mainEditor/libraries/LibraryProgram.h"
#include "addons/mainEditor/libraries/VoiceLibraryMenuAnswers.h"
#include "console/sync/SyncConsent.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>

class CNameEditor;
class QDrag;
class QLabel;
class QMimeData;
class QTimer;
namespace voice_payload {
struct Payload;
}

// The panel from which the voice of one part (or of voice mode) is chosen, by category or by
// bank. A pick changes the part's voice at once so that it is heard; picks made while a change
// runs collapse into one later change to the last of them. OK keeps the voice; Cancel gives back
// the voice, the parameter images a voice change replaces and the voice edit flag as they were
// when the panel was set to the part, in one batch. The category view carries a favourite check
// box per entry; the bank view takes copies, pastes, drops and renames of user voices. Its Qt
// class name is "LibraryVoice".
class LibraryVoice : public LibraryProgram, public VoiceLibraryMenuAnswers {
    Q_OBJECT

public:
    struct VoiceProgram {
        quint32 bank = 0;
        quint32 number = 0;
        friend bool operator==(const VoiceProgram&, const VoiceProgram&) = default;
    };
    // One line of the category view: the voice filed under its main category
    // (bySecondCategory 0) or under its second one (1).
    struct VoiceInfoCategorySorted {
        int bySecondCategory = 0;
        int bank = 0;
        int number = 0;
        int mainCode = 0;
        // The other category code, kNoCode when there is none.
        int secondCode = 0;
        QString name;
        // The favourite flag of this filing: the first by main category, the second by second.
        bool favorite = false;
    };

    static const QString NoVoiceName;
    static const QString NoCategory;
    // Category codes are category * 16 + sub category; 256-271 is "No Assign".
    static constexpr int kNoCode = 272;
    static constexpr int kNoAssignFirst = 256;
    // The waits of the coalesced picks and of a close that must let a change end first.
    static constexpr int kRetryMs = 100;
    static constexpr int kOkFlashMs = 200;
    static constexpr int kAutoAuditionPreference = 541;
    static constexpr int kNameLength = 20;

    static bool isDrumBank(quint32 bank) { return bank >= 12 && bank <= 14; }
    static bool isWritableBank(quint32 bank) {
        return (bank >= 8 && bank <= 10) || bank == 14 || bank == 15;
    }
    static bool isPresetExportBank(quint32 bank) { return isWritableBank(bank) && bank != 15; }
    static constexpr quint32 kMixingBank = 15;

    // The window passes itself as parent; it is also the editor whose payloads count as this
    // window's own.
    LibraryVoice(QWidget* parent, LibraryPanelHost* mainEditor);
    ~LibraryVoice() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    int currentPart() const { return part; }
    bool hasChangedVoice() const { return voiceChanged; }
    bool isVoiceChanging() const { return voiceChanging; }
    bool isRequestPending() const { return requestPending; }
    const QList<VoiceInfoCategorySorted>& categoryEntryList() const { return categoryEntries; }
    const QList<VoiceProgram>& categoryProgramList() const { return categoryPrograms; }
    const QList<VoiceProgram>& bankProgramList() const { return bankPrograms; }
    QLabel* okFlash() const { return okImage; }
    CNameEditor* renameEditor() const { return nameEditor.data(); }
    int renameTarget() const { return renameIndex; }
    // The 100 ms single-shot timers of a coalesced pick and of a close that waits for it.
    QTimer* pickTimer() const { return requestTimer; }
    QTimer* closeRetryTimer() const { return closeTimer; }

    // ---- Transfer of voices
    // A new data object with the shown view's selected voices, or its cursor bank when nothing
    // is selected in the bank view; null with 0 when no voice could be written. names gets the
    // display names of the first 15 voices, or the bank name.
    int createMimeData(QMimeData** data, QStringList* names = nullptr) const;
    // The panel's right-button menu asks these four through VoiceLibraryMenuAnswers.
    bool canCopy() const override;
    bool canPaste() const override;
    bool canFolderDrop(int index, const QMimeData* data, Qt::DropAction* action) const;
    bool canItemDrop(int index, const QMimeData* data, Qt::DropAction* action) const;
    // Stores the payload from bank-view item index on, as a paste or a drop.
    void setMimeData(const QMimeData* data, int index, bool paste);
    bool canRename(const QPoint& globalPos) override;
    bool canSaveVSTPreset() const override;
    // The picture a drag shows for the given names.
    static QPixmap dragPicture(const QStringList& names);

public slots:
    void setPart(int part, bool silent);
    void setPart(int part) { setPart(part, false); }
    // A voice dropped on a part strip: changed at once, without coalescing.
    void voiceChange(int bank, int number);
    void decideClose() override;
    void cancelClose() override;
    void cancel() override;
    void doCopy();
    void doPaste();
    void doRename(int index);
    void doRename() { doRename(-1); }
    void doClearAllFavorites();
    void doSaveVSTPreset();
    void doFolderDrop(int index, const QMimeData* pMimeData);
    void doItemDrop(int index, const QMimeData* pMimeData);

protected slots:
    void programChange(int index) override;
    void refreshList() override;
    void favoriteChange(int index, bool on);
    void nameEditorAbort();
    void nameEditorAccept();
    void voiceChangeRequest();
    void autoAudition(bool on);

protected:
    void createCategoryList() override;
    void createBankList() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // In-place refreshes after a rename or a paste: names, texts and marks, keeping cursor,
    // selection, folders and scroll position.
    void updateCategoryList();
    void updateBankList();
    // Starts the drag of the shown view's selection (the lists' drag callback).
    void dragVoice();

private:
    struct Codes {
        QString name;
        QList<int> codes;
    };
    static Codes splitName(const QString& raw);
    void createVoiceCategoryList();
    void createCategoryItem(const QString& bankName, const VoiceInfoCategorySorted& e,
                            QString& folder, QStringList& texts) const;
    void createBankItem(const QString& raw, int number, QString& name, QStringList& texts) const;
    QString categoryName(int code) const;
    QString subCategoryName(int code) const;
    // The part's voice as a bank index and program number; false when its bank select pair
    // names no bank.
    bool currentVoice(VoiceProgram* voice) const;
    int partValue(short element, short param) const;
    void setAuditionSwitch(bool on);
    void restoreSnapshot();
    // The panel's own voice change of the part, marked while it runs.
    bool changePartVoice(quint32 bank, quint32 number);
    void queueRequest(quint32 bank, quint32 number);
    bool busy() const { return voiceChanging || requestPending; }
    const QList<VoiceProgram>* shownPrograms() const;
    bool validIn(const QList<VoiceProgram>& records, int index) const {
        return index >= 0 && index < records.size();
    }
    // What every acceptance test asks of the payload and the bank-view target.
    bool acceptsAt(int index, const QMimeData* data) const;
    // Stores record k into the slot of bank-view item targets[k], holding origins[k], while
    // both last.
    void storeRecords(const QList<int>& targets, const QList<QByteArray>& names,
                      const QList<QByteArray>& datas, const QList<SyncConsent::Holding>& origins);
    // What each record's voice holds, read before anything is written: a voice of a user slot of
    // this editor, as the slot holds it still, holds what the slot holds; any other voice is the
    // musician's.
    QList<SyncConsent::Holding> originsOf(const voice_payload::Payload& payload) const;
    // Shifts the voices of index's bank so that the moved programs can go in before index;
    // newTarget is then the first slot they take. False, with nothing written, when the moved
    // numbers are not distinct programs of that bank or a voice cannot be read.
    bool reorderInto(int index, const QList<int>& moved, int* newTarget);
    void installTransferCallbacks();
    quint64 editorId() const;
    // The size of a stored voice of the kind; 0 when it cannot be read.
    int storedVoiceSize(bool drum) const;
    void flashOk();
    void retryClose(bool decide);

    int part = -1;
    bool voiceChanged = false;
    QMap<unsigned, QMap<unsigned, QString>> voiceList;
    QList<VoiceInfoCategorySorted> categoryEntries;
    int renameIndex = -1;
    bool voiceChanging = false;
    bool requestPending = false;
    quint32 requestBank = 0;
    quint32 requestNumber = 0;
    LibraryPartSnapshot snapshot;
    QList<VoiceProgram> categoryPrograms;
    QList<VoiceProgram> bankPrograms;
    QPointer<CNameEditor> nameEditor;
    // Between opening the name editor and its accept or abort.
    bool renameOpen = false;
    QPointer<QDrag> runningDrag;
    QLabel* okImage = nullptr;
    QObject* editorWindow = nullptr;
    QTimer* requestTimer = nullptr;
    QTimer* closeTimer = nullptr;
    bool closeDecides = false;
};

using LibraryVoice_vst_rack_qx = LibraryVoice;
