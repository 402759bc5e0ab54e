/*
 * Paints menus and menu bars in fixed dark colours and leaves other elements to the Fusion style
 * it wraps. Qt enters through the overridden style calls; drawControl checks the option, sets up
 * the painter and hands over to the menu or menu bar routine. A menu item is built in layers:
 * ground, highlight, mark or icon, shortcut, label and submenu arrow, so a later step covers an
 * earlier one. Positions are worked out for left to right and, in several places, flipped by
 * mirrored. The style keeps no state between calls.
 */
#include "utilities/menus/CMenuStyle.h"

#include "utilities/menus/MenuCheckMarks.h"
#include "utilities/menus/MenuItemColor.h"
#include "utilities/menus/MenuItemText.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

// Ground of the menu bar: fills its panel and each title that is not both enabled and selected.
const QColor MenuItemColor(28, 75, 71);

namespace {

using NS_Utilities_vst_rack_qx::checkedMenuMark;
using NS_Utilities_vst_rack_qx::splitMenuItemText;
using NS_Utilities_vst_rack_qx::uncheckedMenuMark;

const QColor ItemBackground(51, 51, 51);
// Highlights behind a menu item. Pressed wins over selected, and a disabled item gets the grey one
// for either state.
const QColor PressedHighlight(255, 102, 0);
const QColor SelectedHighlight(3, 148, 208);
const QColor DisabledHighlight(102, 102, 102);
// Enabled item text and separator lines: the lightest grey near the design's (153, 153, 153)
// that reads at 4.5:1 on the item ground (4.60:1).
const QColor ItemText(156, 156, 156);
// Disabled item text on the item ground: a grey as faint on the ground as the design's black
// (1.7:1), so that it reads as faded beside enabled text, which stands 2.8 times as bright
// (black there stands out as sharply as the enabled grey and reads as the active entry; a grey
// halfway to the ground read barely darker than the enabled entries). On the grey highlight of
// a selected disabled item the text stays black.
const QColor DisabledText(84, 84, 84);
// A disabled title on the menu bar (File and Bulk while a library is open): a teal grey halfway
// between the bar and the enabled white, faded beside the enabled titles but legible (3.6:1 on
// the bar; the design's dark teal read at 1.6:1, nearly invisible).
const QColor DisabledMenuBarText(132, 163, 160);

// The column left of the labels is at least this wide. A mark starts 9 pixels in and is 9 wide, so
// it ends at 18 and fits into 20; a label starts TextGap after the column.
constexpr int MinimumCheckColumn = 20;
constexpr int MarkSize = 9;
constexpr int MarkLeft = 9;
constexpr int TextGap = 5;
constexpr int TextRightMargin = 14;
constexpr int MinimumMenuBarItemHeight = 14;
constexpr int MenuFrameWidth = 1;

// The font without antialiasing: the render hint alone does not switch it off.
QFont unsmoothed(QFont font) {
    // Adds the flag to the strategy already set, so the font's other preferences survive.
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::NoAntialias));
    return font;
}

// Draws items with text antialiasing off and restores the painter afterwards.
class PainterState {
public:
    explicit PainterState(QPainter* painter) : m_painter(painter) {
        // Saved before the hint and font change, so restore in the destructor brings both back, on
        // whichever path the drawing returns.
        m_painter->save();
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        m_painter->setFont(unsmoothed(m_painter->font()));
    }
    ~PainterState() { m_painter->restore(); }
    // A copy would call restore a second time for a single save.
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter* m_painter;
};

const QStyleOptionMenuItem* menuItemOption(const QStyleOption* option) {
    // The cast answers null for a null option or one of another type, so callers need a single
    // null check.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && item->version >= 1 ? item : nullptr;
}

// The point's place within the item when the layout runs right to left.
QRect mirrored(const QStyleOptionMenuItem& item, const QRect& rect) {
    // In an item 200 wide that starts at x 0, a rectangle at x 9 with width 9 moves to x 182 when
    // the direction is right to left, and stays at 9 otherwise.
    return QStyle::visualRect(item.direction, item.rect, rect);
}

} // namespace

// The proxy style takes ownership of the Fusion style made here.
CMenuStyle::CMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

CMenuStyle::~CMenuStyle() = default;

void CMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, MenuItemColor);
        return;
    case PE_FrameMenu: {
        // Only the pen and brush change here, so these two are kept and put back by hand.
        const QPen pen = painter->pen();
        const QBrush brush = painter->brush();
        painter->setPen(Qt::white);
        painter->setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // so both are cut by one to keep the right and bottom lines inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->setPen(pen);
        painter->setBrush(brush);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

QSize CMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                   const QSize& contents, const QWidget* widget) const {
    QSize size = contents;
    // The minimum is applied to the contents before Fusion works out the final size: a text height
    // of 11 goes in as 14, and whatever Fusion adds comes on top.
    if (type == CT_MenuBarItem)
        size.setHeight(std::max(size.height(), MinimumMenuBarItemHeight));
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int CMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    // Fusion gives menus no frame of their own, so the white frame would never be drawn.
    if (metric == PM_MenuPanelWidth)
        return MenuFrameWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    // Other controls go on before the menu option cast, as their options are of other types.
    if (element != CE_MenuItem && element != CE_MenuBarItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QStyleOptionMenuItem* item = menuItemOption(option);
    // Without a menu item option there is no text, state or font to draw from, so nothing is
    // painted.
    if (!item)
        return;
    // Must stay a named local: it holds the painter's changed state until the drawing below is
    // done, and then restores it.
    const PainterState state(painter);
    if (element == CE_MenuItem)
        drawMenuItem(*item, painter, widget);
    else
        drawMenuBarItem(*item, painter, widget);
}

int CMenuStyle::mnemonicFlag(const QStyleOption* option, const QWidget* widget) const {
    // Asked through proxy(), so a style set on top of this one can decide. Either flag takes the
    // "&" out of the drawn text; they differ in whether the letter is underlined.
    return proxy()->styleHint(SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic
                                                                    : Qt::TextHideMnemonic;
}

void CMenuStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                              const QWidget* widget) const {
    const QRect& r = item.rect;
    painter->fillRect(r, ItemBackground);
    // A separator has no highlight, mark or arrow, so it leaves before the states are read.
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        drawSeparator(item, painter);
        return;
    }

    const bool enabled = item.state & State_Enabled;
    const bool selected = item.state & State_Selected;
    const bool pressed = item.state & State_Sunken;
    // An item of 100 by 20 at the origin gets a highlight from (1, 1), 97 wide and 18 high: one
    // pixel of ground stays visible left, above and below, and two on the right.
    const QRect highlight = r.adjusted(1, 1, -2, -1);
    // The disabled case comes first, so a disabled item never shows the blue or orange highlight,
    // even while pressed.
    if (!enabled && (selected || pressed))
        painter->fillRect(highlight, DisabledHighlight);
    else if (enabled && pressed)
        painter->fillRect(highlight, PressedHighlight);
    else if (enabled && selected)
        painter->fillRect(highlight, SelectedHighlight);

    // maxIconWidth is the widest icon of the whole menu, not of this item, so labels start at the
    // same x in every row.
    const int checkColumn = std::max(item.maxIconWidth, MinimumCheckColumn);
    drawCheckOrIcon(item, painter, checkColumn, widget);

    // Disabled items read black on the grey highlight and faint grey without it; enabled ones read
    // white on a highlight and light grey without it.
    QColor text = selected || pressed ? QColor(Qt::black) : DisabledText;
    if (enabled)
        text = selected || pressed ? QColor(Qt::white) : ItemText;
    painter->setPen(text);

    // For an item of 200 by 20 at the origin, with a 20 pixel column and 40 reserved for
    // shortcuts, the label runs from x 25 to 145 and from y 2 to 17.
    const QRect textRect = mirrored(
        item,
        QRect(QPoint(r.x() + checkColumn + TextGap, r.y() + 2),
              QPoint(r.right() - TextRightMargin - item.reservedShortcutWidth, r.bottom() - 2)));
    // TextDontClip lets a label that is wider or taller than its rectangle be drawn whole instead
    // of being cut at the edge.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip |
                      mnemonicFlag(&item, widget);
    const auto shown = splitMenuItemText(item.text);
    QFont font = item.font;
    if (shown.hasShortcut) {
        // In a left-to-right layout the shortcut begins where the label's rectangle ends: x 145 to
        // 199 in the example above. The reserved width is shared by the menu, so shortcuts line
        // up.
        const QRect shortcutRect = mirrored(
            item, QRect(QPoint(textRect.right(), textRect.top()), QPoint(r.right(), r.bottom())));
        painter->setFont(unsmoothed(font));
        painter->drawText(shortcutRect, flags, shown.shortcut);
    }
    // Set after the shortcut is drawn, so a default item has a bold label and a plain shortcut.
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(unsmoothed(font));
    painter->drawText(textRect, flags, shown.label);

    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawSubMenuArrow(item, painter, widget);
}

