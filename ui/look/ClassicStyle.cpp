// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicStyle.h"

#include "ClassicPainting.h"
#include "LoadOnDrawIcon.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

// The caption starts this far in from the frame's left edge, with a blank on either side.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;
// The dotted focus rectangle lies this far inside a button's edge.
constexpr int kFocusInset = 4;

void fillLine(QPainter* painter, QPoint from, QPoint to, const QColor& color) {
    painter->fillRect(QRect(from, to), color);
}

// A one-pixel outline just inside rect.
void outline(QPainter* painter, const QRect& rect, const QColor& color) {
    fillLine(painter, rect.topLeft(), rect.topRight(), color);
    fillLine(painter, rect.bottomLeft(), rect.bottomRight(), color);
    fillLine(painter, rect.topLeft(), rect.bottomLeft(), color);
    fillLine(painter, rect.topRight(), rect.bottomRight(), color);
}

// Light above and left, dark below and right, as a raised edge.
void raisedEdge(QPainter* painter, const QRect& rect, const QColor& light, const QColor& dark) {
    fillLine(painter, rect.topLeft(), rect.topRight(), light);
    fillLine(painter, rect.topLeft(), rect.bottomLeft(), light);
    fillLine(painter, rect.bottomLeft(), rect.bottomRight(), dark);
    fillLine(painter, rect.topRight(), rect.bottomRight(), dark);
}

void drawButtonFace(const QStyleOptionButton& button, QPainter* painter) {
    const QPalette& palette = button.palette;
    QRect rect = button.rect;
    painter->fillRect(rect, palette.button());
    // A focused button takes the default marking while it has the focus.
    const bool marked = (button.features & QStyleOptionButton::DefaultButton) ||
                        (button.state & QStyle::State_HasFocus);
    if (marked) {
        outline(painter, rect, palette.color(QPalette::Shadow));
        rect.adjust(1, 1, -1, -1);
    }
    if (button.state & (QStyle::State_Sunken | QStyle::State_On)) {
        outline(painter, rect, palette.color(QPalette::Dark));
        return;
    }
    raisedEdge(painter, rect, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    raisedEdge(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Button),
               palette.color(QPalette::Dark));
}

void drawDottedRect(QPainter* painter, const QRect& rect, const QColor& color) {
    const int parity = (rect.left() + rect.top()) % 2;
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == parity)
            painter->fillRect(x, y, 1, 1, color);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QRect ClassicStyle::frameCaptionRect(const QRect& frame, const QFontMetrics& metrics,
                                     const QString& caption) {
    if (caption.isEmpty())
        return {};
    const int textWidth = metrics.horizontalAdvance(QString(caption).remove('&'));
    return {frame.left() + kCaptionIndent, frame.top(), textWidth + 2 * kCaptionPadding,
            metrics.height()};
}

