#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QVBoxLayout;

// "Fotos de variante: …": a main photo and up to three more, edited on a copy; "Guardar"
// hands the copy back. Picked files are copied into the image folder named after the sku.
class VariantPhotosDialog final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxExtraPhotos = 3;

    VariantPhotosDialog(const QString &variantName, const QString &sku, std::optional<QString> mainPhoto,
                        QStringList extraPhotos, QWidget *parent = nullptr);

    const std::optional<QString> &mainPhoto() const { return m_main; }
    const QStringList &extraPhotos() const { return m_extra; }

    void pickVariantMainPhoto();
    void pickVariantExtraPhotos();

private:
    void rebuild();

    QString m_sku;
    std::optional<QString> m_main;
    QStringList m_extra;
    QVBoxLayout *m_body;
};
