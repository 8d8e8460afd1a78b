/*
 * Derives the receiver codes of a request from the client's free-text VAT condition and typed
 * document.
 */
#include "ReceiverRules.h"

#include "app/TextFormat.h"

int receiverVatConditionId(const std::optional<QString> &condition, int documentType, int receiptType)
{
    const QString text = condition.value_or(QString()).trimmed().toLower();
    const bool monotributo = text.contains(QLatin1String("monotrib"));
    switch (receiptType) {
    case 1: case 2: case 3: case 51: case 52: case 53:
        return monotributo ? 6 : 1;
    case 6: case 7: case 8:
        // Here the text "monotrib" has no effect: such a client gets 5.
        return documentType == 80 && text.contains(QLatin1String("exento")) ? 4 : 5;
    default:
        if (documentType != 80)
            return 5;
        // Tested before the other words, so a text naming several conditions gives 6.
        if (monotributo)
            return 6;
        if (text.contains(QLatin1String("exento")))
            return 4;
        // "ri" must be the whole text, because those letters also occur inside other words.
        if (text.contains(QLatin1String("inscripto")) || text == QLatin1String("ri"))
            return 1;
        return 5;
    }
}

ReceiverDocument receiverDocumentFor(const QString &document)
{
    const QString digits = digitsOnly(document);
    if (digits.size() == 11)
        return {80, digits};
    if (digits.size() >= 7)
        return {96, digits};
    return {};
}
