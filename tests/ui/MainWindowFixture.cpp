// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "FormTable.h"
#include "MainControls.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QApplication>
#include <QTest>

namespace velmora::testing {

// The constructor and destructor are defined here, where frmMain.h is included: the header only
// forward-declares frmMain, and unique_ptr needs the complete type to delete the window.
MainWindowFixture::MainWindowFixture() = default;
MainWindowFixture::~MainWindowFixture() = default;

// The script is replaced in place before the window is built, so the pointer given to frmMain
// stays valid from one test to the next.
void MainWindowFixture::start() {
    random_ = ScriptedRandom();
    window_ = std::make_unique<frmMain>(&random_);
}

// Also works when start() was not called: reset() on a null window_ does nothing. Afterwards
// window_ is null, so the other methods must wait for the next start().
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
    const FormRow& row = formRow(form);
    // The temporary byte array lives until the end of this statement, long enough for action() to
    // read the name.
    QAction* item = action(row.menuItem.toUtf8().constData());
    if (!item)
        qFatal("no menu item %s opens %s", qPrintable(row.menuItem), qPrintable(form));
    item->trigger();
    return visibleWindow(row.form);
}

void MainWindowFixture::setTurn(const char* money, const char* stock, const char* buyValue,
                                const char* sellValue) {
    // Only these four texts are written; the switches that enable the buttons must be set
    // separately.
    MainState& state = window_->state();
    state.setText(Field::Money, money);
    state.setText(Field::Stock, stock);
    state.setText(Field::BuyValue, buyValue);
    state.setText(Field::SellValue, sellValue);
}

} // namespace velmora::testing
