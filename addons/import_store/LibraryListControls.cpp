#include "addons/import_store/LibraryListControls.h"

#include "addons/import_store/FormControls.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/scroll/CScrollBar.h"

LibraryListControls LibraryListControls::create(QWidget* parent, int x) {
    LibraryListControls c;
    c.buttonFolderUp = import_store_form::pushButton(parent, "buttonFolderUp", {x, 0, 13, 12},
                                                     ":/img/kolq_nsw_scr_up_2.png", Qt::ClickFocus);
    c.buttonFolderDown =
        import_store_form::pushButton(parent, "buttonFolderDown", {x, 449, 13, 12},
                                      ":/img/kolq_nsw_scr_dow_2.png", Qt::ClickFocus);
    CScrollBar* bar = new CScrollBar(parent);
    bar->setObjectName(QStringLiteral("scrollBar"));
    bar->setGeometry(x, 14, 13, 433);
    bar->setFocusPolicy(Qt::ClickFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setOrientation(Qt::Vertical);
    bar->setScrollUpImage(QPixmap(QStringLiteral(":/img/kolq_nsw_scr_up_1.png")));
    bar->setScrollDownImage(QPixmap(QStringLiteral(":/img/kolq_nsw_scr_dow_1.png")));
    bar->setHandleUpperImage(QPixmap(QStringLiteral(":/img/kolq_skb_up.png")));
    bar->setHandleLowerImage(QPixmap(QStringLiteral(":/img/kolq_skb_dow.png")));
    bar->setHandleCenterImage(QPixmap(QStringLiteral(":/img/kolq_skb_mid.png")));
    bar->setHandleGapImage(QPixmap(QStringLiteral(":/img/kolq_skb_gap.png")));
    c.scrollBar = bar;
    return c;
}

QList<QMetaObject::Connection> LibraryListControls::attachControls(CLibraryList* list) {
    QList<QMetaObject::Connection> links;
    links.append(QObject::connect(scrollBar, &QAbstractSlider::valueChanged, list,
                                  &CLibraryList::setScrollOffset));
    links.append(
        QObject::connect(buttonFolderUp, &QAbstractButton::clicked, list, &CLibraryList::folderUp));
    links.append(QObject::connect(buttonFolderDown, &QAbstractButton::clicked, list,
                                  &CLibraryList::folderDown));
    for (QWidget* w : std::initializer_list<QWidget*>{scrollBar, buttonFolderUp, buttonFolderDown})
        w->setFocusProxy(list);
    return links;
}

void LibraryListControls::follow(const CLibraryList* list) const {
    const int pageLines = list->getPageLines();
    // A list shorter than its page has nothing to scroll.
    scrollBar->setRange(0, qMax(0, list->getLineCount() - pageLines));
    scrollBar->setPageStep(pageLines);
    scrollBar->setValue(list->getScrollOffset());
}
