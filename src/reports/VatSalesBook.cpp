#include "VatSalesBook.h"

#include "ReportFileTexts.h"

#include "app/CsvWriter.h"
#include "data/Money.h"
#include "data/storage/Database.h"
#include "data/storage/Statement.h"

#include <cmath>

namespace {

// Texts come out of SQL ready to write; amounts as stored, the sale's total in column 9.
const QString kBookSql = QStringLiteral(R"(
SELECT strftime('%d/%m/%Y', "date" / 1000000, 'unixepoch', 'localtime'),
       CASE WHEN nc THEN CASE WHEN fiscal THEN 'Nota de Crédito ' || coalesce(invoiceLetter, 'NC-B')
                              ELSE 'Nota de Crédito (NC-X)' END
            ELSE CASE WHEN fiscal THEN 'Factura ' || coalesce(invoiceLetter, 'B') ELSE 'Comprobante X' END END,
       printf('%04d', coalesce(pointOfSale, 1)),
       printf('%08d', coalesce(invoiceNumber, id)),
       coalesce(cae, '-'),
       coalesce(strftime('%d/%m/%Y', caeVoidDate / 1000000, 'unixepoch', 'localtime'), '-'),
       coalesce(clientName, 'Consumidor Final'),
       coalesce(clientDocument, '-'),
       coalesce(clientVatCondition, 'Consumidor Final'),
       total, netAmount, vatAmount, exemptAmount,
       CASE WHEN fiscal THEN 'FISCAL (AFIP)' ELSE 'INTERNO (X)' END,
       nc
FROM (SELECT *, coalesce(isFiscal, 0) AS fiscal,
             (total < 0 OR instr(coalesce(invoiceLetter, ''), 'NC') > 0) AS nc
      FROM "Sale"
      WHERE "date" BETWEEN ?1 AND ?2 AND coalesce(isDeleted, 0) = 0
        AND (?3 IS NULL OR sellerId IS NULL OR sellerId = ?3))
ORDER BY "date", id
)");

enum Column {
    kDate,
    kKind,
    kPointOfSale,
    kNumber,
    kCae,
    kCaeVoid,
    kClient,
    kDocument,
    kCondition,
    kTotal,
    kNet,
    kVat,
    kExempt,
    kEmission,
    kCreditNote
};

// A stored amount in whole cents, rounded as the analytics round it.
qint64 cents(double amount)
{
    return std::llround(std::abs(amount) * 100);
}

// One amount column: its stored cents and its derived part, each signed.
struct Amount
{
    qint64 cents = 0;
    double derived = 0;
    bool isDerived = false;
};

class AmountColumn
{
public:
    void add(const Amount &amount)
    {
        m_cents += amount.cents;
        m_derived += amount.derived;
    }
    double total() const { return m_cents / 100.0 + m_derived; }

private:
    qint64 m_cents = 0;
    double m_derived = 0;
};

QByteArray centsText(qint64 cents)
{
    QByteArray text = QByteArray::number(std::abs(cents) / 100) + '.';
    const qint64 fraction = std::abs(cents) % 100;
    text += char('0' + fraction / 10);
    text += char('0' + fraction % 10);
    return cents < 0 ? '-' + text : text;
}

QByteArray amountText(const Amount &amount)
{
    return amount.isDerived ? formatFixed(amount.derived).toUtf8() : centsText(amount.cents);
}

} // namespace

QByteArray vatSalesBookCsv(Database &db, const ReportPeriod &period,
                           std::optional<qint64> onlySeller, const DateTime &generatedAt)
{
    CsvWriter csv;
    csv.addRow({QStringLiteral("LIBRO IVA VENTAS — DÉBITO FISCAL")});
    csv.addRow({QStringLiteral("Período:"), reportPeriodText(period)});
    csv.addRow({QStringLiteral("Generado:"), reportStampText(generatedAt)});
    csv.endRow();
    csv.addRow({QStringLiteral("Fecha"), QStringLiteral("Tipo Comprobante"),
                QStringLiteral("Punto de Venta"), QStringLiteral("Nro. Comprobante"),
                QStringLiteral("CAE"), QStringLiteral("Vto. CAE"), QStringLiteral("Cliente"),
                QStringLiteral("CUIT/DNI"), QStringLiteral("Condición IVA"),
                QStringLiteral("Total Facturado"), QStringLiteral("Base Imponible Neta"),
                QStringLiteral("IVA Débito Fiscal"), QStringLiteral("Exento/No Gravado"),
                QStringLiteral("Tipo Emisión")});

    const ReportWindow window = reportPeriodWindow(period);
    StatementHandle sales = db.statement(kBookSql);
    sales->bindInt(1, window.start.microsecondsSinceEpoch());
    sales->bindInt(2, window.end.microsecondsSinceEpoch());
    if (onlySeller)
        sales->bindInt(3, *onlySeller);
    else
        sales->bindNull(3);
    AmountColumn totals[4];
    while (sales->step()) {
        for (int column = kDate; column <= kCaeVoid; ++column)
            csv.addField(QByteArrayView(sales->rawText(column)));
        for (int column = kClient; column <= kCondition; ++column)
            csv.addField(QByteArrayView(spreadsheetSafeUtf8(sales->rawText(column))));
        const qint64 sign = sales->intValue(kCreditNote) ? -1 : 1;
        const double total = std::abs(sales->doubleValue(kTotal));
        const auto stored = [&](int column) {
            return Amount{sign * cents(sales->doubleValue(column)), 0, false};
        };
        const auto derived = [&](double value) { return Amount{0, double(sign) * value, true}; };
        const Amount amounts[4] = {
            Amount{sign * cents(total), 0, false},
            sales->isNull(kNet) ? derived(total / 1.21) : stored(kNet),
            sales->isNull(kVat) ? derived(std::abs(total - total / 1.21)) : stored(kVat),
            sales->isNull(kExempt) ? Amount{} : stored(kExempt),
        };
        for (int i = 0; i < 4; ++i) {
            csv.addField(QByteArrayView(amountText(amounts[i])));
            totals[i].add(amounts[i]);
        }
        csv.addField(QByteArrayView(sales->rawText(kEmission)));
        csv.endRow();
    }

    csv.endRow();
    csv.addField(QStringLiteral("TOTALES NETOS"));
    for (int i = 0; i < 8; ++i)
        csv.addField(QByteArrayView());
    for (const AmountColumn &column : totals)
        csv.addField(formatFixed(column.total()));
    csv.addField(QByteArrayView());
    csv.endRow();
    return csv.takeBytes();
}
