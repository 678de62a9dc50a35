// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads fontconfig's configuration and font caches on a thread of its own, the largest single
// cost of a first frame, while the main thread starts the application and connects to the
// display. wait() (or the end of the object) joins it; call it before the first font is used,
// so that Qt finds fontconfig ready instead of loading it a second time beside the thread.
class FontConfigLoad {
public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

    void wait();

private:
    std::thread loader_;
};
