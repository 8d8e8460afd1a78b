/*
 * Lays out the settings tab for selling: two switches, the default VAT rate and the currency
 * symbol, each bound to a field of the shared form values. The form holds the state and the
 * widgets keep no copy of their own to save. For the VAT combo this runs both ways: a user's
 * choice updates the form, and a change of the form selects the matching entry.
 */
#include "PosSettingsTab.h"

#include "SettingsPageKit.h"

#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The order matters: the combo takes its entries from here, and the first one is what it shows for
// a rate that is not listed.
const QList<std::pair<double, QString>> &vatChoices()
{
    static const QList<std::pair<double, QString>> choices = {
        {21.0, QStringLiteral("21% (Tasa General)")},
        {10.5, QStringLiteral("10.5% (Tasa Reducida)")},
        {27.0, QStringLiteral("27% (Tasa Incrementada)")},
        {0.0, QStringLiteral("0% (Exento / No Gravado)")},
    };
    return choices;
}

QWidget *vatRateBox(SettingsForm &form, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *caption = settingsMutedText(QStringLiteral("Alícuota de IVA por Defecto"), box);
    caption->setStyleSheet(QStringLiteral("font-size: 12px;"));
    layout->addWidget(caption);
    auto *combo = new QComboBox(box);
    combo->setObjectName(QStringLiteral("defaultVatRateCombo"));
    combo->setAccessibleName(QStringLiteral("Alícuota de IVA por Defecto"));
    for (const auto &[rate, label] : vatChoices())
        combo->addItem(label, rate);
    layout->addWidget(combo);
    auto *hint = settingsMutedText(QStringLiteral("Para la creación rápida de nuevos productos"), box);
    hint->setStyleSheet(QStringLiteral("font-size: 12px;"));
    layout->addWidget(hint);

    // Runs once now and again on each change of the form, whichever field changed.
    const auto show = [combo, &form] {
        // A stored 10.5 is found at index 1. A rate outside the list, such as 15, gives -1 and
        // shows index 0; the form's value stays as it was until the user picks an entry.
        const int index = combo->findData(form.values().defaultVatRate);
        // Keeps this update from the form silent, so it does not look like a new choice.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index < 0 ? 0 : index);
    };
    show();
    // With combo as the context object, the connection ends when the combo is destroyed, so the
    // lambda cannot run with a dead pointer.
    QObject::connect(&form, &SettingsForm::changed, combo, show);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex(), so show and
    // this handler do not call each other in a loop. The form is held by reference and has to be
    // alive whenever an entry is picked.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, &form](int index) {
        const double rate = combo->itemData(index).toDouble();
        form.update([rate](SettingsFormValues &v) { v.defaultVatRate = rate; });
    });
    return box;
}

} // namespace

QWidget *buildPosSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen>)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_ventas"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    column->addWidget(settingsTitle(QStringLiteral("Parámetros Operativos del Punto de Venta (POS)"), content));
    column->addSpacing(8);
    column->addWidget(settingsMutedText(
        QStringLiteral("Configurá el comportamiento del carrito de ventas, alertas de "
                       "stock y cálculos impositivos."),
        content));
    column->addSpacing(20);
    bindSwitch(addSwitchRow(column, QStringLiteral("Permitir venta con stock en cero / negativo"),
                            QStringLiteral("Permite completar ventas aunque no haya stock registrado en el sistema."),
                            QStringLiteral("allowNegativeStockSwitch"), content),
               form, &SettingsFormValues::allowNegativeStock);
    column->addWidget(settingsDivider(content));
    bindSwitch(addSwitchRow(column, QStringLiteral("Alertas de Stock Mínimo en Caja"),
                            QStringLiteral("Muestra una advertencia visual al cajero cuando un producto alcanza o baja "
                                           "de su límite mínimo."),
                            QStringLiteral("alertLowStockSwitch"), content),
               form, &SettingsFormValues::alertLowStockOnSale);
    column->addWidget(settingsDivider(content));
    column->addSpacing(12);

    const LabelledField currency = makeLabelledField(QStringLiteral("Símbolo Monetario"), QStringLiteral("currencyField"),
                                                     content, QStringLiteral("Ej: $, USD, €"));
    bindText(currency.edit, form, &SettingsFormValues::currencySymbol);
    // Both layouts are handled as QBoxLayout, which offers the stretch and the alignment in either
    // direction. The cast gives the two branches of the conditional a common type.
    QBoxLayout *pair = wide ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
    pair->setSpacing(16);
    // Side by side they share the width; stacked they take only their height.
    const int stretch = wide ? 1 : 0;
    pair->addWidget(vatRateBox(form, content), stretch, Qt::AlignTop);
    pair->addWidget(currency.box, stretch, Qt::AlignTop);
    column->addLayout(pair);
    return page.page;
}
