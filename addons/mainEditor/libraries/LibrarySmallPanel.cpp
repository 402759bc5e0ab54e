/*
 * Prepares a panel that has a single list: it sets the title picture, hides four frames of the
 * form and returns a new list with a number column, which the caller still has to wire, since
 * listView is not set here.
 */
#include "addons/mainEditor/libraries/LibrarySmallPanel.h"

#include "addons/mainEditor/libraries/LibrarySuperClass.h"
#include "widgets/frames/CExpress.h"

namespace library_small_panel {

CLibraryList* makeList(LibrarySuperClass* panel, const QString& titleImage, const QString& title) {
    panel->titleLabel()->setBackgroundPixmap(QPixmap(titleImage));
    // The casts give the braced list one element type, without which the loop could not deduce it.
    for (QWidget* frame :
         {static_cast<QWidget*>(panel->frameCategoryBankSelect),
          static_cast<QWidget*>(panel->frameRefresh), static_cast<QWidget*>(panel->frameFavorite),
          static_cast<QWidget*>(panel->frameAudition)})
        frame->hide();
    auto* list = new CLibraryList(panel, title, 135, Qt::AlignLeft | Qt::AlignVCenter, false, -1,
                                  true, false);
    list->setGeometry(LibrarySuperClass::LibraryListRect);
    list->addColumn(QStringLiteral("No."), 24, Qt::AlignRight | Qt::AlignVCenter);
    return list;
}

} // namespace library_small_panel
