#pragma once

#include <QString>

// The parts of a product the user chose to share, all on when the dialog opens.
struct ShareOptions
{
    bool name = true;
    bool shortDescription = true;
    bool price = true;
    bool sku = true;
    bool webLink = true;
};

// What the share text is made of: the form's texts as typed, the stored WooCommerce id and
// the shop address of the settings.
struct ShareSource
{
    QString name;
    QString shortDescription;
    QString salePrice;
    QString barcode;
    QString wooCommerceId;
    QString shopUrl;
};

// The WhatsApp message: bold name, SKU, price as typed, the short description without tags
// and entities, then the shop link; each part ends with a line break.
QString productShareText(const ShareSource &source, const ShareOptions &options);
