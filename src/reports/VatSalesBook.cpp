#include "VatSalesBook.h"

#include "PeriodSales.h"
#include "ReportFileTexts.h"

#include "app/CsvWriter.h"
#include "data/Money.h"
#include "data/storage/Database.h"
#include "data/storage/Statement.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Dates, receipt numbers and the receipt kind's words are written here, and absent texts
// given their defaults: several times faster than SQLite's strftime, printf and text joins
// over a year. Absent receipt numbers take theirs in SQL (point of sale 1, the sale's id),
// which reads each in one call whether it is NULL or not.
const QString kBookColumns = QStringLiteral(
    "s.invoiceLetter, coalesce(s.pointOfSale, 1), coalesce(s.invoiceNumber, s.id), s.cae, "
    "s.caeVoidDate, s.clientName, "
    "s.clientDocument, s.clientVatCondition, s.total, s.netAmount, s.vatAmount, s.exemptAmount, "
    "s.isFiscal");

enum Column {
    kId,
    kDate,
    kLetter,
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
    kFiscal
};

// A text column's bytes, or the text given when it is NULL.
QByteArrayView orDefault(QByteArrayView text, QByteArrayView absent)
{
    return text.isNull() ? absent : text;
}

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

// The receipt kind's words: "Factura " or "Nota de Crédito " and the invoice letter for fiscal
// receipts, fixed words for internal ones.
class KindText
{
public:
    QByteArrayView of(bool fiscal, bool creditNote, QByteArrayView letter)
    {
        if (!fiscal)
            return creditNote ? QByteArrayView("Nota de Crédito (NC-X)")
                              : QByteArrayView("Comprobante X");
        const QByteArrayView words =
            creditNote ? QByteArrayView("Nota de Crédito ") : QByteArrayView("Factura ");
        letter = orDefault(letter, creditNote ? QByteArrayView("NC-B") : QByteArrayView("B"));
        m_text.resize(words.size() + letter.size());
        std::memcpy(m_text.data(), words.data(), words.size());
        std::memcpy(m_text.data() + words.size(), letter.data(), letter.size());
        return m_text;
    }

private:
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

// What the book keeps between two sales: the file written so far and the running totals.
struct VatSalesBookReading::Book
{
    CsvWriter csv;
    AmountColumn totals[4];
    DayText saleDay, caeDay;
    KindText kind;
    ShortText text;

    void addSale(const PeriodSaleRows &sales);
    void addTotals();
};

void VatSalesBookReading::Book::addSale(const PeriodSaleRows &sales)
{
    const Statement &sale = sales.row();
    const QByteArrayView letter = sale.textView(kLetter);
    const double storedTotal = sale.doubleValue(kTotal);
    const bool creditNote = storedTotal < 0 || letter.contains("NC");
    const bool fiscal = sale.intValue(kFiscal) != 0;
    csv.addField(QByteArrayView(saleDay.of(sales.date())));
    csv.addField(kind.of(fiscal, creditNote, letter));
    csv.addField(text.zeroPadded(sale.intValue(kPointOfSale), 4));
    csv.addField(text.zeroPadded(sale.intValue(kNumber), 8));
    csv.addField(orDefault(sale.textView(kCae), "-"));
    const std::optional<qint64> caeVoid = optionalInteger(sale, kCaeVoid);
    csv.addField(caeVoid ? QByteArrayView(caeDay.of(*caeVoid)) : QByteArrayView("-"));
    csv.addSpreadsheetSafeField(orDefault(sale.textView(kClient), "Consumidor Final"));
    csv.addSpreadsheetSafeField(orDefault(sale.textView(kDocument), "-"));
    csv.addSpreadsheetSafeField(orDefault(sale.textView(kCondition), "Consumidor Final"));
    const qint64 sign = creditNote ? -1 : 1;
    const double total = std::abs(storedTotal);
    const auto stored = [&](double value) { return Amount{sign * cents(value), 0, false}; };
    const auto derived = [&](double value) { return Amount{0, double(sign) * value, true}; };
    const std::optional<double> net = optionalReal(sale, kNet);
    const std::optional<double> vat = optionalReal(sale, kVat);
    const std::optional<double> exempt = optionalReal(sale, kExempt);
    const Amount amounts[4] = {
        stored(total),
        net ? stored(*net) : derived(total / 1.21),
        vat ? stored(*vat) : derived(std::abs(total - total / 1.21)),
        exempt ? stored(*exempt) : Amount{},
    };
    for (int i = 0; i < 4; ++i) {
        if (amounts[i].isDerived)
            csv.addField(formatFixed(amounts[i].derived));
        else
            csv.addField(text.amount(amounts[i].cents));
        totals[i].add(amounts[i]);
    }
    csv.addField(fiscal ? QByteArrayView("FISCAL (AFIP)") : QByteArrayView("INTERNO (X)"));
    csv.endRow();
}

void VatSalesBookReading::Book::addTotals()
{
    csv.endRow();
    csv.addField(QStringLiteral("TOTALES NETOS"));
    for (int i = 0; i < 8; ++i)
        csv.addField(QByteArrayView());
    for (const AmountColumn &column : totals)
        csv.addField(formatFixed(column.total()));
    csv.addField(QByteArrayView());
    csv.endRow();
}

VatSalesBookReading::VatSalesBookReading(Database &db, const ReportPeriod &period,
                                         std::optional<qint64> onlySeller,
                                         const DateTime &generatedAt)
    : m_sales(db, PeriodSelection{reportPeriodWindow(period), onlySeller}, kBookColumns,
              PeriodSaleRows::Order::oldestFirst),
      m_book(std::make_unique<Book>())
{
    CsvWriter &csv = m_book->csv;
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
}

VatSalesBookReading::~VatSalesBookReading() = default;

bool VatSalesBookReading::advance(ReportDeadline until)
{
    if (m_complete)
        return true;
    for (unsigned sales = 1;; ++sales) {
        if (sales % 64 == 0 && until != ReportDeadline::max()
            && std::chrono::steady_clock::now() >= until) {
            m_sales.pause();
            return false;
        }
        if (!m_sales.step())
            break;
        m_book->addSale(m_sales);
    }
    m_book->addTotals();
    m_complete = true;
    return true;
}

double VatSalesBookReading::progress() const
{
    return m_sales.progress();
}

QByteArray VatSalesBookReading::takeCsv()
{
    return m_book->csv.takeBytes();
}

QStringList VatSalesBookReading::queryPlan() const
{
    return m_sales.queryPlan();
}

QByteArray vatSalesBookCsv(Database &db, const ReportPeriod &period,
                           std::optional<qint64> onlySeller, const DateTime &generatedAt)
{
    VatSalesBookReading reading(db, period, onlySeller, generatedAt);
    reading.advance(ReportDeadline::max());
    return reading.takeCsv();
}
