// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The installed family that draws each family the forms name: the Liberation fonts are
// metric-compatible with the Windows faces, so every caption measures as designed. Asking
// fontconfig for an installed family directly spares Qt a fallback list for each missing one.
// A family the table does not know is asked for as it is.
QString installedFamily(const QString& designFamily);
