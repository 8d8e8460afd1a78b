/*
 * Carries the business settings between the stored record and the values being edited. fill loads
 * the record once, update applies edits, and collect lays the values over a record for saving. The
 * first two emit changed after the values are in place. collect does not check that fill has run,
 * so calling it earlier would put the form's initial values over the record's.
 */
#include "SettingsForm.h"

namespace {

// An absent or unknown stored value becomes the first choice: a paper width of "100mm" turns into
// "80mm". The list must not be empty, and its order decides the default.
QString choiceOr(const std::optional<QString> &stored, const QStringList &choices)
{
    const QString value = stored.value_or(QString());
    return choices.contains(value) ? value : choices.first();
}

// Text of blanks alone counts as absent, so a cleared field is stored as no value instead of an
// empty text.
std::optional<QString> trimmedOrAbsent(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

const QStringList &settingsVatConditions()
{
    // "Monotributo" stands first and is therefore what fill selects when the record has no known
    // condition.
    static const QStringList conditions = {QStringLiteral("Monotributo"), QStringLiteral("Responsable Inscripto"),
                                           QStringLiteral("Exento")};
    return conditions;
}

const QStringList &settingsPaperWidths()
{
    static const QStringList widths = {QStringLiteral("80mm"), QStringLiteral("58mm")};
    return widths;
}

const QList<double> &settingsVatRates()
{
    // fill looks rates up by exact equality. These four values are exactly representable as
    // doubles, so a stored 10.5 is found.
    static const QList<double> rates = {21.0, 10.5, 27.0, 0.0};
    return rates;
}

const QStringList &settingsThemeNames()
{
    static const QStringList names = {QStringLiteral("Claro"), QStringLiteral("Oscuro"), QStringLiteral("Océano"),
                                      QStringLiteral("Bosque"), QStringLiteral("Dorado & Azul"),
                                      QStringLiteral("Azul & Oro")};
    return names;
}

// Blanks around the number and leading zeros are accepted: " 0005 " gives 5. Empty text, letters
// or a number too large for 64 bits give 1.
qint64 settingsPointOfSale(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? number : 1;
}

// The callback may change several fields at once, and listeners hear one signal after all of them.
void SettingsForm::update(const std::function<void(SettingsFormValues &)> &change)
{
    change(m_values);
    Q_EMIT changed();
}

bool SettingsForm::fill(const BusinessProfile &record)
{
    // Only the first record is taken. A record that arrives later must not overwrite what the user
    // has typed since, so it is refused without a signal.
    if (m_filled)
        return false;
    SettingsFormValues &v = m_values;
    v.businessName = record.businessName;
    v.legalName = record.legalName.value_or(QString());
    v.taxId = record.taxId.value_or(QString());
    v.phone = record.phone.value_or(QString());
    v.email = record.email.value_or(QString());
    v.address = record.address.value_or(QString());
    v.city = record.city.value_or(QString());
    v.grossIncomeNumber = record.grossIncomeNumber.value_or(QString());
    v.receiptFooter = record.receiptFooter.value_or(QString());
    // Absent values get the same defaults that collect uses for blank or unreadable text, so an
    // untouched field is not saved as something else.
    v.currencySymbol = record.currencySymbol.value_or(QStringLiteral("$"));
    v.pointOfSale = QString::number(record.pointOfSale.value_or(1));
    v.geminiApiKey = record.geminiApiKey.value_or(QString());
    v.wooStoreUrl = record.wooStoreUrl.value_or(QString());
    v.wooConsumerKey = record.wooConsumerKey.value_or(QString());
    v.wooConsumerSecret = record.wooConsumerSecret.value_or(QString());

    v.vatCondition = choiceOr(record.vatCondition, settingsVatConditions());
    v.paperWidth = choiceOr(record.paperWidth, settingsPaperWidths());
    v.appTheme = choiceOr(record.appTheme, settingsThemeNames());
    v.enableArcaBilling = record.enableArcaBilling;
    v.isProduction = record.isProduction;
    v.printReceiptAfterSale = record.printReceiptAfterSale;
    v.receiptShowTaxes = record.receiptShowTaxes;
    v.receiptShowDiscounts = record.receiptShowDiscounts;
    v.allowNegativeStock = record.allowNegativeStock;
    v.alertLowStockOnSale = record.alertLowStockOnSale;
    v.wooEnableSync = record.wooEnableSync;
    // A rate outside the offered list, such as 19.0, is shown as 21.0 and saved that way by the
    // next collect.
    v.defaultVatRate = settingsVatRates().contains(record.defaultVatRate) ? record.defaultVatRate : 21.0;
    v.logoPath = record.logoPath;
    v.certificatePath = record.certificatePath;
    v.privateKeyPath = record.privateKeyPath;
    // Set before the signal, so a slot that calls fill again is refused instead of filling twice.
    m_filled = true;
    Q_EMIT changed();
    return true;
}

// Takes the record by value and overwrites just the fields the form knows. Whatever else the
// passed record holds is returned as it was, so the caller should pass the current stored record
// and not a blank one.
BusinessProfile SettingsForm::collect(BusinessProfile stored) const
{
    const SettingsFormValues &v = m_values;
    // r is another name for the parameter, so the assignments below land in the record that is
    // returned.
    BusinessProfile &r = stored;
    // The business name is never saved blank: a name of spaces alone becomes "Mi Negocio".
    r.businessName = trimmedOrAbsent(v.businessName).value_or(QStringLiteral("Mi Negocio"));
    r.legalName = trimmedOrAbsent(v.legalName);
    r.taxId = trimmedOrAbsent(v.taxId);
    r.phone = trimmedOrAbsent(v.phone);
    r.email = trimmedOrAbsent(v.email);
    r.address = trimmedOrAbsent(v.address);
    r.city = trimmedOrAbsent(v.city);
    r.grossIncomeNumber = trimmedOrAbsent(v.grossIncomeNumber);
    r.receiptFooter = trimmedOrAbsent(v.receiptFooter);
    r.geminiApiKey = trimmedOrAbsent(v.geminiApiKey);
    r.wooStoreUrl = trimmedOrAbsent(v.wooStoreUrl);
    r.wooConsumerKey = trimmedOrAbsent(v.wooConsumerKey);
    r.wooConsumerSecret = trimmedOrAbsent(v.wooConsumerSecret);
    r.currencySymbol = trimmedOrAbsent(v.currencySymbol).value_or(QStringLiteral("$"));
    r.pointOfSale = settingsPointOfSale(v.pointOfSale);

    // Choices, switches and paths are copied without a check. fill has limited the choices to the
    // offered lists, but a value set through update reaches the record as given.
    r.vatCondition = v.vatCondition;
    r.paperWidth = v.paperWidth;
    r.enableArcaBilling = v.enableArcaBilling;
    r.isProduction = v.isProduction;
    r.printReceiptAfterSale = v.printReceiptAfterSale;
    r.receiptShowTaxes = v.receiptShowTaxes;
    r.receiptShowDiscounts = v.receiptShowDiscounts;
    r.appTheme = v.appTheme;
    r.allowNegativeStock = v.allowNegativeStock;
    r.alertLowStockOnSale = v.alertLowStockOnSale;
    r.defaultVatRate = v.defaultVatRate;
    r.wooEnableSync = v.wooEnableSync;
    r.logoPath = v.logoPath;
    r.certificatePath = v.certificatePath;
    r.privateKeyPath = v.privateKeyPath;
    return stored;
}
