#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include <QRect>
#include <QString>

#include <optional>

class CExpress;
class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QObject;

// What both part strips show of a part's voice and how they take a dropped voice: the
// notifiers of the voice's categories, bank select, program and name, the texts made from them
// and the strip's information text, and the drop mark drawn while a voice of this editor is
// dragged over the strip. The strip keeps the labels; this keeps the values behind them.
class PartStripVoice {
public:
    // outline: the drop frame's rectangle in the strip. joinCategories: the label shows both
    // short names ("Pn/Kb") when the second category is assigned. wide: the layout at first.
    PartStripVoice(QFrame* strip, MainEditorIEditorExtensions_vst_rack_qx* window,
                   const QRect& outline, bool joinCategories, bool wide);

    // Creates the notifiers on the strip's slots (slot texts as the memory API takes them); the
    // edit flag's only with withEditFlag.
    void createNotifiers(J5VIMemAPI_vst_rack_qx* api, int part, bool withEditFlag = true);
    J5VIMemAPI_vst_rack_qx* api() const { return memApi; }
    int part() const { return partIndex; }
    void setPart(int part) { partIndex = part; }

    // The edit flag read from its notifier; nothing before initialisation.
    std::optional<bool> editFlag() const;
    // The category label: the short names, or "--".
    QString categoryLabel();
    // The bank's short name when the bank select names one (the bank text follows).
    std::optional<QString> bankShortName();
    // Display texts of the program number and the voice name; nothing when unavailable.
    std::optional<QString> programText() const;
    std::optional<QString> voiceNameText() const;
    // The title ("Part%d" unless set), the category line, "  bank : program", "  name" and the
    // shortcut line.
    QString infoText(const QString& program, const QString& name) const;
    void setInfoTitle(const QString& title) { infoTitle = title; }

    bool dragEnter(QDragEnterEvent* event);
    void dragMove(QDragMoveEvent* event);
    void dragLeave();
    // The strip's two selection highlights (wide and narrow layout).
    void setHighlights(CExpress* wide, CExpress* narrow);
    // Shows the highlight of the layout when selected, hides both when not; repaints the strip
    // only when that changed what it shows. Nothing when unchanged.
    void select(bool on);
    // A selected strip swaps its highlight to the layout.
    void stretch(bool on);
    bool isSelected() const { return selected; }
    bool isStretched() const { return stretched; }
    // The voice name into label: "---" before initialisation; a failed text keeps the old one.
    void showVoiceName(CExpress* label) const;

    // The dropped voice reaches the window's selectVoice; the mark is hidden first.
    void drop(QDropEvent* event);
    QLabel* dropMark() const { return mark; }

    CSimpleNotifier* editFlagNotifier = nullptr;
    CSimpleNotifier* category1 = nullptr;
    CSimpleNotifier* category2 = nullptr;
    CSimpleNotifier* bankMsb = nullptr;
    CSimpleNotifier* bankLsb = nullptr;
    CSimpleNotifier* program = nullptr;
    CSimpleNotifier* voiceName = nullptr;

    QString categoryText;
    QString secondCategoryText;
    QString bankText;

private:
    std::optional<QString> display(CSimpleNotifier* notifier) const;
    bool acceptable(const QDropEvent* event, int* bank = nullptr, int* number = nullptr) const;

    QFrame* strip;
    MainEditorIEditorExtensions_vst_rack_qx* window;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    QLabel* mark;
    QRect outline;
    bool joinCategories;
    int partIndex = 0;
    QString infoTitle;
    CExpress* wideHighlight = nullptr;
    CExpress* narrowHighlight = nullptr;
    bool selected = false;
    bool stretched;
};
