// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least a Qt Widgets program of this kind does,
// one main window with a menu bar and a label, of the same client size as the game's.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Velmora floor");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &application, &QApplication::quit);
    auto* label = new QLabel("Floor", &window);
    label->setFixedSize(424, 443);
    window.setCentralWidget(label);
    window.show();
    return application.exec();
}
