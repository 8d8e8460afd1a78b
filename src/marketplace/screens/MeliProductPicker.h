#pragma once

#include "data/Product.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class LiveProducts;
class QLabel;
class QLineEdit;
class QListWidget;

// The catalogue products a new publication may be made of: those with a sync id not among
// the published ones whose name holds the trimmed search text (any letter case), by name,
// at most the first 40.
QList<Product> meliPublishableProducts(const QList<Product> &products,
                                       const QSet<QString> &publishedSyncIds,
                                       const QString &search);

// The product picker of the publish dialog over the live catalogue.
class MeliProductPicker final : public QWidget
{
    Q_OBJECT

public:
    MeliProductPicker(LiveProducts &live, QSet<QString> publishedSyncIds, QWidget *parent = nullptr);

Q_SIGNALS:
    void chosen(const Product &product);

private:
    void refresh();

    LiveProducts &m_live;
    QSet<QString> m_published;
    QLabel *m_failure;
    QLineEdit *m_search;
    QListWidget *m_list;
    QLabel *m_none;
    QList<Product> m_offered;
};
