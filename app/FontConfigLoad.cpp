// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigLoad::FontConfigLoad() {
    // Without a thread to spare (a process or address-space limit), it is read here.
    try {
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        FcInit();
    }
}

FontConfigLoad::~FontConfigLoad() {
    wait();
}

void FontConfigLoad::wait() {
    if (loader_.joinable())
        loader_.join();
}
