#pragma once

#include <QString>

#include <optional>

// ARCA's receiver VAT condition (CondicionIVAReceptorId): 1 Responsable Inscripto,
// 4 Sujeto Exento, 5 Consumidor Final, 6 Responsable Monotributo.
int receiverVatConditionId(const std::optional<QString> &condition, int documentType, int receiptType);

// A receiver document as ARCA takes it: the type and the digits.
struct ReceiverDocument
{
    int type = 99;
    QString number = QStringLiteral("0");
};

// The document kind of a typed client document, from its digits: 11 digits are a CUIT (80),
// 7 to 10 or 12 and more another document (96), fewer none (99 with "0").
ReceiverDocument receiverDocumentFor(const QString &document);
