#pragma once

#include <QByteArray>
#include <QSizeF>

// QPdfWriter keeps page sizes in whole points. Pages are therefore written rounded up to
// whole points and each page's MediaBox is then narrowed to the exact size, keeping the top
// left corner where the content was drawn. The replacement keeps the file's length, so the
// cross-reference offsets stay valid.
QByteArray setExactPageBoxes(QByteArray pdf, QSizeF exactSize, QSizeF writtenSize);
