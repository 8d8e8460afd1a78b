/*
 * Offers catalogue products for a new publication and reports the one the user clicks. A filter
 * function picks, sorts and caps the products, and the widget runs it again on each search edit
 * and each catalogue change. The rows shown and the kept product list are filled together in one
 * order, so a clicked row number leads straight back to its product. A catalogue that cannot be
 * read turns into a message in place of the list.
 */
#include "MeliProductPicker.h"

#include "catalog/LiveProducts.h"
#include "data/Money.h"
#include "data/ProductStock.h"
#include "ui/Icons.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Typed as qsizetype so that std::min can take it together with QList::size() without a cast.
constexpr qsizetype kMostOffered = 40;

} // namespace

QList<Product> meliPublishableProducts(const QList<Product> &products,
                                       const QSet<QString> &publishedSyncIds,
                                       const QString &search)
{
    // A search of blanks trims to an empty needle, which lets all names through.
    const QString needle = search.trimmed().toLower();
    QList<Product> offered;
    for (const Product &product : products) {
        const QString syncId = product.syncId.value_or(QString());
        // The sync id is what ties a product to its publication, so a product without one cannot
        // be checked against the published set and is left out.
        if (syncId.isEmpty() || publishedSyncIds.contains(syncId))
            continue;
        if (!needle.isEmpty() && !product.name.toLower().contains(needle))
            continue;
        offered.append(product);
    }
    // The sort is stable, so names that differ just in letter case keep their catalogue order and
    // rows don't jump between refreshes.
    std::stable_sort(offered.begin(), offered.end(), [](const Product &a, const Product &b) {
        return a.name.toLower() < b.name.toLower();
    });
    // The cut comes after the sort, so it keeps the alphabetically first ones. QList::first needs
    // a count within the size, hence the minimum: 12 matches give 12, 100 give 40.
    return offered.first(std::min(offered.size(), kMostOffered));
}

MeliProductPicker::MeliProductPicker(LiveProducts &live, QSet<QString> publishedSyncIds,
                                     QWidget *parent)
    : QWidget(parent), m_live(live), m_published(std::move(publishedSyncIds))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_failure = new QLabel(this);
    m_failure->setObjectName(QStringLiteral("meliCatalogueFailure"));
    m_failure->setProperty("textRole", QStringLiteral("error"));
    // The text carries an exception's message, so it is shown literally and not read as rich text.
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setWordWrap(true);
    layout->addWidget(m_failure);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("meliProductSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar producto del catálogo…"));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    layout->addWidget(m_search);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("meliProductList"));
    m_list->setMinimumHeight(260);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 8px 10px; }"));
    layout->addWidget(m_list, 1);
    m_none = new QLabel(QStringLiteral("No hay productos disponibles para publicar (ya publicados, sin "
                                       "sincronizar o sin coincidencias)."),
                        this);
    m_none->setObjectName(QStringLiteral("meliNoProducts"));
    m_none->setProperty("textRole", QStringLiteral("muted"));
    m_none->setWordWrap(true);
    layout->addWidget(m_none);
    connect(m_search, &QLineEdit::textChanged, this, &MeliProductPicker::refresh);
    connect(&m_live, &LiveProducts::changed, this, &MeliProductPicker::refresh);
    // The row number indexes m_offered, which refresh() fills in the same order as the list
    // widget; sorting or filtering the widget alone would make this emit the wrong product.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_list->row(item);
        if (row >= 0 && row < m_offered.size())
            Q_EMIT chosen(m_offered.at(row));
    });
    // Runs last, since refresh() uses all four child widgets.
    refresh();
}

void MeliProductPicker::refresh()
{
    QString failure;
    // Cleared before the read, so a failure leaves no products of an earlier refresh behind.
    m_offered.clear();
    try {
        m_offered = meliPublishableProducts(m_live.value(), m_published, m_search->text());
    } catch (const std::exception &error) {
        failure = QStringLiteral("No se pudo cargar el catálogo: ") + QString::fromUtf8(error.what());
    }
    m_failure->setText(failure);
    m_failure->setVisible(!failure.isEmpty());
    // On failure the message stands alone, without search or list; a later change of the live
    // catalogue runs this again and brings them back.
    m_search->setVisible(failure.isEmpty());
    m_list->clear();
    for (const Product &product : std::as_const(m_offered))
        m_list->addItem(product.name + QLatin1Char('\n') + moneyText(product.price)
                        + QStringLiteral(" · stock ")
                        + QString::number(effectiveStock(product), 'f', 0));
    // Together with the failure label, exactly one of the three is made visible: message, list or
    // "no products" note.
    m_list->setVisible(failure.isEmpty() && !m_offered.isEmpty());
    m_none->setVisible(failure.isEmpty() && m_offered.isEmpty());
}
