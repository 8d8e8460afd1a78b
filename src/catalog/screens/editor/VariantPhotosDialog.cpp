/*
 * Edits a main photo and a short list of extra ones, held as paths in m_main and m_extra. A change
 * updates these members first and then calls rebuild(), which throws away the widgets of m_body
 * and creates them again from the members. Picked files go through an asynchronous copy, and the
 * path of the copy is what gets stored. Accepting just closes the dialog; the caller then reads
 * the two accessors.
 */
#include "VariantPhotosDialog.h"

#include "app/WhenReady.h"
#include "catalog/editor/ProductImages.h"

#include "app/WhenReady.h"
#include "ui/FileDialogs.h"
#include "ui/WindowMetrics.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns a box without a parent; it gets one when its layout is added to the dialog. A file that
// can't be loaded gives a null pixmap, so the close button remains and the entry can still be
// removed.
QWidget *photo(const QString &path, int height, const std::function<void()> &remove)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap(path).scaledToHeight(height, Qt::SmoothTransformation));
    auto *close = new QToolButton;
    close->setText(QStringLiteral("✕"));
    QObject::connect(close, &QToolButton::clicked, box, remove);
    layout->addWidget(picture);
    layout->addWidget(close, 0, Qt::AlignTop);
    return box;
}

// takeAt hands the item over to the caller, so both the item and its widget are deleted here.
// Deleting a layout does not delete the widgets it arranges, hence the recursion into nested ones
// such as the row of extra photos.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->layout())
            clear(item->layout());
        delete item->widget();
        delete item;
    }
}

} // namespace

VariantPhotosDialog::VariantPhotosDialog(const QString &variantName, const QString &sku,
                                         std::optional<QString> mainPhoto, QStringList extraPhotos, QWidget *parent)
    : QDialog(parent), m_sku(sku), m_main(std::move(mainPhoto)), m_extra(std::move(extraPhotos))
{
    setObjectName(QStringLiteral("variantPhotosDialog"));
    setWindowTitle(QStringLiteral("Fotos de variante: ") + variantName);
    setMinimumWidth(int(dialogWidth(parent, 400)));
    auto *layout = new QVBoxLayout(this);
    // A layout of its own for the photos lets rebuild() empty it without touching the buttons
    // below. It must exist before the first rebuild().
    m_body = new QVBoxLayout;
    layout->addLayout(m_body);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("Guardar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("variantPhotosSave"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    rebuild();
}

void VariantPhotosDialog::rebuild()
{
    clear(m_body);
    m_body->addWidget(new QLabel(QStringLiteral("<b>Foto Principal</b>")));
    if (m_main) {
        m_body->addWidget(photo(*m_main, 100, [this] {
            m_main.reset();
            // The rebuild is queued because it deletes the close button whose clicked signal is
            // still being delivered; run directly, it would destroy the sender inside its own
            // handler.
            QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
        }));
    } else {
        auto *add = new QPushButton(QStringLiteral("Agregar Principal"));
        add->setObjectName(QStringLiteral("variantMainPhoto"));
        connect(add, &QPushButton::clicked, this, &VariantPhotosDialog::pickVariantMainPhoto);
        m_body->addWidget(add);
    }
    m_body->addWidget(new QLabel(QStringLiteral("<b>Fotos Adicionales (Máximo 3)</b>")));
    auto *row = new QHBoxLayout;
    for (int i = 0; i < m_extra.size(); ++i)
        row->addWidget(photo(m_extra.at(i), 80, [this, i] {
            m_extra.removeAt(i);
            QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
        }));
    // With three extra photos the add button is left out, and it returns after one is removed.
    if (m_extra.size() < kMaxExtraPhotos) {
        auto *add = new QPushButton(QStringLiteral("+"));
        add->setObjectName(QStringLiteral("variantExtraPhoto"));
        add->setFixedSize(80, 80);
        connect(add, &QPushButton::clicked, this, &VariantPhotosDialog::pickVariantExtraPhotos);
        row->addWidget(add);
    }
    row->addStretch();
    m_body->addLayout(row);
}

void VariantPhotosDialog::pickVariantMainPhoto()
{
    const std::optional<QString> file =
        FileDialogs::instance().openFile(this, QStringLiteral("Foto Principal"), QString(), imageFileFilter());
    if (!file)
        return;
    // The copy finishes later, so the members change in the callback. An empty result leaves the
    // current photo as it is.
    whenReady(this, saveImageLocally(*file, QStringLiteral("var_") + m_sku),
                   [this](const std::optional<QString> &copy) {
                       if (copy) {
                           m_main = copy;
                           rebuild();
                       }
                   });
}

void VariantPhotosDialog::pickVariantExtraPhotos()
{
    if (m_extra.size() >= kMaxExtraPhotos)
        return;
    const std::optional<QString> file =
        FileDialogs::instance().openFile(this, QStringLiteral("Fotos Adicionales"), QString(), imageFileFilter());
    if (!file)
        return;
    // The "var_gal_" prefix sets extra photos apart from the main one: for the sku "A1" the names
    // are "var_gal_A1" and "var_A1".
    whenReady(this, saveImageLocally(*file, QStringLiteral("var_gal_") + m_sku),
                   [this](const std::optional<QString> &copy) {
                       if (copy) {
                           m_extra.append(*copy);
                           rebuild();
                       }
                   });
}
