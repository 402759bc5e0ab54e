#pragma once

#include "console/sync/SyncConsent.h"
#include "utilities/dialogs/AutoAdjustMessageBox.h"

#include <QPointer>
#include <QString>

#include <functional>

// What a start asks before it sends groups of which the editor holds pieces that are not the
// musician's nor the instrument's own: for each group it would send it says what the editor holds
// of it (the musician's, the instrument's own from a synchronisation that failed part-way, the
// editor's initial data, a voice chosen of which the editor holds its placeholder, parts left
// without their data), then what the instrument would lose,
// and offers Send, Receive Instead (the same groups from the instrument) and Cancel, the default
// and the Escape answer; S and R answer the first two.
// Window-modal over its dialog and answered later (open, then finished), so no event loop of its
// own runs inside a host. Both transfer windows ask it: the Auto Sync window of its groups, the
// Data Sync window naming the single banks it would send.
class SendQuestion : public NS_Utilities_vst_rack_qx::AutoAdjustMessageBox {
    Q_OBJECT

public:
    static constexpr StandardButton kSend = Yes;
    static constexpr StandardButton kReceiveInstead = No;
    static constexpr StandardButton kCancel = Cancel;
    static constexpr int kButtonWidth = 120;

    enum class Answer { Send, ReceiveInstead, Cancel };

    // What is asked about: the window the question stands for, and what its start would send
    // and the editor holds of it; singleBanks names the banks of the voices group one by one (a
    // data synchronisation), else the user voices and the favourites as a whole.
    struct Subject {
        QString title;
        SyncConsent::Report report;
        bool singleBanks = false;
        // Asked again: what the editor holds changed while the question was open, and the
        // question says so first.
        bool askedAgain = false;
    };

    SendQuestion(const Subject& subject, QWidget* parent);

    // Opens the question over dialog; answered runs once with the musician's answer, on the Qt
    // thread, unless the question is withdrawn first or the host lets the editor's windows go
    // before the answer (then the question closes as the editor's other windows do and nothing
    // runs), with dialog's window active and dialog holding the key focus again. The question
    // deletes itself once answered. Null, with nothing asked, while the editor's windows go.
    static QPointer<SendQuestion> ask(const Subject& subject, QWidget* dialog,
                                      std::function<void(Answer)> answered);
    // Takes back a question left open (its window hides): no answer comes, nothing starts.
    static void withdraw(QPointer<SendQuestion>& question);

    static QString questionText(const Subject& subject);
    // Whether a Send to the question asked allows the start as it stands now: a start would send
    // it without asking, or the question would name the same. Otherwise the editor's data
    // changed under the question (a host restored a state, the instrument came back in another
    // mode), and the Send answered words that no longer say what would go.
    static bool sendAllows(const Subject& asked, const Subject& now);
};
