// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;
class QSize;

// The emblem, drawn at the given size: a gecko and a crescent moon in crimson on a
// transparent ground. Needs no application object, so the build can draw it too.
QImage drawEmblem(QSize size);
