// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Memory refused and not caught ends the program with one line and status 1, not an abort
// and a core. Call first.
void endOnOutOfMemory();

// The line to stop with before the application object is built when the start could not
// have what it needs: too few file descriptors, whose lack GLib answers with an abort.
std::optional<std::string> startFailure();

// Qt draws large images in pieces on its global thread pool and waits for them; a pool
// thread it cannot create (an address-space or process limit) loses its piece and leaves
// the program waiting for ever, and a new thread's event loop needs a file descriptor GLib
// aborts without. Once the application object is built, this gives the pool its one thread
// for the whole run, which never expires, so that drawing never needs another (newer Qt
// draws on a pool of its own, which this turns off). Returns the
// line to stop with when even that thread cannot be had.
std::optional<std::string> reserveDrawingThread();
