/*
 * Reads the logo file whole and decodes it in memory; a null image stands for no logo.
 */
#include "ReceiptLogo.h"

#include <QFile>

QImage loadReceiptLogo(const std::optional<QString> &path)
{
    if (!path || path->isEmpty())
        return QImage();
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return QImage::fromData(file.readAll());
}
