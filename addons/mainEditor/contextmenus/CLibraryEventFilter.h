#pragma once

#include "addons/common/CEventFilter.h"

class J5VIMemAPI_vst_rack_qx;

// The right-button menus of the library panels, with the panel as receiver: folders open and
// close, the two views, and the voice library's copy, paste, rename, favourites and (inside a
// DAW, or without a memory API) VST preset entries. The subclasses say which entries a panel
// shows and which are disabled. The panel learns where the menu was asked for before it runs.
// Qt class name "CLibraryEventFilter".
class CLibraryEventFilter : public CEventFilter {
    Q_OBJECT

public:
    enum Entry {
        AllOpen = 0,
        AllClose = 1,
        Category = 3,
        Bank = 4,
        Copy = 6,
        Paste = 7,
        Rename = 9,
        ClearAllFavorites = 11,
        SaveVSTPreset = 13,
    };
    static constexpr int kStandaloneRowCount = 12;
    static constexpr int kRowCount = 14;
    static const MenuRow libraryPopupMenuList[kStandaloneRowCount];
    static const MenuRow libraryPopupMenuListforVST[kRowCount];

    CLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi, QWidget* target, QObject* parent);

    bool isEqualMenu(int row, int column, int entry, int entryColumn) const;

    bool isMaskMenu(QWidget* receiver, int row) override;
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* receiver, int row) override;

protected:
    void menuStarting(const QPoint& globalPos) override;
    // The entries hidden, one bit per entry.
    virtual quint32 hiddenEntries() const { return 0; }
    bool is(int row, Entry entry) const { return isEqualMenu(row, 0, entry, 0); }

    J5VIMemAPI_vst_rack_qx* memApi;

private:
    const MenuRow* installedTable() const;
    int installedCount() const;
    bool standalone = false;
};

// The voice library: every entry; the view entry of the view shown, and copy, paste, rename,
// clearing the favourites and the preset entry while the panel cannot do them, disabled. The
// panel answers through its invokable canCopy(), canPaste(), canRename(QPoint) and
// canSaveVSTPreset(); another receiver has nothing disabled.
class CVoiceLibraryEventFilter : public CLibraryEventFilter {
    Q_OBJECT

public:
    CVoiceLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi, QWidget* target, QObject* parent);
    bool isMaskMenu(QWidget* receiver, int row) override;
};

// The wave and arpeggio libraries: folders and views only, the view shown disabled.
class CWaveARPLibraryEventFilter : public CLibraryEventFilter {
    Q_OBJECT

public:
    CWaveARPLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi, QWidget* target, QObject* parent);
    bool isMaskMenu(QWidget* receiver, int row) override;

protected:
    quint32 hiddenEntries() const override;
};

// The phrase and multi libraries: folders only.
class CSimpleLibraryEventFilter : public CLibraryEventFilter {
    Q_OBJECT

public:
    CSimpleLibraryEventFilter(J5VIMemAPI_vst_rack_qx* memApi, QWidget* target, QObject* parent);

protected:
    quint32 hiddenEntries() const override;
};
