#pragma once

#include <QProxyStyle>

class QStyleOptionMenuItem;

// The editor's dark look of menus, context menus and the menu bar, whatever the platform's
// style: it draws menu frames, menu-bar panels, menu items, separators and menu-bar items and
// leaves everything else to the Fusion style underneath. Items draw their labels without
// mnemonic underlines and with text antialiasing off.
class CMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    CMenuStyle();
    ~CMenuStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                      const QWidget* widget) const;
    void drawSeparator(const QStyleOptionMenuItem& item, QPainter* painter) const;
    void drawCheckOrIcon(const QStyleOptionMenuItem& item, QPainter* painter, int checkColumn,
                         const QWidget* widget) const;
    void drawSubMenuArrow(const QStyleOptionMenuItem& item, QPainter* painter,
                          const QWidget* widget) const;
    void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter,
                         const QWidget* widget) const;
    int mnemonicFlag(const QStyleOption* option, const QWidget* widget) const;
};
