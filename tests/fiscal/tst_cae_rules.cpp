#include "data/Money.h"
#include "fiscal/wsfe/ArcaQr.h"
#include "fiscal/ArcaSettings.h"
#include "fiscal/wsfe/CaeAmounts.h"
#include "fiscal/wsfe/CaeRequestMessage.h"
#include "fiscal/wsfe/ReceiverRules.h"
#include "fiscal/XmlDocument.h"

#include <QtTest>

Q_DECLARE_METATYPE(VatBucket)

namespace {

// "Id:base:vat" per VAT line.
QStringList describeLines(const QList<AlicIva> &lines)
{
    QStringList described;
    for (const AlicIva &line : lines)
        described.append(QStringLiteral("%1:%2:%3").arg(line.id).arg(formatFixed(line.base), formatFixed(line.vat)));
    return described;
}

CaeRequestFields creditNoteFields()
{
    CaeRequestFields fields;
    fields.pointOfSale = 3;
    fields.receiptType = 8;
    fields.number = 41;
    fields.date = QStringLiteral("20250301");
    fields.receiver = {80, QStringLiteral("30712345674")};
    fields.receiverConditionId = 4;
    fields.amounts = computeCaeAmounts(8, 121, {});
    fields.associated = AssociatedReceipt{6, 3, 40};
    return fields;
}

} // namespace

class CaeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amounts_data();
    void amounts();
    void rateIds_data();
    void rateIds();
    void receiverConditions_data();
    void receiverConditions();
    void receiverDocuments_data();
    void receiverDocuments();
    void qrData();
    void requestLayout();
    void requestEscapesValues();
};

void CaeRulesTest::amounts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("total");
    QTest::addColumn<QList<VatBucket>>("buckets");
    QTest::addColumn<double>("expectedTotal");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("vat");
    QTest::addColumn<double>("exempt");
    QTest::addColumn<QStringList>("lines");

    using B = QList<VatBucket>;
    QTest::newRow("B 121 without buckets") << 6 << 121.0 << B{} << 121.0 << 100.0 << 21.0 << 0.0 << QStringList{"5:100.00:21.00"};
    QTest::newRow("C has no VAT") << 11 << 99.999 << B{{21, 50, 10.5}} << 100.0 << 100.0 << 0.0 << 0.0 << QStringList{};
    QTest::newRow("small residue into the base") << 6 << 121.03 << B{{21, 100, 21}} << 121.03 << 100.03 << 21.0 << 0.0
                                                 << QStringList{"5:100.03:21.00"};
    QTest::newRow("residue of exactly 0.05") << 1 << 121.05 << B{{21, 100, 21}} << 121.05 << 100.05 << 21.0 << 0.0
                                             << QStringList{"5:100.05:21.00"};
    QTest::newRow("large residue, one bucket") << 6 << 130.0 << B{{21, 100, 21}} << 130.0 << 107.44 << 22.56 << 0.0
                                               << QStringList{"5:107.44:22.56"};
    QTest::newRow("large residue, two buckets") << 1 << 232.5 << B{{21, 100, 21}, {10.5, 100, 10.5}} << 232.5 << 200.0
                                                << 31.5 << 0.0 << QStringList{"5:100.00:21.00", "4:100.00:10.50"};
    QTest::newRow("0 % beside 21 %") << 6 << 171.0 << B{{0, 50, 0}, {21, 100, 21}} << 171.0 << 100.0 << 21.0 << 50.0
                                     << QStringList{"5:100.00:21.00"};
    QTest::newRow("only 0 %") << 6 << 80.0 << B{{0, 80, 0}} << 80.0 << 0.0 << 0.0 << 80.0 << QStringList{};
    QTest::newRow("empty bucket left out") << 6 << 110.5 << B{{21, 0, 0}, {10.5, 100, 10.5}} << 110.5 << 100.0 << 10.5
                                           << 0.0 << QStringList{"4:100.00:10.50"};
    QTest::newRow("5 % and 2.5 %") << 1 << 103.75 << B{{5, 50, 2.5}, {2.5, 50, 1.25}} << 103.75 << 100.0 << 3.75
                                   << 0.0 << QStringList{"8:50.00:2.50", "9:50.00:1.25"};
    QTest::newRow("exact half of the total") << 11 << 10.125 << B{} << 10.13 << 10.13 << 0.0 << 0.0 << QStringList{};
    QTest::newRow("exact half without buckets") << 6 << 1.125 << B{} << 1.13 << 0.93 << 0.2 << 0.0 << QStringList{"5:0.93:0.20"};
    QTest::newRow("exact half of a base") << 6 << 0.16 << B{{21, 0.125, 0.03}} << 0.16 << 0.13 << 0.03 << 0.0
                                          << QStringList{"5:0.13:0.03"};
}

