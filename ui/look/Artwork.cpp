// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include "ArtworkPixels.h"
#include "EmblemDrawing.h"
#include "LayoutUnits.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

QPixmap bakedPixmap(const BakedPicture& picture) {
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                                     picture.height, picture.width * 4, picture.format));
}

} // namespace

// The emblem drawn at build time serves whenever the screen gives it the same size, as Qt's
// logical 96 DPI always does on X11; any other size is drawn anew.
QPixmap emblemPicture() {
    const QSize size = layoutSize(2796, 2806);
    if (size == QSize(kBakedEmblem.width, kBakedEmblem.height))
        return bakedPixmap(kBakedEmblem);
    return QPixmap::fromImage(drawEmblem(size));
}

QPixmap tradePicture() {
    return bakedPixmap(kBakedTradePicture);
}

QIcon programIcon() {
    QIcon icon;
    icon.addPixmap(bakedPixmap(kBakedChart32));
    icon.addPixmap(bakedPixmap(kBakedChart16));
    return icon;
}
