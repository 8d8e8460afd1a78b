#pragma once

#include "support/ProfileDatabaseFixture.h"
#include "support/RecordingAfterSalePushes.h"
#include "support/RecordingInvoiceAuthorizer.h"

#include "pos/sales/SalesService.h"

#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/SaleQueries.h"
#include "data/StockMovementQueries.h"
#include "data/VoucherQueries.h"

#include <QSet>
#include <QUuid>

#include <memory>

// A profile database with a sales service over it: the permission keys granted, the user
// logged in, a recording ARCA and recording pushes, and every salesChanged kept.
class SalesTestFixture
{
public:
    // authorizer: the one ARCA answers through; nullptr means the recording one.
    explicit SalesTestFixture(InvoiceAuthorizer *authorizer = nullptr) : m_authorizer(authorizer) { build(); }

    Database &db() { return m_profile.db(); }
    SalesService &service() { return *m_service; }
    RecordingInvoiceAuthorizer &arca() { return m_arca; }
    RecordingAfterSalePushes &pushes() { return m_pushes; }
    QSet<QString> &granted() { return m_granted; }
    const QList<QList<qint64>> &changes() const { return m_changes; }
    // Every receiptNotice, with whether it was a warning.
    const QList<std::pair<QString, bool>> &notices() const { return m_notices; }
    void logIn(const User &user) { m_user = user; }
    QString pendingFolder() { return m_profile.home().home() + QStringLiteral("/pendientes"); }

    // A new service over the same database and pending folder, as after a restart.
    void build()
    {
        m_service = std::make_unique<SalesService>(
            db(), [this](const QString &key) { return m_granted.contains(key); },
            [this] { return m_user; }, m_authorizer ? *m_authorizer : m_arca, &m_pushes, pendingFolder());
        QObject::connect(m_service.get(), &SalesService::salesChanged,
                         [this](const QList<qint64> &ids) { m_changes.append(ids); });
        QObject::connect(m_service.get(), &SalesService::receiptNotice,
                         [this](const QString &text, bool warning) {
                             m_notices.append({text, warning});
                         });
    }

    SaleOutcome complete(SaleRequest request)
    {
        return QCoro::waitFor(m_service->completeSale(std::move(request)));
    }

    template<typename R>
    R store(R record)
    {
        return m_profile.store(std::move(record));
    }

    Product product(const QString &name, double price, double stock, double vatRate = 21)
    {
        Product p = initProduct();
        p.name = name;
        p.barcode = name;
        p.companyId = companyIdValue();
        p.price = price;
        p.stock = stock;
        p.vatRate = vatRate;
        return store(p);
    }

    // A product linked to the web store and the marketplace.
    Product linkedProduct(const QString &name, double price, double stock)
    {
        Product p = product(name, price, stock);
        p.wooCommerceId = QStringLiteral("woo-") + name;
        p.syncId = QStringLiteral("sync-") + name;
        return store(p);
    }

    // A product sold through the variants, its stock their sum.
    Product variantProduct(const QString &name, const QList<ProductVariant> &variants)
    {
        Product p = product(name, 100, 0);
        p.hasVariants = true;
        p.variants = variants;
        p.stock = effectiveStock(p);
        return store(p);
    }

    Client client(const QString &name, double balance = 0, const QString &document = QStringLiteral("20-12345678-6"))
    {
        Client c = initClient();
        c.name = name;
        c.documentNumber = document;
        c.accountType = QStringLiteral("Responsable Inscripto");
        c.defaultInvoiceType = QStringLiteral("Factura A");
        c.balance = balance;
        return store(c);
    }

    Voucher voucher(const QString &code, double remaining)
    {
        Voucher v = initVoucher();
        v.code = code;
        v.amount = remaining;
        v.remainingAmount = remaining;
        v.issueDate = DateTime::now();
        v.expiryDate = DateTime::now().addMicroseconds(30LL * 24 * 3600 * 1000000);
        v.syncId = code;
        return store(v);
    }

    // Makes every store of a sale fail until allowSales.
    void refuseSales() { db().exec(QStringLiteral("CREATE TRIGGER refuse_sales BEFORE INSERT ON \"Sale\" "
                                                  "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")); }
    void allowSales() { db().exec(QStringLiteral("DROP TRIGGER refuse_sales")); }

    template<typename R>
    QList<R> all() { return Collection<R>(db()).query().all(); }
    Product stored(const Product &p) { return *productCollection(db()).get(p.id); }
    Client stored(const Client &c) { return *clientCollection(db()).get(c.id); }
    Voucher stored(const Voucher &v) { return *voucherCollection(db()).get(v.id); }

private:
    ProfileDatabaseFixture m_profile;
    QSet<QString> m_granted{QStringLiteral("pos.sale"), QStringLiteral("billing.blank"),
                            QStringLiteral("billing.arca"), QStringLiteral("pos.refund")};
    std::optional<User> m_user;
    RecordingInvoiceAuthorizer m_arca;
    InvoiceAuthorizer *m_authorizer;
    RecordingAfterSalePushes m_pushes;
    std::unique_ptr<SalesService> m_service;
    QList<QList<qint64>> m_changes;
    QList<std::pair<QString, bool>> m_notices;
};

// A cart line of the product at its price.
inline CartLine cartLine(const Product &product, double quantity, std::optional<ProductVariant> variant = std::nullopt)
{
    CartLine line;
    line.product = product;
    line.variant = std::move(variant);
    line.quantity = quantity;
    line.unitPrice = line.variant && line.variant->price ? *line.variant->price : product.price;
    return line;
}

// An X receipt in cash of the lines at their subtotal, with a new checkout syncId.
inline SaleRequest xReceipt(const QList<CartLine> &lines)
{
    SaleRequest request;
    request.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.lines = lines;
    request.total = cartSubtotal(lines);
    request.receiptKind = QStringLiteral("Comprobante X (Uso Interno)");
    request.paymentMethod = QStringLiteral("Efectivo");
    request.settings = initBusinessProfile();
    request.settings.businessName = QStringLiteral("Mi Negocio");
    return request;
}

// The request charged to the client's current account, part paid with the rest of the voucher
// when one is given.
inline SaleRequest onAccount(SaleRequest request, const Client &client,
                             const std::optional<Voucher> &voucher = std::nullopt)
{
    request.client = client;
    request.paymentMethod = currentAccountMethod();
    if (voucher) {
        request.appliedVoucherCodes = {voucher->code};
        request.vouchersAmount = voucher->remainingAmount;
    }
    return request;
}

// The same as an electronic invoice of the kind, with ARCA billing on at point of sale 1.
inline SaleRequest invoice(const QList<CartLine> &lines, const QString &kind = QStringLiteral("Factura B"))
{
    SaleRequest request = xReceipt(lines);
    request.receiptKind = kind;
    request.settings.enableArcaBilling = true;
    request.settings.pointOfSale = 1;
    return request;
}
