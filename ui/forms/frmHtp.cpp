// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHtp.h"

#include "Accessibility.h"
#include "Controls.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Supplies the rules of the game and builds the window that shows them in a scrolling text box
// above a Close button. rulesText() is static, so the text can be had without a window. The
// constructor turns its CR LF line ends into plain LF for the box, then reads the text back from
// the box, joined into one line, for the screen reader.
QString frmHtp::rulesText() {
    return "1. The objective of this game is to have $10,000 money.\r\n"
           "2. Player will be given choice to choose between hard, \r\n"
           "moderate or easy mode.\r\n"
           "3. Player must have above ten gecko to survive the next turn.\r\n"
           "4. After Player buy gecko, he cannot sell gecko in the same \r\n"
           "turn.\r\n"
           "5. But, if player sell gecko, he can buy gecko after that.\r\n"
           "6. After player had done do the business, press the 'End \r\n"
           "Turn' button to move to the next turn.\r\n"
           "7. Player will lose if his account are negative under $150 and he will declare "
           "BANKCRUPT.\r\n";
}

frmHtp::frmHtp(QWidget* owner)
    : DialogWindow(owner, "frmHtp", "How to play...", {3300, 1830, 5310, 4590}, OnClose::Hide) {
    setBackground(this, DesignColor::kLightBlue);

    auto* text = new QPlainTextEdit(this);
    placeControl(text, "Text1", {0, 0, 5295, 3975});
    // The font first, so that the rules are laid out once, in the face they are drawn in.
    text->setFont(designFont("Times New Roman", 9.75));
    text->setPlainText(QString(rulesText()).replace("\r\n", "\n"));
    text->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would overwrite these.
    // The keyboard flag lets the text be selected without a mouse.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setAccessibleName("Rules");
    makeTextViewReadable(text);
    // A screen reader reads the rules after the title when the window opens.
    sayWhenOpened(this, text->toPlainText().simplified());
    // Starts from the box's own palette, so that only the text colour changes.
    QPalette palette = text->palette();
    palette.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00));
    text->setPalette(palette);

    QPushButton* command1 = makeButton(this, "Command1", "Close", {3360, 4080, 1935, 495});
    setButtonFace(command1, DesignColor::kSilver);
    command1->setFont(designFont("MS Sans Serif", 9.75, true));
    connect(command1, &QPushButton::clicked, this, &QWidget::hide);

    // The text box was created first; this puts it after the button, which holds the focus at the
    // start.
    setTabOrder(command1, text);
    command1->setFocus();
    setDefaultAndCancel(command1, command1);
}