void CaeRulesTest::amounts()
{
    QFETCH(int, type);
    QFETCH(double, total);
    QFETCH(QList<VatBucket>, buckets);
    QFETCH(double, expectedTotal);
    QFETCH(double, net);
    QFETCH(double, vat);
    QFETCH(double, exempt);
    QFETCH(QStringList, lines);
    const CaeAmounts amounts = computeCaeAmounts(type, total, buckets);
    QCOMPARE(amounts.total, expectedTotal);
    QCOMPARE(amounts.net, net);
    QCOMPARE(amounts.vat, vat);
    QCOMPARE(amounts.exempt, exempt);
    QCOMPARE(describeLines(amounts.vatLines), lines);
}

void CaeRulesTest::rateIds_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("id");
    QTest::newRow("27") << 27.0 << 6;
    QTest::newRow("26.5") << 26.5 << 6;
    QTest::newRow("21") << 21.0 << 5;
    QTest::newRow("20.5") << 20.5 << 5;
    QTest::newRow("10.5") << 10.5 << 4;
    QTest::newRow("5") << 5.0 << 8;
    QTest::newRow("2.5") << 2.5 << 9;
    QTest::newRow("7") << 7.0 << 3;
    QTest::newRow("0") << 0.0 << 3;
}

void CaeRulesTest::rateIds()
{
    QFETCH(double, rate);
    QFETCH(int, id);
    QCOMPARE(alicuotaIdForRate(rate), id);
}

void CaeRulesTest::receiverConditions_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<int>("receiptType");
    QTest::addColumn<int>("id");

    QTest::newRow("B exento with CUIT") << "IVA Exento" << 80 << 6 << 4;
    QTest::newRow("B exento with DNI") << "IVA Exento" << 96 << 6 << 5;
    QTest::newRow("B monotributo") << "Monotributo" << 80 << 6 << 5;
    QTest::newRow("A monotributo") << "Monotributo" << 80 << 1 << 6;
    QTest::newRow("A inscripto") << "Responsable Inscripto" << 80 << 1 << 1;
    QTest::newRow("M without condition") << "" << 80 << 51 << 1;
    QTest::newRow("C RI in capitals") << "  RI " << 80 << 11 << 1;
    QTest::newRow("C inscripto") << "Responsable Inscripto" << 80 << 11 << 1;
    QTest::newRow("C monotributo") << "monotributista" << 80 << 11 << 6;
    QTest::newRow("C exento") << "Exento" << 80 << 11 << 4;
    QTest::newRow("C consumidor final") << "Consumidor Final" << 80 << 11 << 5;
    QTest::newRow("C with DNI") << "Responsable Inscripto" << 96 << 11 << 5;
}

void CaeRulesTest::receiverConditions()
{
    QFETCH(QString, condition);
    QFETCH(int, documentType);
    QFETCH(int, receiptType);
    QFETCH(int, id);
    QCOMPARE(receiverVatConditionId(condition, documentType, receiptType), id);
}

void CaeRulesTest::receiverDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("number");

    QTest::newRow("CUIT with dashes") << "20-12345678-6" << 80 << "20123456786";
    QTest::newRow("DNI with points") << "12.345.678" << 96 << "12345678";
    QTest::newRow("seven digits") << "1234567" << 96 << "1234567";
    QTest::newRow("ten digits") << "1234567890" << 96 << "1234567890";
    QTest::newRow("twelve digits") << "123456789012" << 96 << "123456789012";
    QTest::newRow("six digits") << "123456" << 99 << "0";
    QTest::newRow("empty") << "" << 99 << "0";
    QTest::newRow("dash") << "-" << 99 << "0";
}

