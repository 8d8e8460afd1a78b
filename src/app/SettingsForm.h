#pragma once

#include "data/BusinessProfile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the settings screen edits: the fields of the settings record as the tab pages show
// them, and a few values of the screen itself. Filled once from the stored record; turned
// back into a record over a fresh read of the stored one at each save.
struct SettingsFormValues
{
    // Texts.
    QString businessName;
    QString legalName;
    QString taxId;
    QString phone;
    QString email;
    QString address;
    QString city;
    QString grossIncomeNumber;
    QString receiptFooter;
    QString currencySymbol = QStringLiteral("$");
    QString pointOfSale = QStringLiteral("1");
    QString geminiApiKey;
    QString wooStoreUrl;
    QString wooConsumerKey;
    QString wooConsumerSecret;

    // Choices.
    QString vatCondition = QStringLiteral("Monotributo");
    QString paperWidth = QStringLiteral("80mm");
    bool enableArcaBilling = false;
    bool isProduction = false;
    bool printReceiptAfterSale = true;
    bool receiptShowTaxes = true;
    bool receiptShowDiscounts = true;
    QString appTheme = QStringLiteral("Claro");
    bool allowNegativeStock = true;
    bool alertLowStockOnSale = true;
    double defaultVatRate = 21.0;
    bool wooEnableSync = false;
    std::optional<QString> logoPath;
    std::optional<QString> certificatePath;
    std::optional<QString> privateKeyPath;

    // The screen's own, never written to the record.
    bool aiKeyFetchStarted = false;
    bool requireLoginOnStart = true;
    bool guideModeEnabled = true;
    bool fiscalGuideRegistered = false;
    bool creatingShortcut = false;
};

// The one form of an open settings screen, shared by all its tab pages. Every change goes
// through update(), which tells the pages to show the new values.
class SettingsForm final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const SettingsFormValues &values() const { return m_values; }
    bool isFilled() const { return m_filled; }

    void update(const std::function<void(SettingsFormValues &)> &change);
    // Takes the record's values the first time; later calls leave the form as it is.
    // Returns whether it filled the form.
    bool fill(const BusinessProfile &record);
    // The stored record with the form's fields put over it; every field the form does not
    // hold keeps its stored value.
    BusinessProfile collect(BusinessProfile stored) const;

Q_SIGNALS:
    void changed();

private:
    SettingsFormValues m_values;
    bool m_filled = false;
};

// The choices the form accepts; anything else stored becomes the first of them.
const QStringList &settingsVatConditions();
const QStringList &settingsPaperWidths();
const QList<double> &settingsVatRates();
// Every stored theme name the form keeps; "Azul & Oro" is the older name of "Dorado & Azul".
const QStringList &settingsThemeNames();
// The point of sale typed in the form: a whole number with blanks around allowed, else 1.
qint64 settingsPointOfSale(const QString &text);
