#pragma once

#include "data/Supplier.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

// The directory's suppliers as cards: those whose lower-case name contains the search text,
// else whose lower-case document number does (the text is not trimmed; empty keeps all).
// Each card carries the controls that the layout and the user's right allow.
class SuppliersModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    struct Mode
    {
        bool wide = false;
        bool canManage = false;
        bool selecting = false;
    };

    void setSuppliers(QList<Supplier> suppliers);
    void setSearchQuery(const QString &query);
    void setMode(Mode mode);
    void setSelectedIds(const QSet<qint64> &ids);

    const QList<Supplier> &shown() const { return m_shown; }
    const Supplier &supplierAt(int row) const { return m_shown[row]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void refilter();

    QList<Supplier> m_all;
    QList<Supplier> m_shown;
    QString m_query;
    Mode m_mode;
    QSet<qint64> m_selected;
};

// The suppliers that pass the directory's search, in list order.
QList<Supplier> filterSuppliers(const QList<Supplier> &suppliers, const QString &searchQuery);

// The card's actions by key, in menu order, and their texts.
struct SupplierCardAction
{
    QString key;
    QString menuText;
    QString hint;
    bool needsManage;
};
const QList<SupplierCardAction> &supplierCardActions();
