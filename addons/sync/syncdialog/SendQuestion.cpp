#include "addons/sync/syncdialog/SendQuestion.h"

#include <QAbstractButton>
#include <QStringList>

namespace {

constexpr Qt::WindowFlags kFixedSizeDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

SendQuestion::SendQuestion(SyncConsent::Groups replaced, bool multiMode, QWidget* parent)
    : AutoAdjustMessageBox(Warning, QStringLiteral("Auto Sync"), questionText(replaced, multiMode),
                           kButtonWidth, -1, Yes | No | Cancel, kCancel, kCancel, parent,
                           kFixedSizeDialog) {
    button(kSend)->setText(tr("&Send"));
    button(kReceiveInstead)->setText(tr("&Receive Instead"));
    setWindowModality(Qt::WindowModal);
}

QString SendQuestion::questionText(SyncConsent::Groups replaced, bool multiMode) {
    QStringList lines;
    if (replaced.test(SyncConsent::Global))
        lines << (multiMode ? tr("the global settings: master volume, controller assignments "
                                 "and micro tunings")
                            : tr("the global settings: master volume, controller assignments, "
                                 "master EQ, master effect and micro tunings"));
    if (replaced.test(SyncConsent::Current))
        lines << (multiMode ? tr("the current multi: its common settings and its sixteen parts "
                                 "(its mixing voices stay as they are)")
                            : tr("the current voice"));
    if (replaced.test(SyncConsent::Voices))
        lines << tr("the user voices and the favourites");
    return tr("The editor holds nothing of yours yet: no document is open, nothing is edited "
              "and nothing came from the KORAL-RACK QX since the editor started.\n\n"
              "Start would replace on the KORAL-RACK QX, with the editor's initial data:\n") +
           QStringLiteral("- ") + lines.join(QStringLiteral("\n- ")) +
           tr("\n\nReceive the KORAL-RACK QX's data instead, or send the editor's?");
}
