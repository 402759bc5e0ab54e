#pragma once

#include "platform/com/ComResult.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

class QDataStream;
class QFile;
class QVariant;
class QWidget;

namespace NS_Utilities_vst_rack_qx {

// The editor's document protocol: New, Save, Save As, Open and the save prompt before a
// document is dropped, with the file dialogs, questions and messages, the file names and
// extensions and the working folder. The implementing class supplies the document through the
// stream hooks and keeps the state fields up to date; it derives from this beside QObject and
// declares Q_INTERFACES(NS_Utilities_vst_rack_qx::TDocuSaveLoad), so that it answers the
// meta-cast name "NS_Utilities::TDocuSaveLoad". A document file holds exactly what
// DSL_saveViaStream writes.
//
// A kind of document is an extension (with its dot) and a description, registered primary
// first; its index in the registration order is the kind that the hooks receive. Only the
// primary kind is offered when saving, and only a file of the primary kind names the
// document. Results: S_OK, E_ABORT when the user cancelled (or a popup could not be closed),
// E_FAIL, or whatever code a hook answered. Qt thread only; the flows run modal dialogs.
class TDocuSaveLoad {
public:
    TDocuSaveLoad() = default;
    virtual ~TDocuSaveLoad();

    // The title of every question and message box.
    virtual QString DSL_moduleName() const = 0;
    // Starts a new, empty document.
    virtual HRESULT DSL_newSession() = 0;
    // Saves to the document's file when it has one (the saved flag), otherwise asks for a name
    // with the save dialog, proposing the working folder and the document's name, and confirms
    // overwriting. The file is replaced only once the document has been written in full: a
    // failed write leaves the file that was there. The int is not read here.
    virtual HRESULT DSL_save(QWidget* parent, int);
    // Opens the file for reading; it stays open for the caller. A file that cannot be opened
    // is reported in a message box and answers E_FAIL.
    virtual HRESULT DSL_okToLoad(QWidget* parent, int flags, QFile& file);
    // Opens the file (DSL_okToLoad) and checks it with DSL_loadTest before anything of the
    // current document is dropped; a file of another kind is reported in a message box. On
    // success the file is open and rewound for the caller; a refusal (negative) changes nothing.
    HRESULT DSL_openChecked(QWidget* parent, int flags, QFile& file, int kind);
    // Offers to save a changed document, asks for a file with the open dialog (all kinds, the
    // kind given by the selected filter), checks it with DSL_loadTest and loads it. A refusal
    // or cancellation leaves the dirty flag as it was.
    virtual HRESULT DSL_load(QWidget* parent, int flags);
    // Saves under a new name: the save dialog always opens, and a cancelled one leaves a named
    // document named.
    virtual HRESULT DSL_saveAs(QWidget* parent, int);
    virtual bool DSL_documentDirty() const;
    // Marks the document changed or unchanged, as the host does after restoring a state.
    void DSL_setDocumentDirty(bool dirty) { m_documentDirty = dirty; }
    virtual bool DSL_documentSaved() const;
    virtual HRESULT DSL_saveViaStream(QDataStream& stream, int kind) = 0;
    virtual HRESULT DSL_loadViaStream(QDataStream& stream, int kind) = 0;
    // Whether a file of that kind may be loaded: S_OK accepts it, anything else refuses it.
    // Accepts every file unless overridden; the stream is rewound afterwards.
    virtual HRESULT DSL_loadTest(QDataStream& stream, int kind);
    // Drops the current document before a document of that kind is loaded.
    virtual void DSL_eraseCurrentDocument(int kind) = 0;
    // Told the path after a successful save or load of the primary kind; an implementation that
    // wants later saves to go there without asking stores it as the document path, clears the
    // dirty flag and sets the saved flag.
    virtual void DSL_updateDocumentStatus(QString& path) = 0;
    virtual const char* DSL_hostAppName() const = 0;
    // An empty text; nothing here depends on it.
    virtual QString DSL_documentKind() const;

    void DSL_registerExtension(const QString& extension, const QString& description);
    // Ignored for an index outside the registered kinds.
    void DSL_replaceExtension(int index, const QString& extension);
    // The primary extension; empty while no kind is registered.
    QString DSL_defaultExt();
    // The open dialog's filter: "description (*extension)" per kind, joined by ";;".
    QString DSL_prompt() const;
    // The document path; an empty one first becomes "Untitled <n>" with the next number, which
    // then stays until the path is cleared.
    QString DSL_documentName() const;
    // Gives the name the extension of a registered kind and answers that kind: the first kind
    // whose extension occurs in the selected filter (case ignored), else the primary kind. An
    // extension the name already has (a dot after its last "/") is replaced. -1, and the name
    // unchanged, while no kind is registered.
    int DSL_appendExt(QString& name, const QString& selectedFilter);
    static void DSL_pathLastCharacterSlash(QString& path);
    // The folder of an absolute path, with a final "/", becomes the working folder when it
    // exists; a relative path or a missing folder clears it.
    void DSL_setWorkingDirectry(const QString& filePath);
    // The working folder when it is absolute and exists, otherwise (and from then on) the
    // user's Documents folder, or the home folder without one; it ends in "/".
    QString DSL_getWorkingDirectry();
    // Back to the initial state but for the registered kinds: flags cleared, no path, no
    // working folder, untitled numbering from 1.
    void DSL_clearDocuSaveLoadState();
    // The name's length in the local 8-bit encoding; 0 for an empty name.
    static int DSL_getFilenameByteSize(const QString& name);
    // When the document changed, asks whether to save it first: Yes saves (and answers the
    // save's result), No drops the changes, Cancel answers E_ABORT. An open popup that cannot
    // be closed answers E_ABORT too. The int is not read here.
    HRESULT DSL_discardCurrentDocument(QWidget* parent, int);
    // Checks on a header text of ";"-separated fields (empty fields dropped, at least four
    // needed): field 3 equals the kind, or field 1 is a number with the same integral part as
    // the version.
    bool DSL_checkFileFormat(const QString& kind, const QVariant& header) const;
    bool DSL_checkFileFormat(const float& version, const QVariant& header) const;

protected:
    bool m_documentDirty = false;
    // The document path names the file that DSL_save writes to without asking.
    bool m_documentSaved = false;
    // A save of the primary kind succeeded; a cancelled save dialog then restores the saved
    // flag.
    bool m_namedFile = false;
    mutable QString m_documentPath;
    QStringList m_extensions;
    QStringList m_descriptions;
    mutable int m_untitledCounter = 1;
    QString m_workingDirectory;

private:
    QWidget* parentFor(QWidget* parent);
    // The object that the document's dialogs and questions belong to, for the editor's host.
    const QObject* loopContext() const;
    // A message box with an Ok button and the module's title.
    void tell(QMessageBox::Icon icon, QWidget* parent, const QString& text);
    // The save dialog and overwrite question, proposing name in the working folder: false when
    // cancelled, else the chosen path with its extension, or an empty one when an existing file
    // cannot be replaced.
    bool askForSaveName(QWidget* parent, QString& name, QString& selectedFilter);
    HRESULT writeDocument(QWidget* parent, const QString& path, int kind);
};

} // namespace NS_Utilities_vst_rack_qx

Q_DECLARE_INTERFACE(NS_Utilities_vst_rack_qx::TDocuSaveLoad, "NS_Utilities::TDocuSaveLoad")
