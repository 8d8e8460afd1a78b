#include "VatSalesBook.h"

#include "ReportFileTexts.h"

#include "app/CsvWriter.h"
#include "data/Money.h"
#include "data/storage/Database.h"
#include "data/storage/Statement.h"

#include <charconv>
#include <cmath>

namespace {

// Texts from records come with their defaults; dates and receipt numbers are written here,
// which is several times faster than SQLite's strftime and printf over a year.
const QString kBookSql = QStringLiteral(R"(
SELECT "date",
       CASE WHEN nc THEN CASE WHEN fiscal THEN 'Nota de Crédito ' || coalesce(invoiceLetter, 'NC-B')
                              ELSE 'Nota de Crédito (NC-X)' END
            ELSE CASE WHEN fiscal THEN 'Factura ' || coalesce(invoiceLetter, 'B') ELSE 'Comprobante X' END END,
       coalesce(pointOfSale, 1), coalesce(invoiceNumber, id), coalesce(cae, '-'), caeVoidDate,
       coalesce(clientName, 'Consumidor Final'), coalesce(clientDocument, '-'),
       coalesce(clientVatCondition, 'Consumidor Final'),
       total, netAmount, vatAmount, exemptAmount, fiscal, nc
FROM (SELECT "date", id, invoiceLetter, pointOfSale, invoiceNumber, cae, caeVoidDate, clientName, clientDocument,
             clientVatCondition, total, netAmount, vatAmount, exemptAmount, coalesce(isFiscal, 0) AS fiscal,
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
    kFiscal,
    kCreditNote
};

// The local day of an instant as dd/MM/yyyy, worked out once per day met: the book's dates
// come in order, so most lines fall on the day of the one before.
class DayText
{
public:
    const QByteArray &of(qint64 microseconds)
    {
        if (microseconds < m_start || microseconds >= m_end) {
            const QDate day =
                DateTime::fromMicrosecondsSinceEpoch(microseconds).toLocalQDateTime().date();
            const QDate next = day.addDays(1);
            m_start =
                DateTime::fromLocal(day.year(), day.month(), day.day()).microsecondsSinceEpoch();
            m_end =
                DateTime::fromLocal(next.year(), next.month(), next.day()).microsecondsSinceEpoch();
            m_text = day.toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
        }
        return m_text;
    }

private:
    qint64 m_start = 0;
    qint64 m_end = 0;
    QByteArray m_text;
};

// Short texts written into a buffer of their own, without allocating: the book writes
// hundreds of thousands of them.
class ShortText
{
public:
    // The number with zeros before it up to the width, as printf's "%0*d" writes it.
    QByteArrayView zeroPadded(qint64 number, int width)
    {
        char digits[24];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, number < 0 ? -number : number).ptr;
        m_size = 0;
        if (number < 0)
            m_text[m_size++] = '-';
        for (qsizetype zeros = width - m_size - (end - digits); zeros > 0; --zeros)
            m_text[m_size++] = '0';
        for (const char *c = digits; c != end; ++c)
            m_text[m_size++] = *c;
        return QByteArrayView(m_text, m_size);
    }
    // Whole cents as an amount with two decimals: "-121.00".
    QByteArrayView amount(qint64 cents)
    {
        m_size = 0;
        if (cents < 0)
            m_text[m_size++] = '-';
        const qint64 magnitude = cents < 0 ? -cents : cents;
        m_size = std::to_chars(m_text + m_size, m_text + sizeof m_text, magnitude / 100).ptr
                 - m_text;
        m_text[m_size++] = '.';
        m_text[m_size++] = char('0' + magnitude % 100 / 10);
        m_text[m_size++] = char('0' + magnitude % 10);
        return QByteArrayView(m_text, m_size);
    }

private:
    char m_text[48];
    qsizetype m_size = 0;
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
    DayText saleDay, caeDay;
    ShortText text;
    while (sales->step()) {
        csv.addField(QByteArrayView(saleDay.of(sales->intValue(kDate))));
        csv.addField(QByteArrayView(sales->rawText(kKind)));
        csv.addField(text.zeroPadded(sales->intValue(kPointOfSale), 4));
        csv.addField(text.zeroPadded(sales->intValue(kNumber), 8));
        csv.addField(QByteArrayView(sales->rawText(kCae)));
        csv.addField(sales->isNull(kCaeVoid)
                         ? QByteArrayView("-")
                         : QByteArrayView(caeDay.of(sales->intValue(kCaeVoid))));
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
            if (amounts[i].isDerived)
                csv.addField(formatFixed(amounts[i].derived));
            else
                csv.addField(text.amount(amounts[i].cents));
            totals[i].add(amounts[i]);
        }
        csv.addField(sales->intValue(kFiscal) ? QByteArrayView("FISCAL (AFIP)")
                                              : QByteArrayView("INTERNO (X)"));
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
