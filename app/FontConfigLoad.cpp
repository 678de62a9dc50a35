// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigLoad::FontConfigLoad() : loader_([] { FcInit(); }) {}

FontConfigLoad::~FontConfigLoad() {
    wait();
}

void FontConfigLoad::wait() {
    if (loader_.joinable())
        loader_.join();
}
