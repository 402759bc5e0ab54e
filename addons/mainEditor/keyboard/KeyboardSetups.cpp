// The keyboard panel's setup displays: the controller sets of the current part, the quick and
// audio setups of the instrument, and the audition phrase.
#include "addons/mainEditor/keyboard/Keyboard.h"

#include "addons/mainEditor/keyboard/KeyboardConstants.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/text/TextFunctions.h"

#include <QPainter>

using namespace KeyboardConstants;

namespace {

// The short name of a source. The memory API gives a parameter with a list of accepted values
// as its position in that list, which is the table's order; empty for a position past it.
QString sourceName(int position) {
    // The argument is a position, not the value stored in the table: position 2 gives "AT", whose
    // value is 3. Position 11 gives "AF2", and 12 gives an empty text.
    return position >= 0 && position < int(ctrlSetSourceNameTable.size())
               ? QLatin1String(ctrlSetSourceNameTable.at(position).name)
               : QString();
}

// Puts the text, indented, on the line below the Quick Setup title.
QString setupLine(const QString& text) {
    return QLatin1String(QuickSetup) + QLatin1String(TwoHalfSpace) + text;
}

} // namespace

// Redraws a label only when its source differs from the last one shown. lastSource starts as
// zeros, so a first source of 0 would be skipped; setPart writes -1 beforehand to get it drawn.
void Keyboard::ctrlSetSourceChanged(int ctrlSetNum, int source) {
    if (ctrlSetNum < 0 || ctrlSetNum >= kSetCount || lastSource.at(ctrlSetNum) == source)
        return;
    lastSource.at(ctrlSetNum) = source;
    const std::array<CExpress*, kSetCount> labels = {labelCtrlSet1, labelCtrlSet2, labelCtrlSet3,
                                                     labelCtrlSet4, labelCtrlSet5, labelCtrlSet6};
    labels.at(ctrlSetNum)->setText(sourceName(source));
}

// The indicator shows only whether a destination is set, not which one. A change from 5 to 7 on a
// lit indicator therefore returns early, while 0 goes through and turns it off.
void Keyboard::ctrlSetDestinationChanged(int ctrlSetNum, int destination) {
    if (ctrlSetNum < 0 || ctrlSetNum >= kSetCount)
        return;
    if (destination > 0 && lit.at(ctrlSetNum))
        return;
    const std::array<CExpress*, kSetCount> leds = {ledCtrlSet1, ledCtrlSet2, ledCtrlSet3,
                                                   ledCtrlSet4, ledCtrlSet5, ledCtrlSet6};
    // The picture holds the unlit state in its upper half and the lit one in its lower half. For a
    // picture 20 high, the lit copy starts at y 10.
    const int half = ledImage.height() / 2;
    lit.at(ctrlSetNum) = destination != 0;
    leds.at(ctrlSetNum)
        ->setBackgroundPixmap(
            ledImage.copy(0, lit.at(ctrlSetNum) ? half : 0, ledImage.width(), half));
}

// Only sends the request, counted from 0. The buttons are not touched here; they follow the
// selected setup through updateSelectQuickSetup, which counts from 1. The second button sends 1
// and shows as selected when the value 2 comes back.
void Keyboard::quickSetup(int setupType) {
    if (api)
        api->MAPI_sendQuickSetup(setupType);
}

// Counts from 0 like quickSetup, and likewise leaves the display to updateSelectAudioSetup.
void Keyboard::audioSetup(int setupType) {
    if (api)
        api->MAPI_sendAudioSetup(setupType);
}

// Selected counts from 1, so 2 marks the second button and clears the others. With 0 no button is
// marked, which showSetupColumns uses for the offline state.
void Keyboard::updateSelectQuickSetup(int selected) {
    const std::array<COnOffButton*, 3> buttons = {btnQuickSetup1, btnQuickSetup2, btnQuickSetup3};
    for (int i = 0; i < 3; ++i)
        buttons.at(i)->setCurrentImage(selected == i + 1 ? 1 : 0);
}

void Keyboard::updateSelectAudioSetup(int selected) {
    const std::array<COnOffButton*, 3> buttons = {btnAudioSetup1, btnAudioSetup2, btnAudioSetup3};
    for (int i = 0; i < 3; ++i)
        buttons.at(i)->setCurrentImage(selected == i + 1 ? 1 : 0);
}

// Online the selected setups show selected; offline none does.
void Keyboard::showSetupColumns() {
    // Zero matches no button, so it stands for "none selected" offline or without the API.
    const auto selected = [this](short param) {
        return online && api
                   ? api->MAPI_getIndParam(EditorValues::kEditorState, param, 0, false, nullptr)
                   : 0;
    };
    updateSelectQuickSetup(selected(EditorValues::kSelectQuickSetup));
    updateSelectAudioSetup(selected(EditorValues::kSelectAudioSetup));
}

// Draws the name four times on a copy of the plain picture, which holds two columns and two rows
// of button states: the upper row in the up colour, the lower row in the down colour. The size of
// one state comes from the numbered picture, but the offsets come from the plain one, so both
// pictures must share the same layout.
QPixmap Keyboard::labelledQuickSetup(const QString& name, const QPixmap& numbered) const {
    const int W = numbered.width();
    const int H = numbered.height();
    QPixmap plain = quickSetupPlain; // the painter below detaches it from the kept one
    const int w = plain.width();
    const int h = plain.height();
    // The width allowed here equals the width of the rectangles drawn into below. For W = 100 it
    // is 43, and the rectangle runs from 7 to 49, both included. Change the margin of 7 in both
    // places. The cast is there because this method is const and trimText is given a non-const
    // widget.
    const QString label = NS_Utilities_vst_rack_qx::trimText(
        const_cast<Keyboard*>(this), font(), name, W / 2 - 7,
        QString(QChar(QuickSetupButtonTrimLabel)), Qt::AlignRight);
    QPainter painter(&plain);
    // Without antialiasing the name keeps its two exact colours on the small button; the
    // render hint alone leaves the font engine free to smooth the glyphs.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont sharp = font();
    sharp.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(sharp);
    const auto draw = [&](const QColor& colour, int top) {
        painter.setPen(colour);
        for (int left : {0, w / 2})
            painter.drawText(
                QRect(QPoint(left + 7, top + 1), QPoint(left + W / 2 - 1, top + H / 2 - 1)),
                Qt::AlignCenter, label);
    };
    draw(QuickSetupButtonUpTextColor, 0);
    draw(QuickSetupButtonDownTextColor, h / 2);
    return plain;
}