void CMenuStyle::drawSeparator(const QStyleOptionMenuItem& item, QPainter* painter) const {
    const QRect& r = item.rect;
    int labelWidth = 0;
    if (!item.text.isEmpty()) {
        painter->setFont(unsmoothed(item.font));
        painter->setPen(item.palette.color(QPalette::Text));
        painter->drawText(r.adjusted(TextGap, 0, -TextGap, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          item.text);
        // The line must start after the label: a text 40 wide makes this 45, and with the gap
        // added below the line starts 50 pixels from the left edge. Without a text it starts at 5.
        labelWidth = item.fontMetrics.horizontalAdvance(item.text) + TextGap;
    }
    const int y = (r.y() + r.bottom()) / 2;
    painter->setPen(ItemText);
    if (item.direction == Qt::RightToLeft)
        painter->drawLine(r.x() + TextGap, y, r.right() - labelWidth - TextGap, y);
    else
        painter->drawLine(r.x() + labelWidth + TextGap, y, r.right() - TextGap, y);
}

void CMenuStyle::drawCheckOrIcon(const QStyleOptionMenuItem& item, QPainter* painter,
                                 int checkColumn, const QWidget* widget) const {
    const QRect& r = item.rect;
    const bool enabled = item.state & State_Enabled;
    const bool checkable = item.checkType != QStyleOptionMenuItem::NotCheckable;
    // The mark is for checkable items without an icon; with one, the icon takes the column and
    // shows the checked state itself.
    if (checkable && item.icon.isNull()) {
        const bool pressed = item.state & State_Sunken;
        const QRect markRect = mirrored(
            item, QRect(r.x() + MarkLeft, (r.y() + r.bottom()) / 2 - 4, MarkSize, MarkSize));
        // An enabled, unchecked item shows the checked mark while it is pressed; a disabled one
        // keeps the unchecked mark.
        const bool showUnchecked = !item.checked && (!enabled || !pressed);
        painter->drawImage(markRect.topLeft(),
                           showUnchecked ? uncheckedMenuMark() : checkedMenuMark());
    }
    if (item.icon.isNull())
        return;
    QIcon::Mode mode = QIcon::Normal;
    // Disabled is tested before selected, so a disabled item under the pointer keeps its faded
    // icon.
    if (!enabled)
        mode = QIcon::Disabled;
    else if (item.state & State_Selected)
        mode = QIcon::Active;
    const int extent = proxy()->pixelMetric(PM_SmallIconSize, &item, widget);
    const QPixmap pixmap =
        item.icon.pixmap(QSize(extent, extent), mode, item.checked ? QIcon::On : QIcon::Off);
    const QRect column = mirrored(item, QRect(r.x(), r.y(), checkColumn, r.height()));
    // The pixmap's size counts device pixels and the item's rectangle logical ones: at a ratio of
    // 2, a pixmap of 32 by 32 takes up 16 by 16 here. Without the division it would be centred
    // wrongly.
    QRect place(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
    place.moveCenter(column.center());
    // A checked icon sits one pixel to the right and down; this and the icon's On image tell it
    // from an unchecked one, as no mark is drawn.
    if (checkable && item.checked)
        place.translate(1, 1);
    painter->drawPixmap(place.topLeft(), pixmap);
}

void CMenuStyle::drawSubMenuArrow(const QStyleOptionMenuItem& item, QPainter* painter,
                                  const QWidget* widget) const {
    const QRect& r = item.rect;
    // The arrow's square follows the item's height: 20 gives a side of 8, placed at x 184 and y 6
    // in an item 200 wide at the origin.
    const int dim = (r.height() - 4) / 2;
    const QRect arrow =
        mirrored(item, QRect(r.right() - 7 - dim, r.y() + r.height() / 2 - dim / 2, dim, dim));
    // A copy, so the new rectangle, state and palette do not reach the caller's item.
    QStyleOptionMenuItem arrowOption = item;
    arrowOption.rect = arrow;
    // Only the enabled bit is kept, so the arrow is not drawn as selected or pressed.
    arrowOption.state = item.state & State_Enabled;
    if (item.state & State_Selected)
        arrowOption.palette.setColor(QPalette::ButtonText, Qt::white);
    const PrimitiveElement pointing =
        QApplication::isRightToLeft() ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight;
    // Called through proxy(), so a style on top of this one can replace the arrow; otherwise the
    // default branch of drawPrimitive passes it to Fusion.
    proxy()->drawPrimitive(pointing, &arrowOption, painter, widget);
}

void CMenuStyle::drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                 const QWidget* widget) const {
    const bool enabled = item.state & State_Enabled;
    const bool selected = item.state & State_Selected;
    // Only an enabled title turns black when selected; a disabled one keeps the bar's colour and
    // so shows no reaction.
    painter->fillRect(item.rect, selected && enabled ? QColor(Qt::black) : MenuItemColor);
    const int flags =
        Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip | mnemonicFlag(&item, widget);
    const int extent = proxy()->pixelMetric(PM_SmallIconSize, &item, widget);
    const QPixmap pixmap = item.icon.pixmap(QSize(extent, extent),
                                            enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    // An icon stands in place of the title, so the text below is drawn only for an item whose icon
    // gives no pixmap.
    if (!pixmap.isNull()) {
        proxy()->drawItemPixmap(painter, item.rect, flags, pixmap);
        return;
    }
    painter->setPen(enabled ? QColor(Qt::white) : DisabledMenuBarText);
    // Only the label is drawn; a shortcut split off from the text has no place on the bar.
    painter->drawText(item.rect, flags, splitMenuItemText(item.text).label);
}
