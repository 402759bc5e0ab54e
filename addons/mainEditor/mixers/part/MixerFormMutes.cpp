/*
 * Builds the mute controls of a part mixer and the tab below them, then binds the column. Each
 * builder returns a placed child of the mixer, and bindMutes gives the column one address per
 * part, so its button count and the address count must both stay at sixteen.
 */
#include "addons/mainEditor/mixers/part/MixerFormMutes.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/plural/CPluralButtons.h"

#include <QCoreApplication>
#include <QStringList>

namespace mixer_form {

CPluralButtons* muteColumn(QWidget* mixer) {
    auto* mutes = new CPluralButtons(mixer);
    mutes->setObjectName(QStringLiteral("buttonsMute"));
    // The height of 432 is sixteen rows of 27 pixels, the height of one part strip.
    mutes->setGeometry(36, 70, 15, 432);
    mutes->setUndoEnable(true);
    mutes->setButtonImage(QPixmap(QStringLiteral(":/img/mixer/kolq_nsw_mute.png")));
    mutes->setVertical(true);
    mutes->setButtonCount(16);
    mutes->setSubImages(2);
    mutes->setStartButtonPoint(QPoint(0, 8));
    mutes->setButtonInterval(12);
    mutes->setFocusPolicy(Qt::ClickFocus);
    return mutes;
}

COnOffButton* muteAllButton(QWidget* mixer) {
    COnOffButton* button =
        pressSwitch(mixer, "buttonMuteAll", {37, 52, 13, 13}, "mixer/kolq_nsw_mute_all.png");
    button->setCheckable(false);
    // These replace the press triggers that pressSwitch has just set, so they must come after that
    // call.
    button->setOnStateTrigger(COnOffButton::buttonRelease);
    button->setOffStateTrigger(COnOffButton::buttonRelease);
    return button;
}

COnOffButton* audioInputTab(QWidget* mixer) {
    COnOffButton* tab = pressSwitch(mixer, "selectADhBus", {147, 507, 658, 15});
    tab->setCheckable(false);
    return tab;
}

void bindMutes(CPluralButtons* mutes, const char* context) {
    QStringList addresses;
    // Two upper-case hex digits lead each address: part 10 gives 0AkPartMuteParam8/kMuteSwitch.
    // Semicolons join the sixteen in part order.
    for (int part = 0; part < 16; ++part)
        addresses << QString::number(part, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
                         QStringLiteral("kPartMuteParam8/kMuteSwitch");
    bind(mutes, context, addresses.join(QLatin1Char(';')));
    mutes->setUndoNamedAddressList(
        QCoreApplication::translate(context, "00kPartSoloParam8/kSoloSwitch"));
}

} // namespace mixer_form
