/*
 * Turns caught exceptions into text for the user; failureText puts the failed action before it.
 */
#include "TreasuryFailure.h"

#include "data/MessageError.h"

QString userErrorText(const std::exception &error)
{
    const auto *ours = dynamic_cast<const MessageError *>(&error);
    // Exceptions of other types only offer what(), whose bytes are read as UTF-8.
    QString text = ours ? ours->message() : QString::fromUtf8(error.what());
    const QString prefix = QStringLiteral("Exception: ");
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    return text;
}

QString failureText(const QString &action, const std::exception &error)
{
    return QStringLiteral("No se pudo ") + action + QStringLiteral(": ") + userErrorText(error);
}
