#pragma once

#include "support/SyncSamples.h"

#include "support/RecordingAfterSalePushes.h"
#include "support/RecordingInvoiceAuthorizer.h"

#include "app/AccountChangeListener.h"
#include "app/CurrentUserState.h"
#include "app/PermissionSet.h"
#include "app/RoleRepository.h"
#include "catalog/ProductRepository.h"
#include "data/ProductQueries.h"
#include "pos/sales/SalesService.h"

#include <QCoroTask>
#include <QUuid>
#include <QTest>

// The point of sale and the catalogue of one computer, as an administrator uses them: the
// sales service (every key granted, a recording ARCA and recording pushes) and the product
// repository over the computer's database.
class ShopServices
{
public:
    explicit ShopServices(SyncComputer &computer)
        : m_db(computer.db()),
          m_roles(m_db, m_user, m_accounts),
          m_permissions(m_user, m_roles),
          m_products(m_db, m_permissions),
          m_sales(
              m_db, [](const QString &) { return true; }, [this] { return m_user.value(); }, m_arca,
              &m_pushes, computer.db().path() + QStringLiteral(".pendientes"))
    {
        User admin = initUser();
        admin.name = QStringLiteral("Administradora");
        admin.role = QStringLiteral("ADMIN");
        m_user.set(admin);
    }

    SalesService &sales() { return m_sales; }
    ProductRepository &products() { return m_products; }

    // A new product saved in the product editor with its initial stock ("Carga Inicial").
    Product newProduct(const QString &barcode, double stock)
    {
        Product made = samples::product(barcode, stock);
        m_products.saveProduct(made);
        return made;
    }

    // A cash X receipt of quantity units of the stored product, through the checkout's service.
    Sale sell(qint64 productId, double quantity)
    {
        CartLine line;
        line.product = *productCollection(m_db).get(productId);
        line.quantity = quantity;
        line.unitPrice = line.product.price;
        SaleRequest request;
        request.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        request.lines = {line};
        request.total = quantity * line.unitPrice;
        request.receiptKind = QStringLiteral("Comprobante X (Uso Interno)");
        request.paymentMethod = QStringLiteral("Efectivo");
        request.settings = initBusinessProfile();
        request.settings.businessName = QStringLiteral("Mi Negocio");
        const SaleOutcome outcome = QCoro::waitFor(m_sales.completeSale(request));
        if (!outcome.sale)
            qFatal("%s", qPrintable(outcome.outcome.message));
        return *outcome.sale;
    }

private:
    class NoAccountChanges final : public AccountChangeListener
    {
    public:
        void usersChanged() override {}
        void userAdded() override {}
        void userEdited(qint64) override {}
        void roleSaved() override {}
    };

    Database &m_db;
    CurrentUserState m_user;
    NoAccountChanges m_accounts;
    RoleRepository m_roles;
    PermissionSet m_permissions;
    ProductRepository m_products;
    RecordingInvoiceAuthorizer m_arca;
    RecordingAfterSalePushes m_pushes;
    SalesService m_sales;
};
