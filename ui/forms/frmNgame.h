// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"
#include "StartNewGame.h"

#include <array>

class QLineEdit;
class QRadioButton;

namespace velmora {
class MainState;
class RandomSource;
} // namespace velmora

// The New Game dialog: a company profile and a difficulty, confirmed with OK.
class frmNgame : public DialogWindow {
public:
    frmNgame(velmora::MainState& state, velmora::RandomSource& random, QWidget* owner);

private:
    void onOkClicked();
    void onCancelClicked();

    velmora::MainState& state_;
    velmora::RandomSource& random_;
    QLineEdit* txtCorpname;
    QLineEdit* txtBossname;
    QLineEdit* txtEmail;
    // By difficulty.
    std::array<QRadioButton*, velmora::kDifficultyCount> options_{};
};
