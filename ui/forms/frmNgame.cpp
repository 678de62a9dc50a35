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

using velmora::Difficulty;

struct DifficultyOption {
    const char* name;
    const char* caption;
    int top;
};

// The option of each difficulty, as the form places it.
constexpr DifficultyOption optionOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return {"optEasy", "Easy ($1000)", 1800};
    case Difficulty::Medium:
        return {"optMedium", "Normal ($700)", 2040};
    case Difficulty::Hard:
        return {"optHard", "Hard ($500)", 2280};
    }
    return {};
}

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
    // Made hardest first, as the form stacks them.
    QList<QWidget*> optionWidgets;
    for (auto d = velmora::kAllDifficulties.rbegin(); d != velmora::kAllDifficulties.rend(); ++d) {
        const DifficultyOption option = optionOf(*d);
        QRadioButton* button =
            makeOption(frame, option.name, option.caption, {840, option.top, 2295, 255});
        options_[static_cast<std::size_t>(*d)] = button;
        optionWidgets << button;
    }
    QRadioButton* easiest = options_.front();
    easiest->setChecked(true);
    for (QRadioButton* option : options_) {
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
    makeOptionGroup(frame, "Difficulty", optionWidgets);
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

    for (std::size_t i = 0; i + 1 < options_.size(); ++i)
        setTabOrder(options_[i], options_[i + 1]);
    setTabOrder(options_.back(), ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, txtCorpname);
    setTabOrder(txtCorpname, txtBossname);
    setTabOrder(txtBossname, txtEmail);
    easiest->setFocus();

    setDefaultAndCancel(ok, cancel);
    connect(ok, &QPushButton::clicked, this, &frmNgame::onOkClicked);
    connect(cancel, &QPushButton::clicked, this, &frmNgame::onCancelClicked);

    PaintGradient(*this);
}

void frmNgame::onOkClicked() {
    Difficulty difficulty = Difficulty::Easy;
    for (Difficulty d : velmora::kAllDifficulties)
        if (options_[static_cast<std::size_t>(d)]->isChecked())
            difficulty = d;
    velmora::StartNewGame(state_, random_, txtCorpname->text().toStdString(),
                          txtBossname->text().toStdString(), txtEmail->text().toStdString(),
                          difficulty);
    reportNow(parentWidget());
    close();
}

void frmNgame::onCancelClicked() {
    close();
}
