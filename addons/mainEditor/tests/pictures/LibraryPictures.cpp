// The library panels as a person sees them, each in a window of the editor's size at the place
// the main window slides them to, over the factory lists of the device memory API: the
// arpeggio panel in both views, the wave panel's category view searched for "00", the phrase
// panel with the cursor on a part's phrase; and one
// list showing every mark a line can carry. Each picture is checked for the marks it must show.
//
// Usage: library_pictures <folder>
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryPhrase.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/tests/pictures/LibraryPictureWindow.h"
#include "addons/mainEditor/tests/pictures/PictureMemApi.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "widgets/text/CNameEditor.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QTest>

#include <cstdio>

using namespace library_pictures;

namespace {

bool drop(CLibraryList*, int, const QMimeData*, Qt::DropAction* action) {
    *action = Qt::CopyAction;
    return true;
}

// A list with every mark: cursor and selection on a multi-selection, a flash, a drop frame,
// checked and checkable items, folders closed, open and holding the cursor.
bool listStates(const QString& path) {
    QWidget window;
    window.setFixedSize(476 + 24, 27 + 13 * 14 + 24);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(51, 51, 51)));
    auto* list = new CLibraryList(&window, QStringLiteral("Bank/Name"), 135,
                                  Qt::AlignLeft | Qt::AlignVCenter, true, -1, true, false);
    list->setGeometry(12, 12, 476, 27 + 13 * 14);
    list->addColumn(QStringLiteral("No."), 24, Qt::AlignRight | Qt::AlignVCenter);
    list->addColumn(QStringLiteral("Category"), 83, Qt::AlignHCenter | Qt::AlignVCenter);
    const char* names[] = {"Selected",
                           "Cursor, selected",
                           "Flashed",
                           "Drop target",
                           "Checked",
                           "Unchecked",
                           "A name far too long to fit its area at all"};
    for (int i = 0; i < 7; ++i)
        list->addItem(QStringLiteral("US1"), QLatin1String(names[i]),
                      {QString::number(i + 1), QStringLiteral("Piano")}, 0, false, i == 4,
                      i == 4 || i == 5);
    list->addItem(QStringLiteral("US2"), QStringLiteral("Closed"), {"1", "Organ"}, 0, false, false,
                  false);
    list->addItem(QStringLiteral("US3"), QStringLiteral("Holds the cursor"), {"1", "Bass"}, 0,
                  false, false, false);
    list->itemDragFunc = drop;
    list->restoreCondition();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    list->moveCursor(8); // "US3" opens; then closes, keeping its mark
    list->allClose();
    list->allOpen();
    list->allClose();
    list->moveCursor(0);
    list->moveAfter(2, false, true, false); // a control click adds the next item

    QMimeData data;
    const QPoint target = list->getLineRect(4).center();
    QDragEnterEvent enter(target, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &enter);
    list->flashItem(2);
    const bool marked =
        list->getDropLine() == 4 && !list->getFlashLines().isEmpty() && list->getSelectCount() == 2;
    if (!marked) {
        std::fprintf(stderr, "the list does not carry every mark\n");
        return false;
    }
    return shownAndWritten(window, path);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = pictureFolder(argc, argv, "library_pictures");
    if (folder.isEmpty())
        return 2;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    J5VIMemAPI_vst_rack_qx* api = deviceMemApi();
    bool ok = api != nullptr;

    if (ok) {
        PanelWindow arpeggioWindow;
        auto* arpeggio = new LibraryArpeggio(&arpeggioWindow.window, nullptr);
        arpeggio->initialize(api);
        arpeggio->setPartSF(0, 0);
        arpeggio->categoryView()->allOpen();
        arpeggioWindow.place(arpeggio);
        ok = arpeggio->categoryView()->itemCount() == 6634 &&
             shownAndWritten(arpeggioWindow.window, folder + "/library-arpeggio-category.png");
        arpeggio->doBank();
        arpeggio->bankView()->moveCursor(5);
        ok = ok && arpeggio->bankView()->itemCount() == 6634 &&
             shownAndWritten(arpeggioWindow.window, folder + "/library-arpeggio-bank.png");
    }
    if (ok) {
        PanelWindow waveWindow;
        auto* wave = new LibraryWave(&waveWindow.window, nullptr);
        wave->initialize(api);
        wave->setPartElement(0, 0);
        waveWindow.place(wave);
        wave->searchWord->setText(QStringLiteral("00"));
        wave->categoryView()->allOpen();
        ok = wave->categoryView()->getLineCount() > 1 &&
             shownAndWritten(waveWindow.window, folder + "/library-wave-category.png");
    }
    if (ok) {
        PanelWindow phraseWindow;
        auto* phrase = new LibraryPhrase(&phraseWindow.window, nullptr);
        phrase->initialize(api);
        api->MAPI_setIndParam(210, 1, 0, 12, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
        phrase->setPart(0);
        phraseWindow.place(phrase);
        ok = phrase->currentList()->itemCount() == 285 &&
             phrase->currentList()->getCursorItem() == 11 &&
             shownAndWritten(phraseWindow.window, folder + "/library-phrase.png");
    }
    ok = ok && listStates(folder + "/library-list-states.png");
    if (api)
        api->Release();
    server->release();
    if (ok)
        std::printf("pictures written to %s\n", argv[1]);
    return ok ? 0 : 1;
}
