#pragma once

#include <QCoroTask>

#include <QString>

// The two descriptions written for a product.
struct ProductTexts
{
    QString shortDescription;
    QString description;
};

// "Generar con IA" of the product editor, installed by the assistant module at start-up;
// while none is installed the button is disabled.
class ProductAiTexts
{
public:
    virtual ~ProductAiTexts() = default;

    // Writes the descriptions from the form's name, brand, categories and attributes.
    virtual QCoro::Task<ProductTexts> generate(QString name, QString brand, QStringList categories,
                                               QStringList attributes) = 0;

    static ProductAiTexts *installed();
    static void install(ProductAiTexts *texts);
};