void CaeRulesTest::receiverDocuments()
{
    QFETCH(QString, document);
    QFETCH(int, type);
    QFETCH(QString, number);
    const ReceiverDocument receiver = receiverDocumentFor(document);
    QCOMPARE(receiver.type, type);
    QCOMPARE(receiver.number, number);
}

void CaeRulesTest::qrData()
{
    ArcaSettings settings;
    settings.qrBaseUrl = QStringLiteral("https://qr.example/fe/qr/?p=");
    ArcaSettings::setInstance(&settings);

    const ArcaQrData data{QDate(2025, 3, 1), QStringLiteral("20123456786"), 3, 6, 42, 100.0, 80,
                          QStringLiteral("30712345674"), QStringLiteral("75123456789012")};
    const QByteArray json = arcaQrJson(data);
    QCOMPARE(json, QByteArrayLiteral("{\"ver\":1,\"fecha\":\"2025-03-01\",\"cuit\":20123456786,\"ptoVta\":3,\"tipoCmp\":6,"
                                     "\"nroCmp\":42,\"importe\":100.0,\"moneda\":\"PES\",\"ctz\":1,\"tipoDocRec\":80,"
                                     "\"nroDocRec\":30712345674,\"tipoCodAut\":\"E\",\"codAut\":75123456789012}"));
    const QString url = arcaQrUrl(data);
    QVERIFY(url.startsWith(settings.qrBaseUrl));
    QCOMPARE(QByteArray::fromBase64(url.mid(settings.qrBaseUrl.size()).toLatin1()), json);

    ArcaQrData odd = data;
    odd.cae = QStringLiteral("no-numérico");
    odd.total = 121.03;
    const QByteArray oddJson = arcaQrJson(odd);
    QVERIFY(oddJson.contains("\"codAut\":0}"));
    QVERIFY(oddJson.contains("\"importe\":121.03,"));
    ArcaSettings::setInstance(nullptr);
}

void CaeRulesTest::requestLayout()
{
    const QString request = QString::fromUtf8(buildCaeRequest({"t", "s", "20123456786"}, creditNoteFields()));
    const qsizetype condition = request.indexOf(QStringLiteral("</ar:CondicionIVAReceptorId>"));
    const qsizetype associated = request.indexOf(QStringLiteral("<ar:CbtesAsoc>"));
    const qsizetype vat = request.indexOf(QStringLiteral("<ar:Iva>"));
    QVERIFY(condition > 0 && associated > condition && vat > associated);
    QVERIFY(request.mid(condition, associated - condition).remove(QStringLiteral("</ar:CondicionIVAReceptorId>")).trimmed().isEmpty());

    const auto document = XmlDocument::parse(request);
    QVERIFY(document);
    const XmlElement *asoc = document->find(QStringLiteral("CbteAsoc"));
    QVERIFY(asoc);
    QCOMPARE(asoc->textOf(QStringLiteral("Tipo")).value_or(QString()), QStringLiteral("6"));
    QCOMPARE(asoc->textOf(QStringLiteral("PtoVta")).value_or(QString()), QStringLiteral("3"));
    QCOMPARE(asoc->textOf(QStringLiteral("Nro")).value_or(QString()), QStringLiteral("40"));
    QCOMPARE(document->textOf(QStringLiteral("ImpTotConc")).value_or(QString()), QStringLiteral("0.00"));
    QCOMPARE(document->textOf(QStringLiteral("MonId")).value_or(QString()), QStringLiteral("PES"));

    CaeRequestFields plain = creditNoteFields();
    plain.associated.reset();
    QVERIFY(!buildCaeRequest({"t", "s", "1"}, plain).contains("CbtesAsoc"));
}

void CaeRulesTest::requestEscapesValues()
{
    const auto document = XmlDocument::parse(buildCaeRequest({"a<b&c\"", "]]>", "1"}, creditNoteFields()));
    QVERIFY(document);
    QCOMPARE(document->textOf(QStringLiteral("Token")).value_or(QString()), QStringLiteral("a<b&c\""));
    QCOMPARE(document->textOf(QStringLiteral("Sign")).value_or(QString()), QStringLiteral("]]>"));
}

QTEST_GUILESS_MAIN(CaeRulesTest)
#include "tst_cae_rules.moc"
