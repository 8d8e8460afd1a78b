// The product editor's "Imágenes del Producto": the main picture and the gallery.

#include "ProductEditorScreen.h"

#include "ProductEditorFormParts.h"
#include "catalog/editor/ProductImages.h"

#include "app/WhenReady.h"
#include "ui/FileDialogs.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ScreenGuides.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace productform;

// Creates the tile, the remove button and the gallery grid that refreshImages() fills, so it must
// run before the first refresh. The card itself shows no picture yet; the constructor calls
// refreshImages() once the whole form is built.
QWidget *ProductEditorScreen::buildImagesCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Imágenes del Producto"), body);
    m_mainImageTile = new QPushButton;
    m_mainImageTile->setObjectName(QStringLiteral("productMainImage"));
    markGuideAnchor(
        m_mainImageTile, GuideKeys::productMainImage,
        QStringLiteral("Tocá acá para agregar la foto principal del producto desde la cámara "
                       "o la galería."));
    m_mainImageTile->setFixedHeight(200);
    m_mainImageTile->setStyleSheet(
        QStringLiteral("border: 1px solid palette(mid); border-radius: 8px;"));
    connect(m_mainImageTile, &QPushButton::clicked, this, &ProductEditorScreen::pickMainImage);
    body->addWidget(m_mainImageTile);
    m_removeMainImage = new QPushButton(themedIcon(IconKind::DeleteForever, IconTone::Error),
                                        QStringLiteral("Quitar"));
    m_removeMainImage->setObjectName(QStringLiteral("productMainImageRemove"));
    m_removeMainImage->setFlat(true);
    // Only the path in the state is cleared here; the refresh then brings back the placeholder and
    // hides this button.
    connect(m_removeMainImage, &QPushButton::clicked, this, [this] {
        m_state.mainImagePath.reset();
        refreshImages();
    });
    body->addWidget(m_removeMainImage, 0, Qt::AlignRight);
    auto *galleryHead = new QHBoxLayout;
    galleryHead->addWidget(new QLabel(QStringLiteral("Galería")), 1);
    auto *gallery = new QPushButton(QStringLiteral("+ Añadir"));
    gallery->setObjectName(QStringLiteral("productGalleryAdd"));
    connect(gallery, &QPushButton::clicked, this, &ProductEditorScreen::addGalleryImages);
    galleryHead->addWidget(gallery);
    body->addLayout(galleryHead);
    m_imageRow = new QGridLayout;
    m_imageRow->setSpacing(8);
    body->addLayout(m_imageRow);
    body->addStretch();
    return frame;
}

// Draws the card from m_state alone: the main tile is updated in place, while the gallery is
// emptied and rebuilt. Code that changes mainImagePath or galleryImagePaths has to call this
// afterwards, or the card keeps showing the old pictures.
void ProductEditorScreen::refreshImages()
{
    if (m_state.mainImagePath) {
        m_mainImageTile->setIconSize(QSize(180, 180));
        const QPixmap picture(*m_state.mainImagePath);
        m_mainImageTile->setIcon(
            QIcon(picture.scaled(m_mainImageTile->iconSize(), Qt::KeepAspectRatioByExpanding,
                                 Qt::SmoothTransformation)));
        m_mainImageTile->setText(QString());
    } else {
        m_mainImageTile->setIconSize(QSize(48, 48));
        m_mainImageTile->setIcon(themedIcon(IconKind::Image, IconTone::Primary));
        m_mainImageTile->setText(QStringLiteral("Añadir Principal"));
    }
    m_removeMainImage->setVisible(m_state.mainImagePath.has_value());
    // Deletes the old thumbnails immediately, along with their remove buttons, which are children
    // of the thumbnails.
    clearLayout(m_imageRow);
    if (m_state.galleryImagePaths.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("Sin imágenes adicionales"));
        none->setObjectName(QStringLiteral("galleryEmpty"));
        m_imageRow->addWidget(none, 0, 0);
        return;
    }
    constexpr int kPerRow = 4;
    for (int i = 0; i < m_state.galleryImagePaths.size(); ++i) {
        auto *thumb = new QLabel;
        thumb->setObjectName(QStringLiteral("galleryImage"));
        thumb->setFixedSize(60, 60);
        // Scaled to cover the square: a picture of 400 x 200 becomes 120 x 60, and the fixed 60 x
        // 60 label shows only part of it.
        thumb->setPixmap(
            QPixmap(m_state.galleryImagePaths.at(i))
                .scaled(60, 60, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        auto *remove = new QToolButton(thumb);
        remove->setObjectName(QStringLiteral("galleryImageRemove"));
        remove->setText(QStringLiteral("✕"));
        remove->setToolTip(QStringLiteral("Quitar"));
        // The button sits in the upper right corner: 42 plus its width of 18 is the thumbnail's
        // 60.
        remove->setGeometry(42, 0, 18, 18);
        // The index is captured by value and fits the list as it was when the thumbnails were
        // built; removing an entry shifts the later ones, so the grid has to be rebuilt with new
        // indexes.
        connect(remove, &QToolButton::clicked, this, [this, i] {
            m_state.galleryImagePaths.removeAt(i);
            // refreshImages() deletes the very button whose click is being handled. Queuing it
            // lets the handler return first.
            QMetaObject::invokeMethod(
                this, [this] { refreshImages(); }, Qt::QueuedConnection);
        });
        // Four to a row: index 5 goes to row 1, column 1.
        m_imageRow->addWidget(thumb, i / kPerRow, i % kPerRow);
    }
}

// The state receives the path answered by saveImageLocally(), not the one the user picked. A
// cancelled file dialog or a failed copy leaves the present main picture as it is.
void ProductEditorScreen::pickMainImage()
{
    const std::optional<QString> file = FileDialogs::instance().openFile(
        this, QStringLiteral("Foto principal"), QString(), imageFileFilter());
    if (!file)
        return;
    // The barcode typed so far goes into the prefix; a product without one uses "prod".
    const QString prefix = m_state.barcode.isEmpty() ? QStringLiteral("prod") : m_state.barcode;
    whenReady(this, saveImageLocally(*file, prefix), [this](const std::optional<QString> &copy) {
        if (copy) {
            m_state.mainImagePath = copy;
            refreshImages();
        }
    });
}

// Each file is stored on its own and appended when its copy is ready, so the gallery follows the
// order in which copies finish. The refresh after each one shows pictures as they arrive. With no
// file chosen the loop does nothing.
void ProductEditorScreen::addGalleryImages()
{
    const QStringList files = FileDialogs::instance().openFiles(this, QStringLiteral("Galería"),
                                                                QString(), imageFileFilter());
    // Files that cannot be stored are skipped without a message.
    for (const QString &file : files)
        whenReady(this, saveImageLocally(file, QStringLiteral("gal_") + m_state.barcode),
                  [this](const std::optional<QString> &copy) {
                      if (copy) {
                          m_state.galleryImagePaths.append(*copy);
                          refreshImages();
                      }
                  });
}
