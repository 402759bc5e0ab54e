#pragma once

#include "utilities/editors/CNumEdit.h"
#include "utilities/editors/CStrEdit.h"
#include "widgets/common/CUndoNotifierList.h"
#include "widgets/common/ParkedCursor.h"
#include "widgets/common/ReplaceExpression.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

// The state of a text slider, kept apart so that the slider's own layout stays that of its
// Qt base and proxy.
struct CTextSliderPrivate {
    // Writes the text of a value and answers true; replaces every other text source.
    using LookupFunction = std::function<bool(QString& text, int value)>;

    int editType = 0;
    bool editable = false;
    bool editing = false;
    bool useTableId = true;
    bool enableFocusRect = false;
    bool convertK = false;
    bool trim = false;
    QString trimLabel = QStringLiteral("...");
    QString formatLabel;
    QString valueLabel;
    QString matchLabel;
    int matchValue = 0;
    int rangeDiv = 1;
    int rangeOffset = 0;
    int tableId = 0;
    CUndoNotifierList undoList;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor foregroundColor;
    QColor backgroundColor;
    QPixmap backgroundPixmap;
    LookupFunction lookup;
    QString replaceBefore;
    QString replaceAfter;
    ReplaceExpression replacing;
    QString editStrRule;
    QString evaluateRemove;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    bool pressed = false;
    ParkedCursor cursor;
    int pressValue = 0;
    double dragOffset = 0.0;
    QString currentText;
    QPoint lastCursorPos;
    QPointer<NS_Utilities_vst_rack_qx::CNumEdit> numberEditor;
    QPointer<NS_Utilities_vst_rack_qx::CStrEdit> stringEditor;
};
