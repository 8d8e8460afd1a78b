#pragma once

#include "PeriodSales.h"
#include "SalesAnalytics.h"
#include "SoldProducts.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// The figures of a period's sales, grouped as the stream goes by into one entry per payment
// method, receipt kind, day, hour, weekday, client, product and VAT rate: what the reports
// show of the sales themselves (shrinkage, suppliers and growth come from elsewhere).
// Stored amounts are added in whole cents; derived ones (the 1.21 split, costs) unrounded.
class PeriodGrouping
{
public:
    explicit PeriodGrouping(SoldProducts &products);

    // Takes one event of the stream. Throws DatabaseError for a sale whose lines cannot be read.
    void add(const PeriodSalesStream &stream, PeriodSalesStream::Event event);

    // Writes the grouped figures into analytics, which holds the fixed keys already.
    void fill(SalesAnalytics &analytics) const;

private:
    // A sum of stored amounts in cents with one of derived amounts.
    struct Money
    {
        qint64 cents = 0;
        double derived = 0;
        void add(const Money &other)
        {
            cents += other.cents;
            derived += other.derived;
        }
        double value() const { return cents / 100.0 + derived; }
    };
    struct VatBucket
    {
        double rate = 0;
        Money grossBase, notesBase, grossVat, notesVat;
    };
    struct Product
    {
        qint64 id = 0;
        const SoldProduct *sold = nullptr;
        double cost = 0; // sold->cost, kept beside the sums that each line updates
        double quantity = 0;
        qint64 cents = 0;
        qint64 firstOrdinal = 0;
        int firstKey = 0;
        QString name; // as its first line sold it
    };
    struct Client
    {
        QString name;
        int count = 0;
        qint64 cents = 0;
    };
    struct Kind
    {
        bool fiscal = false;
        bool creditNote = false;
        QByteArray letter; // as stored; null when absent
        int index = 0;     // in voucherCounts
    };
    struct Day
    {
        qint64 cents = 0;
        double cost = 0;
    };

    void startSale(const PeriodSalesStream &stream);
    void addLine(const PeriodSalesStream &stream);
    void endSale(const PeriodSale &sale);
    int methodIndex(QByteArrayView method);
    int kindIndex(const PeriodSalesStream &stream);
    int clientIndex(const PeriodSalesStream &stream);
    VatBucket &bucket(double rate);

    SoldProducts &m_products;
    // The current sale's entries.
    int m_method = 0;
    int m_client = 0;
    double m_saleCost = 0;
    bool m_saleHasLines = false;
    Money m_saleBase, m_saleVat;

    int m_salesCount = 0;
    int m_ticketCount = 0;
    qint64 m_revenueCents = 0;
    qint64 m_grossInvoicedCents = 0;
    qint64 m_notesTotalCents = 0;
    qint64 m_exemptCents = 0;
    qint64 m_extraCents = 0;
    Money m_grossBase, m_notesBase, m_fiscalVat, m_fiscalNotesVat, m_internalVat,
        m_internalNotesVat;
    QList<std::pair<QByteArray, qint64>> m_methods;
    QList<Kind> m_kinds;
    QList<int> m_kindCounts;
    QList<QString> m_kindNames;
    QHash<qint64, Day> m_days;
    Day *m_day = nullptr; // the last sale's, valid until another day is added
    qint64 m_dayKey = 0;
    qint64 m_hourCents[24] = {};
    qint64 m_weekdayCents[7] = {};
    QHash<qint64, int> m_clientById;
    QHash<QByteArray, int> m_clientByName;
    QList<Client> m_clients;
    QHash<qint64, int> m_productIndex;
    QList<Product> m_productList;
    QList<VatBucket> m_buckets;
};
