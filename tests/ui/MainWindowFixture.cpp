// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "MainControls.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QApplication>
#include <QTest>
#include <map>

namespace velmora::testing {

MainWindowFixture::MainWindowFixture() = default;
MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::start() {
    random_ = ScriptedRandom();
    window_ = std::make_unique<frmMain>(&random_);
}

void MainWindowFixture::stop() {
    window_.reset();
    settle();
}

void MainWindowFixture::showActive() {
    window_->show();
    QVERIFY(activate(window_.get()));
}

MainState& MainWindowFixture::state() {
    return window_->state();
}

QLabel* MainWindowFixture::field(Field field) {
    return mainLabel(*window_, MainControls::controlName(field));
}

QString MainWindowFixture::caption(Field field) {
    return this->field(field)->text();
}

QPushButton* MainWindowFixture::button(Switch commandSwitch) {
    return mainButton(*window_, MainControls::controlName(commandSwitch));
}

QAction* MainWindowFixture::menuItem(Switch commandSwitch) {
    return mainAction(*window_, MainControls::controlName(commandSwitch));
}

QAction* MainWindowFixture::action(const char* name) {
    return mainAction(*window_, name);
}

QWidget* MainWindowFixture::openForm(const QString& form) {
    if (form == "frmMain")
        return window_.get();
    const std::map<QString, QAction*> items{{"frmNgame", action("mnuNgame")},
                                            {"frmBgecko", menuItem(Switch::BuyMenuItem)},
                                            {"frmSgecko", menuItem(Switch::SellMenuItem)},
                                            {"frmHtp", action("mnuHtp")},
                                            {"frmAbout", action("mnuAbout")}};
    items.at(form)->trigger();
    return visibleWindow(form);
}

void MainWindowFixture::setTurn(const char* money, const char* stock, const char* buyValue,
                                const char* sellValue) {
    MainState& state = window_->state();
    state.setText(Field::Money, money);
    state.setText(Field::Stock, stock);
    state.setText(Field::BuyValue, buyValue);
    state.setText(Field::SellValue, sellValue);
}

} // namespace velmora::testing
