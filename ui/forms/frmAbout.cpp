// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include "Accessibility.h"
#include "AppInfo.h"
#include "Artwork.h"
#include "Controls.h"
#include "ShapeControls.h"

#include <QLabel>
#include <QPushButton>

// Lays out a title, a version, four lines of text, an emblem and an OK button, then fills in what
// depends on the application's constants. The constructor leaves the window title and the first
// two labels empty, and load() writes them. It runs last because it needs both labels and a filled
// lines_, which it joins into one top-to-bottom list for the screen reader.
frmAbout::frmAbout(QWidget* owner)
    : DialogWindow(owner, "frmAbout", QString(), {3210, 2325, 5730, 4950}, OnClose::Unload) {

    QLabel* picture1 = makePictureBox(this, "Picture1", emblemPicture(), {240, 120, 855, 1095});
    picture1->setFocusPolicy(Qt::TabFocus);
    picture1->setAccessibleName("Emblem");
    makePicture(picture1);
    lblTitle = makeLabel(this, "lblTitle", QString(), {1320, 240, 3165, 600});
    setForeground(lblTitle, Qt::black);
    lblTitle->setFont(designFont("Scribble", 12, true));
    lblVersion = makeLabel(this, "lblVersion", QString(), {1320, 960, 3885, 225});
    lblVersion->setFont(designFont("MS Sans Serif", 8.25, true));

    // Made before the three labels that lie inside it, since Qt stacks later siblings on top.
    placeControl(new RectangleShape(this, {palette().color(QPalette::WindowText), {}, {}}),
                 "Shape1", {2160, 1200, 3135, 1095});
    lines_ = {makeLabel(this, "lblRules", "Buy geckos, sell geckos,", {2280, 1320, 2895, 255}),
              makeLabel(this, "lblGoal", "and reach 10000 money", {2280, 1590, 2895, 255}),
              makeLabel(this, "lblWarning", "before you fall to -150.", {2280, 1860, 2895, 255}),
              makeLabel(this, "Label2", "A fair business in gecko meat industry(he he he)...",
                        {1320, 2400, 3975, 255})};

    // The grey line over the white one draws an etched separator.
    (new LineShape(this, {105, 2685}, {5654, 2685}, Qt::white, 2))->setObjectName("Line1(0)");
    (new LineShape(this, {90, 2685}, {5654, 2685}, QColor(0x80, 0x80, 0x80), 1))
        ->setObjectName("Line1(1)");

    QPushButton* cmdOK = makeButton(this, "cmdOK", "OK", {4440, 4560, 1260, 345});
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // The picture was created first and would come first in the Tab chain; this moves it behind
    // the button.
    setTabOrder(cmdOK, picture1);
    cmdOK->setFocus();
    setDefaultAndCancel(cmdOK, cmdOK);

    load();
}

void frmAbout::load() {
    using namespace velmora::AppInfo;
    setWindowTitle(QString("Maklumat ") + kTitle);
    // Each arg() fills the lowest-numbered marker left, so parts 1, 0 and 4 would read "Version
    // 1.0.4".
    lblVersion->setText(QString("Version %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));
    lblTitle->setText(kTitle);
    // A reader would skip the title line, which the window title holds, and the version, too
    // short to count as text: the window says every line.
    describeLines(this, QList<QLabel*>{lblTitle, lblVersion} + lines_);
}
