#pragma once

#include "DialogWindow.h"

// The About window: the application's title and version.
class frmAbout : public DialogWindow {
public:
    explicit frmAbout(QWidget* owner);

private:
    void Form_Load();
};
