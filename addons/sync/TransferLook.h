#pragma once

class CExpress;
class QWidget;

namespace sync_form {

// The buttons of a transfer dialog's plate and the guard over its choices.
struct TransferControls {
    QWidget* start;
    CExpress* enterFrame;
    QWidget* stop;
    QWidget* guard;
    QWidget* close;
};

// Ready: Start (in its frame) as offered, Close; running: Stop and the guard; closing after a
// completed transfer: none of them.
enum class TransferLook { Ready, Running, Closing };

void showTransferLook(const TransferControls& controls, TransferLook look, bool startOffered);

} // namespace sync_form
