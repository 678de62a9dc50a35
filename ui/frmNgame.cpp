/*
 * Builds the form for a new game, with default profile texts and Easy selected, and starts the
 * game from it. OK reads the boxes and the selected option, passes them to velmora::StartNewGame
 * together with the shared state and random source, and closes the dialog. Cancel closes it
 * without touching the state.
 */
#include "frmNgame.h"

#include "Controls.h"
#include "PaintGradient.h"
#include "game/StartNewGame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void Colour(QWidget* control) {
    SetBackground(control, DesignColor::kGrey);
    SetForeground(control, DesignColor::kLightGrey);
}

} // namespace

frmNgame::frmNgame(velmora::MainState& state, velmora::RandomSource& random, QWidget* owner)
    : DialogWindow(owner, "frmNgame", "New Game...", {3540, 2910, 5130, 3645}, OnClose::Unload),
      state_(state), random_(random) {

    QPushButton* cancel = MakeButton(this, "cmdNgcnclbtn", "&Cancel", {3840, 3240, 1215, 375});
    QPushButton* ok = MakeButton(this, "cmdNgokbtn", "&OK", {2640, 3240, 1095, 375});
    for (QPushButton* button : {cancel, ok})
        SetButtonFace(button, DesignColor::kLightGrey);

    QGroupBox* frame = MakeFrame(this, "Frame1", "Profile", {120, 480, 4935, 2655});
    Colour(frame);
    txtEmail =
        MakeTextBox(frame, "txtEmail", "dorvan.kale@velmora.example", {1560, 1080, 3135, 285});
    txtBossname = MakeTextBox(frame, "txtBossname", "Dorvan Kale", {1560, 720, 3135, 285});
    txtCorpname = MakeTextBox(frame, "txtCorpname", "Velmora Inc.", {1560, 360, 3135, 285});
    // The controls are created from bottom to top, and Qt's default tab order follows creation, so
    // the order is set explicitly further down.
    optHard = MakeOption(frame, "optHard", "Hard ($500)", {840, 2280, 2295, 255});
    optMedium = MakeOption(frame, "optMedium", "Normal ($700)", {840, 2040, 2295, 255});
    optEasy = MakeOption(frame, "optEasy", "Easy ($1000)", {840, 1800, 2295, 255});
    // Must come before the loop, which gives the option checked at that time the tab stop. Radio
    // buttons with the same parent exclude one another, so from here on one of the three stays
    // selected.
    optEasy->setChecked(true);
    for (QRadioButton* option : {optHard, optMedium, optEasy}) {
        Colour(option);
        // The group is one tab stop, its selected option; the arrow keys move within it.
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        // Choosing Hard while Easy is selected fires toggled on both: Easy drops to ClickFocus and
        // Hard gets StrongFocus, so the tab stop moves with the selection.
        connect(option, &QRadioButton::toggled, option, [option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    Colour(MakeLabel(frame, "Label2", "Difficulty:", {240, 1440, 1575, 375}));
    Colour(MakeLabel(frame, "Label8", "Corporation Name:", {120, 360, 1455, 375}));
    Colour(MakeLabel(frame, "Label9", "Boss Name:", {120, 720, 1455, 255}));
    Colour(MakeLabel(frame, "Label10", "E-mail:", {120, 1080, 1455, 255}));

    // Transparent, so that the gradient shows behind the text.
    QLabel* heading =
        MakeLabel(this, "Label1", "Fill the form to start the game.", {120, 120, 3735, 375});
    SetForeground(heading, DesignColor::kLightGrey);
    heading->setFont(DesignFont("MS Sans Serif", 9.75, true));

    // Tab starts at the difficulty, goes on to OK and Cancel and reaches the text boxes last.
    setTabOrder(optEasy, optMedium);
    setTabOrder(optMedium, optHard);
    setTabOrder(optHard, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, txtCorpname);
    setTabOrder(txtCorpname, txtBossname);
    setTabOrder(txtBossname, txtEmail);
    optEasy->setFocus();

    SetDefaultAndCancel(ok, cancel);
    connect(ok, &QPushButton::clicked, this, &frmNgame::cmdNgokbtn_Click);
    connect(cancel, &QPushButton::clicked, this, &frmNgame::cmdNgcnclbtn_Click);

    PaintGradient(*this);
}

void frmNgame::cmdNgokbtn_Click() {
    using velmora::Difficulty;
    // Easy needs no test, being what remains when neither of the others is checked. The dollar
    // amounts in the captions are plain text; only the enum value is passed on, so the two must be
    // kept in agreement by hand.
    const Difficulty difficulty = optHard->isChecked()     ? Difficulty::Hard
                                  : optMedium->isChecked() ? Difficulty::Medium
                                                           : Difficulty::Easy;
    // The texts are passed as typed, empty ones included.
    velmora::StartNewGame(state_, random_, txtCorpname->text().toStdString(),
                          txtBossname->text().toStdString(), txtEmail->text().toStdString(),
                          difficulty);
    close();
}

void frmNgame::cmdNgcnclbtn_Click() {
    close();
}
