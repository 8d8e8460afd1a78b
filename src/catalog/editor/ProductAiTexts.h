#pragma once

#include <QCoroTask>

#include <QString>

// The two descriptions written for a product.
struct ProductTexts
{
    QString shortDescription;
    QString description;
};

// What the descriptions are written from: the editor's fields, the categories and tags joined
// with ", ".
struct ProductAiRequest
{
    QString name;
    QString categories;
    QString brand;
    double price = 0;
    QString attributes;
    QString dimensions;
    QString weight;
    QString tags;
};

// "Generar con IA" of the product editor, installed by the assistant module at start-up;
// while none is installed the button is disabled.
class ProductAiTexts
{
public:
    virtual ~ProductAiTexts() = default;

    // Writes the descriptions; throws MessageError with the user text.
    virtual QCoro::Task<ProductTexts> generate(ProductAiRequest request) = 0;

    static ProductAiTexts *installed();
    static void install(ProductAiTexts *texts);
};
