// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmNgame.h"

#include "Accessibility.h"
#include "Controls.h"
#include "PaintGradient.h"
#include "StartNewGame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void colour(QWidget* control) {
    setBackground(control, DesignColor::kGrey);
    setForeground(control, DesignColor::kLightGrey);
}

} // namespace

frmNgame::frmNgame(velmora::MainState& state, velmora::RandomSource& random, QWidget* owner)
    : DialogWindow(owner, "frmNgame", "New Game...", {3540, 2910, 5130, 3645}, OnClose::Unload),
      state_(state), random_(random) {

    QPushButton* cancel = makeButton(this, "cmdNgcnclbtn", "&Cancel", {3840, 3240, 1215, 375});
    QPushButton* ok = makeButton(this, "cmdNgokbtn", "&OK", {2640, 3240, 1095, 375});
    for (QPushButton* button : {cancel, ok})
        setButtonFace(button, DesignColor::kLightGrey);

    QGroupBox* frame = makeFrame(this, "Frame1", "Profile", {120, 480, 4935, 2655});
    colour(frame);
    txtEmail =
        makeTextBox(frame, "txtEmail", "dorvan.kale@velmora.example", {1560, 1080, 3135, 285});
    txtBossname = makeTextBox(frame, "txtBossname", "Dorvan Kale", {1560, 720, 3135, 285});
    txtCorpname = makeTextBox(frame, "txtCorpname", "Velmora Inc.", {1560, 360, 3135, 285});
    optHard = makeOption(frame, "optHard", "Hard ($500)", {840, 2280, 2295, 255});
    optMedium = makeOption(frame, "optMedium", "Normal ($700)", {840, 2040, 2295, 255});
    optEasy = makeOption(frame, "optEasy", "Easy ($1000)", {840, 1800, 2295, 255});
    optEasy->setChecked(true);
    for (QRadioButton* option : {optHard, optMedium, optEasy}) {
        colour(option);
        // The group is one tab stop, its selected option; the arrow keys move within it.
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        connect(option, &QRadioButton::toggled, option, [option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    // A screen reader names the options' group by the difficulty, not by the frame. The
    // group stands where the options stood among their siblings: the caption below is
    // drawn over the top of the first option's focus frame, as before.
    makeOptionGroup(frame, "Difficulty", {optHard, optMedium, optEasy});
    colour(makeLabel(frame, "Label2", "Difficulty:", {240, 1440, 1575, 375}));
    const std::pair<QLabel*, QLineEdit*> prompts[] = {
        {makeLabel(frame, "Label8", "Corporation Name:", {120, 360, 1455, 375}), txtCorpname},
        {makeLabel(frame, "Label9", "Boss Name:", {120, 720, 1455, 255}), txtBossname},
        {makeLabel(frame, "Label10", "E-mail:", {120, 1080, 1455, 255}), txtEmail},
    };
    for (const auto& [prompt, box] : prompts) {
        colour(prompt);
        // A screen reader names each box by its prompt, not by the frame's caption.
        prompt->setBuddy(box);
    }

    // Transparent, so that the gradient shows behind the text.
    QLabel* heading =
        makeLabel(this, "Label1", "Fill the form to start the game.", {120, 120, 3735, 375});
    setForeground(heading, DesignColor::kLightGrey);
    heading->setFont(designFont("MS Sans Serif", 9.75, true));

    setTabOrder(optEasy, optMedium);
    setTabOrder(optMedium, optHard);
    setTabOrder(optHard, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, txtCorpname);
    setTabOrder(txtCorpname, txtBossname);
    setTabOrder(txtBossname, txtEmail);
    optEasy->setFocus();

    setDefaultAndCancel(ok, cancel);
    connect(ok, &QPushButton::clicked, this, &frmNgame::onOkClicked);
    connect(cancel, &QPushButton::clicked, this, &frmNgame::onCancelClicked);

    PaintGradient(*this);
}

void frmNgame::onOkClicked() {
    using velmora::Difficulty;
    const Difficulty difficulty = optHard->isChecked()     ? Difficulty::Hard
                                  : optMedium->isChecked() ? Difficulty::Medium
                                                           : Difficulty::Easy;
    velmora::StartNewGame(state_, random_, txtCorpname->text().toStdString(),
                          txtBossname->text().toStdString(), txtEmail->text().toStdString(),
                          difficulty);
    close();
}

void frmNgame::onCancelClicked() {
    close();
}