// The four settings of a quick setup, one line each.
QString Keyboard::quickSetupSettings(int block) const {
    QString lines;
    const auto& notifiers = quickSetupNotifiers.at(block);
    // Entry 0 is the name, which the caller shows itself.
    for (std::size_t k = 1; k < notifiers.size(); ++k) {
        const CSimpleNotifier* setting = notifiers.at(k);
        if (!setting)
            continue;
        // api is not tested here; the caller calls this only when it is set.
        const int value = api->MAPI_getIndParam(setting->element(), setting->param(),
                                                setting->channel(), false, nullptr);
        QString valueText;
        api->MAPI_getDisplayStringForValue(setting->channel(), 0, &valueText, nullptr, value, 0,
                                           setting->element(), setting->param());
        QString name;
        bool known = false;
        api->MAPI_getParamName(setting->element(), setting->param(), setting->channel(), name,
                               &known);
        // Each line begins with its line break, so the result can be appended straight to the
        // title text.
        lines += QLatin1Char('\n') + QLatin1String(TwoHalfSpace) + name +
                 QLatin1String(QuickSetupInfoParamSeparator) + valueText;
    }
    return lines;
}

// Serves the name and setting notifiers of all three setups as well as onlineChanged, and
// refreshes every button each time. Offline a button shows its number picture and an information
// text with the number alone.
void Keyboard::updateQuickSetupSetting() {
    const std::array<COnOffButton*, kQuickSetupCount> buttons = {btnQuickSetup1, btnQuickSetup2,
                                                                 btnQuickSetup3};
    for (int i = 0; i < kQuickSetupCount; ++i) {
        QString shown;
        QString info = setupLine(QString::number(i + 1));
        if (online && api) {
            QString name;
            // A missing notifier or a failed read counts as an empty name, so the button falls
            // back to its number.
            if (const CSimpleNotifier* nameNotifier = quickSetupNotifiers.at(i).at(0);
                !nameNotifier ||
                api->MAPI_getStringParam(nameNotifier->element(), nameNotifier->param(),
                                         nameNotifier->channel(), name) != S_OK)
                name.clear();
            // A name made only of blanks becomes empty here and is treated as no name.
            name = name.trimmed();
            if (!name.isEmpty()) {
                info = setupLine(name);
                shown = name;
            }
            info += quickSetupSettings(i) + QLatin1Char('\n') + QLatin1String(QuickSetupContext);
        }
        QuickSetupDrawn& last = quickSetupDrawn.at(i);
        // Composes the picture only when the name or the font differs from what was last drawn.
        // The drawn flag is needed for the first pass, when an empty name would already equal the
        // stored one.
        if (!last.drawn || last.name != shown || last.font != font()) {
            buttons.at(i)->setCombinedImage(
                shown.isEmpty() ? quickSetupNumbered.at(i)
                                : labelledQuickSetup(shown, quickSetupNumbered.at(i)));
            last = {true, shown, font()};
        }
        // Done on every pass, outside the test above, because a setting can change while the name
        // and the picture stay the same.
        if (mainWindow)
            mainWindow->appendInfoMessageList(buttons.at(i), info);
    }
}

// Shows category, number and name of the audition phrase. For 0 or a negative number nothing is
// looked up: the category stays "--" and the name stays empty, but the number is still shown.
void Keyboard::updateAuditionPhrase(int phraseNumber) {
    QString category = QStringLiteral("--");
    QString name;
    QString text;
    // A number the memory API refuses, or an entry without its category, shows no category
    // rather than reading a part that is not there.
    if (api && phraseNumber > 0 &&
        api->MAPI_getPhraseName(static_cast<unsigned int>(phraseNumber), &text) == S_OK) {
        // The text is expected as category index, colon, name. "2:Slow" gives category 2 and the
        // name "Slow"; a text without a colon is taken whole as the name.
        const QStringList parts = text.split(QLatin1Char(':'));
        if (parts.size() >= 2) {
            bool isNumber = false;
            const int index = parts.at(0).toInt(&isNumber, 10);
            QString found;
            // If the index is not a number or its category cannot be read, "--" stays, and the
            // name is shown all the same.
            if (isNumber && index >= 0 &&
                api->MAPI_getPhraseCategoryName(static_cast<unsigned int>(index), &found) == S_OK)
                category = found;
            name = parts.at(1);
        } else {
            name = text;
        }
    }
    // At least three digits, filled with zeros: 7 becomes "007".
    const QString number = QString::asprintf("%03d", phraseNumber);
    labelPhraseCategory->setText(category);
    labelPhraseNumber->setText(number);
    labelPhraseName->setText(name);
    if (mainWindow)
        mainWindow->appendInfoMessageList(
            labelPhraseLibrary, QStringLiteral("Audition Phrase\n") + QLatin1String("  ") +
                                    category + QLatin1Char('\n') + QLatin1String("  ") + number +
                                    QLatin1Char('\n') + QLatin1String("  ") + name);
    labelPhraseLibrary->update();
}
