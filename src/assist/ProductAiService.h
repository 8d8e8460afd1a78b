#pragma once

#include "catalog/editor/ProductAiTexts.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

// Why an attempt at Gemini failed; the class picks the user text.
struct AiFailure
{
    enum class Kind { Timeout, Network, Other };
    Kind kind = Kind::Other;
    QString text;
};

// The user text for a failure (none: the generic retry text).
QString aiErrorMessage(const std::optional<AiFailure> &failure);

// The two descriptions out of a model's reply, code fences and text around the object removed;
// throws MessageError when the reply holds no JSON object.
ProductTexts parseProductAiReply(QString reply);

// The data block of the prompt, trimmed.
QString productAiDataBlock(const QString &name, const QString &categories, const QString &brand, double price,
                           const QString &attributes, const QString &dimensions, const QString &weight,
                           const QString &tags);

// Writes a product's descriptions with Gemini: every key with the first model list, then,
// after an overload or a time-out, once more with the second list.
class ProductAiService final : public ProductAiTexts
{
public:
    // The configured key text; the store builder's copy when it is empty.
    std::function<std::optional<QString>()> storedKeys;
    std::function<QCoro::Task<std::optional<QString>>()> builderKeys;
    std::chrono::milliseconds attemptLimit{22000};
    std::chrono::milliseconds passPause{1600};

    QCoro::Task<ProductTexts> generate(ProductAiRequest request) override;

    // Throws MessageError with the user text.
    QCoro::Task<ProductTexts> generateProductTexts(QString attributes, QString brand, QString categories,
                                                   QString dimensions, QString name, double price, QString tags,
                                                   QString weight);
};
