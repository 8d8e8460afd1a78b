/*
 * Each push first appends what it was given to its list and then either finishes or throws, so a
 * failed push is counted as an attempt too. The error is held in the returned task and reaches the
 * caller when it awaits that task.
 */
#pragma once

#include "pos/sales/AfterSalePushes.h"

#include "data/MessageError.h"

#include <QList>
#include <QPair>

// Records the stock pushes after a sale; with failing set, every push raises instead.
class RecordingAfterSalePushes final : public AfterSalePushes
{
public:
    QCoro::Task<> pushWooStock(Product product) override
    {
        m_woo.append(product);
        if (m_failing)
            throw MessageError(QStringLiteral("Failed to update stock on WooCommerce: 500"));
        co_return;
    }

    // The price argument is ignored; just the sync id and the stock are kept.
    QCoro::Task<bool> pushMeliPriceStock(QString productSyncId, qint64 stock,
                                         std::optional<double>) override
    {
        m_meli.append({productSyncId, stock});
        if (m_failing)
            throw MessageError(QStringLiteral("Mercado Libre no respondió."));
        co_return true;
    }

    void setFailing(bool failing) { m_failing = failing; }
    const QList<Product> &wooPushes() const { return m_woo; }
    const QList<QPair<QString, qint64>> &meliPushes() const { return m_meli; }

private:
    bool m_failing = false;
    QList<Product> m_woo;
    QList<QPair<QString, qint64>> m_meli;
};
