// The mixers' part-select buttons in their states, side by side and four times enlarged for a
// person to look at: plain, the file and the voice edit-flag lamps, the note lamp, both lamps,
// the multi common "G", and the compare image checked and unchecked. Each lamp is checked for
// the pixels it must change.
//
// Usage: part_select_lamps_picture <folder>
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace {

struct Look {
    const char* caption;
    int editFlagType;
    bool editFlag;
    bool note;
    bool compare;
    bool checked;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: part_select_lamps_picture <folder>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]) + "/mixer-part-select-lamps.png";
    ProductFonts::registerProductFonts();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    const Look looks[] = {
        {"1", CMixerPartSelect::FileEditFlag, false, false, false, false},
        {"2", CMixerPartSelect::FileEditFlag, true, false, false, false},
        {"3", CMixerPartSelect::VoiceEditFlag, true, false, false, false},
        {"14", CMixerPartSelect::VoiceEditFlag, false, true, false, false},
        {"15", CMixerPartSelect::VoiceEditFlag, true, true, false, false},
        {"G", CMixerPartSelect::FileEditFlag, true, false, false, false},
        {"7", CMixerPartSelect::FileEditFlag, false, false, true, true},
        {"8", CMixerPartSelect::FileEditFlag, false, false, true, false},
    };
    QWidget row;
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(QColor(51, 51, 51)));
    QList<CMixerPartSelect*> buttons;
    int x = 4;
    for (const Look& look : looks) {
        auto* button =
            new CMixerPartSelect(&row, nullptr, QLatin1String(look.caption),
                                 QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png"), x, 4);
        button->setEditFlagType(look.editFlagType);
        button->setEditFlag(look.editFlag);
        if (look.note)
            button->setNoteOn(true);
        button->compareMode(look.compare);
        button->setChecked(look.checked);
        button->updateErasePixmap();
        buttons << button;
        x += button->width() + 4;
    }
    row.setFixedSize(x, buttons.first()->height() + 8);
    row.show();
    bool ok = QTest::qWaitForWindowExposed(&row);
    row.repaint();
    QCoreApplication::processEvents();
    const QImage shot = window_picture::capture(row);
    // The lamps change the pixels of a plain button where they lie.
    const auto differs = [&](int button, QPoint at) {
        const QPoint offset = buttons[button]->pos();
        return shot.pixel(offset + at) != shot.pixel(buttons[0]->pos() + at);
    };
    const CMixerPartSelect* lit = buttons[4];
    const QPixmap note(QStringLiteral(":/img/mixer/kolq_led_midi.png"));
    const QPixmap flag(QStringLiteral(":/img/mixer/kolq_led_editflag_v_s.png"));
    const QPoint noteAt(2 + note.width() / 2,
                        (lit->height() - note.height()) / 2 + note.height() / 2);
    const QPoint flagAt(lit->width() - 1 - flag.width() + flag.width() / 2, 1 + flag.height() / 2);
    ok =
        ok && differs(4, noteAt) && differs(4, flagAt) && differs(3, noteAt) && !differs(2, noteAt);
    if (!ok)
        std::fprintf(stderr, "the lamps are not where they belong\n");
    ok = ok && window_picture::write(shot.scaled(shot.size() * 4), path.toLocal8Bit().constData());
    server->release();
    if (ok)
        std::printf("picture written to %s\n", argv[1]);
    return ok ? 0 : 1;
}
