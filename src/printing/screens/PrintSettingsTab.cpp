/*
 * Builds the settings page for printing on top of a shared SettingsForm. Widgets write the user's
 * input to the form, and the width box also listens to the form's changed signal so that it
 * follows values set elsewhere. The template editor stores its options by itself; its callback
 * then copies the fields both places share into the form, which would otherwise keep the older
 * values. The form is captured by reference and has to outlive the page's widgets.
 */
#include "PrintSettingsTab.h"

#include "PrintTemplateEditor.h"
#include "shell/SettingsPageKit.h"
#include "shell/SettingsScreen.h"
#include "shell/SettingsTabRegistry.h"
#include "ui/Icons.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The combo keeps the stored code, such as 58mm, as item data beside its label, so a label can
// change without touching what the form holds.
QWidget *paperWidthBox(SettingsForm &form, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(settingsMutedText(QStringLiteral("Ancho de Papel"), box));
    auto *combo = new QComboBox(box);
    combo->setObjectName(QStringLiteral("paperWidthCombo"));
    combo->setAccessibleName(QStringLiteral("Ancho de Papel"));
    combo->addItem(QStringLiteral("80 mm (Estándar)"), QStringLiteral("80mm"));
    combo->addItem(QStringLiteral("58 mm (Chica)"), QStringLiteral("58mm"));
    layout->addWidget(combo);
    const auto show = [combo, &form] {
        // findData gives -1 for a width that is not listed; the first entry, 80 mm, is then shown
        // and the form keeps its own value until the user picks one.
        const int index = combo->findData(form.values().paperWidth);
        // Filling the combo from the form is not a choice by the user, so its signals stay quiet
        // meanwhile.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index < 0 ? 0 : index);
    };
    show();
    QObject::connect(&form, &SettingsForm::changed, combo, show);
    // activated fires on a choice made by the user and not on setCurrentIndex, so show cannot
    // write back into the form.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, &form](int index) {
        const QString width = combo->itemData(index).toString();
        form.update([width](SettingsFormValues &v) { v.paperWidth = width; });
    });
    return box;
}

// The form takes what the template editor stored of the tab's fields.
void takeStoredTemplate(SettingsForm &form, const BusinessProfile &stored)
{
    form.update([&stored](SettingsFormValues &v) {
        // A stored width outside the known list is replaced by the first known one, so this step
        // puts only listed widths into the form.
        v.paperWidth = settingsPaperWidths().contains(stored.paperWidth)
                           ? stored.paperWidth
                           : settingsPaperWidths().first();
        // A record without a footer gives the form an empty text.
        v.receiptFooter = stored.receiptFooter.value_or(QString());
        v.receiptShowTaxes = stored.receiptShowTaxes;
        v.receiptShowDiscounts = stored.receiptShowDiscounts;
    });
}

} // namespace

// The unnamed flag is not used: the page is laid out the same for either value.
QWidget *buildPrintSettingsTab(SettingsForm &form, bool, QPointer<SettingsScreen> screen)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_impresion"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    auto *heading = new QHBoxLayout;
    heading->addWidget(
        settingsTitle(QStringLiteral("Configuración de Tickets y Facturas"), content), 1);
    auto *openEditor = new QPushButton(themedIcon(IconKind::Edit, IconTone::Primary),
                                       QStringLiteral("Editor Avanzado de Plantillas"), content);
    openEditor->setObjectName(QStringLiteral("openTemplateEditor"));
    openEditor->setProperty("variant", QStringLiteral("tonal"));
    heading->addWidget(openEditor);
    column->addLayout(heading);
    column->addSpacing(20);
    column->addWidget(paperWidthBox(form, content));
    column->addSpacing(16);
    const LabelledField footer = makeLabelledField(
        QStringLiteral("Mensaje de Pie de Ticket"), QStringLiteral("receiptFooterField"), content,
        QStringLiteral("Ej: ¡Muchas gracias por su compra! Vuelva pronto."));
    bindText(footer.edit, form, &SettingsFormValues::receiptFooter);
    column->addWidget(footer.box);
    column->addSpacing(16);
    bindSwitch(addSwitchRow(column, QStringLiteral("Imprimir automáticamente al cobrar"),
                            QStringLiteral(
                                "Abre el cuadro de diálogo de impresión al confirmar cada venta."),
                            QStringLiteral("printAfterSaleSwitch"), content),
               form, &SettingsFormValues::printReceiptAfterSale);
    column->addWidget(settingsDivider(content));
    bindSwitch(
        addSwitchRow(column, QStringLiteral("Mostrar Descuentos en Ticket"),
                     QStringLiteral(
                         "Muestra el porcentaje y monto descontado en cada producto de la venta."),
                     QStringLiteral("showDiscountsSwitch"), content),
        form, &SettingsFormValues::receiptShowDiscounts);
    column->addWidget(settingsDivider(content));
    bindSwitch(addSwitchRow(column, QStringLiteral("Desglosar Impuestos en Ticket (IVA)"),
                            QStringLiteral(
                                "Muestra el importe del IVA discriminado en el total del ticket."),
                            QStringLiteral("showTaxesSwitch"), content),
               form, &SettingsFormValues::receiptShowTaxes);

    QObject::connect(openEditor, &QPushButton::clicked, content, [screen, &form] {
        if (!screen)
            return;
        PrintTemplateEditor *editor = openPrintTemplateEditor(screen->state(), screen);
        // The callback runs later, from the editor's save, so it checks the screen again before it
        // touches the form.
        editor->setOnSaved([screen, &form](const BusinessProfile &stored) {
            if (screen)
                takeStoredTemplate(form, stored);
        });
    });
    return page.page;
}

void registerPrintSettingsTab()
{
    SettingsTabRegistry::instance().setBuilder(SettingsTabKey::printing, buildPrintSettingsTab);
}
