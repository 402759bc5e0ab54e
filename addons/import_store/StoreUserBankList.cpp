#include "addons/import_store/StoreUserBankList.h"

#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/scroll/CScrollBar.h"

namespace {

COnOffButton* folderStepButton(QWidget* parent, const char* name, const QRect& at,
                               const char* image) {
    auto* button = new COnOffButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setCheckable(false);
    button->setCombinedImage(QPixmap(QLatin1String(image)));
    button->setnSubImages(2);
    return button;
}

} // namespace

StoreUserBankList::StoreUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi)
    : UserBankList(parent, memapi) {
    setObjectName(QStringLiteral("storeUserBankList"));
    resize(491, 461);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    font.setWeight(QFont::Normal);
    setFont(font);
    setContextMenuPolicy(Qt::NoContextMenu);
    buttonFolderUp =
        folderStepButton(this, "buttonFolderUp", {478, 0, 13, 12}, ":/img/kolq_nsw_scr_up_2.png");
    buttonFolderDown = folderStepButton(this, "buttonFolderDown", {478, 449, 13, 12},
                                        ":/img/kolq_nsw_scr_dow_2.png");
    scrollBar = new CScrollBar(this);
    scrollBar->setObjectName(QStringLiteral("scrollBar"));
    scrollBar->setGeometry(478, 14, 13, 433);
    scrollBar->setFocusPolicy(Qt::ClickFocus);
    scrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    scrollBar->setOrientation(Qt::Vertical);
    scrollBar->setScrollUpImage(QPixmap(QStringLiteral(":/img/kolq_nsw_scr_up_1.png")));
    scrollBar->setScrollDownImage(QPixmap(QStringLiteral(":/img/kolq_nsw_scr_dow_1.png")));
    scrollBar->setHandleUpperImage(QPixmap(QStringLiteral(":/img/kolq_skb_up.png")));
    scrollBar->setHandleLowerImage(QPixmap(QStringLiteral(":/img/kolq_skb_dow.png")));
    scrollBar->setHandleCenterImage(QPixmap(QStringLiteral(":/img/kolq_skb_mid.png")));
    scrollBar->setHandleGapImage(QPixmap(QStringLiteral(":/img/kolq_skb_gap.png")));

    list->setFixedSize(kListSize);
    connect(list, &CLibraryList::scrollChanged, this, &StoreUserBankList::scrollUpdate);
    connect(scrollBar, &QAbstractSlider::valueChanged, list, &CLibraryList::setScrollOffset);
    connect(buttonFolderUp, &QAbstractButton::clicked, list, &CLibraryList::folderUp);
    connect(buttonFolderDown, &QAbstractButton::clicked, list, &CLibraryList::folderDown);
    for (QWidget* w : std::initializer_list<QWidget*>{scrollBar, buttonFolderUp, buttonFolderDown})
        w->setFocusProxy(list);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    scrollUpdate();
}

void StoreUserBankList::scrollUpdate() {
    const int pageLines = list->getPageLines();
    // A list shorter than its page has nothing to scroll.
    scrollBar->setRange(0, qMax(0, list->getLineCount() - pageLines));
    scrollBar->setPageStep(pageLines);
    scrollBar->setValue(list->getScrollOffset());
}