int ClassicStyle::frameLineTop(const QFontMetrics& metrics) {
    return metrics.height() / 2;
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        control == CC_ScrollBar && bar) {
        drawScrollBar(*bar, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame || (frame->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An etched border, the caption over its top line. The interior is left as it is,
    // the frame's own background.
    const QRect border = subControlRect(CC_GroupBox, frame, SC_GroupBoxFrame, widget);
    const QPalette& palette = frame->palette;
    outline(painter, border.adjusted(1, 1, 0, 0), palette.color(QPalette::Light));
    outline(painter, border.adjusted(0, 0, -1, -1), palette.color(QPalette::Dark));

    const QRect caption = subControlRect(CC_GroupBox, frame, SC_GroupBoxLabel, widget);
    if (caption.isEmpty())
        return;
    painter->fillRect(caption, palette.brush(QPalette::Window));
    drawItemText(painter, caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette,
                 frame->state & State_Enabled, frame->text, QPalette::WindowText);
}

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (element != SE_RadioButtonContents && element != SE_RadioButtonFocusRect &&
        element != SE_RadioButtonClickRect)
        return QProxyStyle::subElementRect(element, option, widget);
    // An option button's caption starts its label spacing after the indicator's last column,
    // as on Qt 6.4 and 6.8; Qt 6.11 starts it, its focus rectangle and the end of its
    // clickable area a pixel earlier.
    const QRect indicator =
        visualRect(option->direction, option->rect,
                   proxy()->subElementRect(SE_RadioButtonIndicator, option, widget));
    const int spacing = proxy()->pixelMetric(PM_RadioButtonLabelSpacing, option, widget);
    const QRect contents = visualRect(option->direction, option->rect,
                                      QRect(indicator.right() + 1 + spacing, option->rect.y(),
                                            option->rect.width() - indicator.width() - spacing,
                                            option->rect.height()));
    if (element == SE_RadioButtonContents)
        return contents;
    const int shift =
        contents.x() - QProxyStyle::subElementRect(SE_RadioButtonContents, option, widget).x();
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_RadioButtonFocusRect)
        return rect.translated(shift, 0).intersected(option->rect);
    if (shift > 0)
        rect.setRight(rect.right() + shift);
    else
        rect.setLeft(rect.left() + shift);
    return rect;
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect& rect = frame->rect;
    const QFontMetrics& metrics = frame->fontMetrics;
    switch (subControl) {
    case SC_GroupBoxFrame:
        return rect.adjusted(0, frameLineTop(metrics), 0, 0);
    case SC_GroupBoxLabel:
        return frameCaptionRect(rect, metrics, frame->text);
    case SC_GroupBoxContents:
        return rect.adjusted(2, metrics.height(), -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

// Arrow buttons at both ends, the track dotted and the thumb raised; a bar with nothing to
// scroll shows no thumb and switched-off arrows.
void ClassicStyle::drawScrollBar(const QStyleOptionSlider& bar, QPainter* painter,
                                 const QWidget* widget) const {
    using namespace ClassicPainting;
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const bool scrolls = bar.minimum < bar.maximum && (bar.state & State_Enabled);
    const auto rect = [&](SubControl part) {
        return subControlRect(CC_ScrollBar, &bar, part, widget);
    };
    const auto pressed = [&](SubControl part) {
        return (bar.activeSubControls & part) && (bar.state & State_Sunken);
    };
    painter->save();
    dottedTrack(painter, bar.rect);
    arrowButton(painter, rect(SC_ScrollBarSubLine), horizontal ? Arrow::Left : Arrow::Up,
                pressed(SC_ScrollBarSubLine), scrolls);
    arrowButton(painter, rect(SC_ScrollBarAddLine), horizontal ? Arrow::Right : Arrow::Down,
                pressed(SC_ScrollBarAddLine), scrolls);
    if (scrolls) {
        const QRect thumb = rect(SC_ScrollBarSlider);
        painter->fillRect(thumb, kFace);
        ClassicPainting::raisedEdge(painter, thumb);
    }
    painter->restore();
}

// An option button from this style's own places: Fusion draws its parts where its own
// places say, not where this style's do.
void ClassicStyle::drawOptionButton(const QStyleOptionButton& button, QPainter* painter,
                                    const QWidget* widget) const {
    QStyleOptionButton part = button;
    part.rect = proxy()->subElementRect(SE_RadioButtonIndicator, &button, widget);
    proxy()->drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
    part.rect = proxy()->subElementRect(SE_RadioButtonContents, &button, widget);
    proxy()->drawControl(CE_RadioButtonLabel, &part, painter, widget);
    if (button.state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(button);
        focus.rect = proxy()->subElementRect(SE_RadioButtonFocusRect, &button, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

// A menu item: the highlighted one navy with white text, a switched-off one embossed.
void ClassicStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                const QWidget* widget) const {
    QStyleOptionMenuItem plain = item;
    const auto textIn = [&plain](const QColor& color) {
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            plain.palette.setColor(role, color);
    };
    if (!(item.state & State_Enabled) && item.menuItemType != QStyleOptionMenuItem::Separator) {
        plain.state &= ~State_Selected;
        textIn(ClassicPainting::kHighlight);
        painter->save();
        painter->translate(1, 1);
        QProxyStyle::drawControl(CE_MenuItem, &plain, painter, widget);
        painter->restore();
        textIn(ClassicPainting::kShadow);
    } else if (item.state & State_Selected) {
        painter->fillRect(item.rect, ClassicPainting::kNavy);
        plain.state &= ~State_Selected;
        textIn(ClassicPainting::kHighlight);
    }
    QProxyStyle::drawControl(CE_MenuItem, &plain, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        (element == CE_MenuItem || element == CE_MenuBarItem) && item) {
        if (element == CE_MenuItem) {
            drawMenuItem(*item, painter, widget);
            return;
        }
        // An open menu's title in the menu bar: navy with white text, like its items.
        QStyleOptionMenuItem title = *item;
        if ((item->state & State_Selected) && (item->state & State_Enabled)) {
            painter->fillRect(item->rect, ClassicPainting::kNavy);
            title.state &= ~(State_Selected | State_Sunken);
            title.palette.setColor(QPalette::ButtonText, ClassicPainting::kHighlight);
            title.palette.setColor(QPalette::WindowText, ClassicPainting::kHighlight);
            QCommonStyle::drawControl(CE_MenuBarItem, &title, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_RadioButton && button) {
        drawOptionButton(*button, painter, widget);
        return;
    }
    if (element != CE_PushButton || !button ||
        (button->features & (QStyleOptionButton::Flat | QStyleOptionButton::CommandLinkButton))) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    drawButtonFace(*button, painter);
    QStyleOptionButton label = *button;
    if (button->state & (State_Sunken | State_On))
        label.rect.translate(1, 1);
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = button->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    using namespace ClassicPainting;
    switch (element) {
    case PE_FrameFocusRect: {
        const QPalette::ColorRole role = widget ? widget->foregroundRole() : QPalette::WindowText;
        drawDottedRect(painter, option->rect, option->palette.color(role));
        return;
    }
    case PE_PanelLineEdit:
        // A text box without a frame keeps Fusion's plain panel.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->lineWidth > 0) {
            painter->fillRect(option->rect, option->palette.base());
            sunkenEdge(painter, option->rect);
            return;
        }
        break;
    case PE_FrameLineEdit:
        sunkenEdge(painter, option->rect);
        return;
    case PE_IndicatorRadioButton:
        optionButton(painter, option->rect, option->state & State_On,
                     option->state & State_Enabled);
        return;
    case PE_PanelMenu:
        painter->fillRect(option->rect, option->palette.window());
        return;
    case PE_FrameMenu:
        ClassicPainting::raisedEdge(painter, option->rect);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A switched-off caption is embossed: grey, over a white copy a pixel down and right.
void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const {
    if (enabled || textRole == QPalette::NoRole) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    QPalette emboss = palette;
    emboss.setColor(QPalette::Disabled, textRole, ClassicPainting::kHighlight);
    QProxyStyle::drawItemText(painter, rect.translated(1, 1), flags, emboss, false, text, textRole);
    emboss.setColor(QPalette::Disabled, textRole, ClassicPainting::kShadow);
    QProxyStyle::drawItemText(painter, rect, flags, emboss, false, text, textRole);
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    // The default marking is drawn inside the button's own rectangle.
    case PM_ButtonDefaultIndicator:
        return 0;
    // The two lines of a raised menu, and classic scroll bars of 16 pixels.
    case PM_MenuPanelWidth:
        return 2;
    case PM_ScrollBarExtent:
        return 16;
    case PM_ScrollBarSliderMin:
        return 8;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // Plain buttons: no theme icons on the standard buttons of message boxes.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    // Alt alone neither opens the menu bar nor closes an open menu. With a screen reader,
    // Qt's accessibility bridge holds each key until the reader has seen it but acts on
    // Alt+C at once, so on a busy machine the Alt of Alt+C arrived after its menu had opened
    // and closed it again.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    // A switched-off menu item's text is etched, as Fusion answers on Qt 6.4 and 6.8 and no
    // longer on Qt 6.11.
    if (hint == SH_EtchDisabledText)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // Every menu bar is given this arrow when it is built, for the button it shows only when
    // its menus do not fit. Reading the arrow's pictures loads each image format plugin,
    // which costs more than laying out the whole main window: it is read once drawn, by
    // asking again for no widget in particular.
    if (icon == SP_ToolBarHorizontalExtensionButton && widget)
        return QIcon(
            new LoadOnDrawIcon([icon] { return QApplication::style()->standardIcon(icon); }));
    return QProxyStyle::standardIcon(icon, option, widget);
}
