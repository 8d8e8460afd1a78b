/*
 * Builds the fiscal page of the settings and ties its controls to a shared SettingsForm. Edits go
 * into the form, and the controls written out here redraw from it on its changed signal, so the
 * form holds the state and the widgets only mirror it. File pickers, saving and linking
 * certificates are left to the SettingsScreen, held through a QPointer that is tested before it is
 * used in a click. The form is captured by reference in many handlers, so it must outlive the
 * page. registerFiscalSettingsTab() has to run before the registry is asked for this tab.
 */
#include "FiscalSettingsTab.h"

#include "ArcaCertificateWizard.h"
#include "ArcaCheckDialog.h"

#include "shell/SettingsAssist.h"
#include "shell/SettingsPageKit.h"
#include "shell/SettingsScreen.h"
#include "shell/SettingsTabRegistry.h"
#include "ui/ElidedLabel.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ScreenGuides.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A switch row over a form value, a highlight of the guided tour.
ToggleSwitch *addGuidedSwitch(QVBoxLayout *column, QWidget *parent, SettingsForm &form,
                              bool SettingsFormValues::*member, const QStringList &texts,
                              const QString &objectName, const QString &guideKey)
{
    // The list must hold three texts in this order: title, description and the explanation for the
    // guided tour. Indexing is unchecked in release builds, so a shorter list would read out of
    // range.
    ToggleSwitch *toggle = addSwitchRow(column, texts[0], texts[1], objectName, parent);
    bindSwitch(toggle, form, member);
    markGuideAnchor(toggle, guideKey, texts[2]);
    return toggle;
}

// The member pointer picks the form field, which lets one helper serve each plain text entry; only
// the box is returned, as the caller has no further use for the edit.
QWidget *textField(SettingsForm &form, QWidget *parent, const QString &label, const QString &objectName,
                   QString SettingsFormValues::*member)
{
    const LabelledField made = makeLabelledField(label, objectName, parent);
    bindText(made.edit, form, member);
    return made.box;
}

QWidget *vatConditionBox(SettingsForm &form, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(settingsMutedText(QStringLiteral("Condición IVA"), box));
    auto *combo = new QComboBox(box);
    combo->setObjectName(QStringLiteral("vatConditionCombo"));
    combo->setAccessibleName(QStringLiteral("Condición IVA"));
    // Each entry has a shown text and a stored value, which can differ: "Resp. Inscripto" is saved
    // as "Responsable Inscripto". The lookup below goes by the stored value, so changing one of
    // those orphans settings already saved with it.
    combo->addItem(QStringLiteral("Monotributo"), QStringLiteral("Monotributo"));
    combo->addItem(QStringLiteral("Resp. Inscripto"), QStringLiteral("Responsable Inscripto"));
    combo->addItem(QStringLiteral("IVA Exento"), QStringLiteral("Exento"));
    layout->addWidget(combo);
    const auto show = [combo, &form] {
        // A stored value that matches no entry gives -1, and the first entry is displayed instead.
        // Only the display changes: the form keeps its value until the user picks an entry.
        const int index = combo->findData(form.values().vatCondition);
        // Keeps a redraw caused by the form from emitting the combo's own change signals.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index < 0 ? 0 : index);
    };
    show();
    QObject::connect(&form, &SettingsForm::changed, combo, show);
    // activated is emitted for a choice by the user and not for setCurrentIndex(), so show()
    // cannot write back into the form and start a loop.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, &form](int index) {
        const QString condition = combo->itemData(index).toString();
        form.update([condition](SettingsFormValues &v) { v.vatCondition = condition; });
    });
    return box;
}

// The part of the path after its last backslash or slash.
QString shownFileName(const std::optional<QString> &path, const QString &none)
{
    // An absent path gives the placeholder, whereas a path that is present but empty gives an
    // empty name.
    if (!path)
        return none;
    // Both separators are searched, whatever the platform: in "C:\certs\a.crt" the last one is at
    // 8 and the name starts at 9, "a.crt". With no separator both searches return -1, and mid(0)
    // yields the whole text.
    const qsizetype cut = std::max(path->lastIndexOf(QLatin1Char('/')), path->lastIndexOf(QLatin1Char('\\')));
    return path->mid(cut + 1);
}

// A file row: its title, the chosen file's name (two lines at most) and "Examinar".
QWidget *fileRow(SettingsForm &form, QWidget *parent, const QString &title, const QString &none,
                 const QString &objectName, std::optional<QString> SettingsFormValues::*member,
                 std::function<void()> browse)
{
    // The row's object name is the stem for its parts, as in "certificateRowName" and
    // "certificateRowBrowse".
    auto *row = new QWidget(parent);
    row->setObjectName(objectName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *heading = new QLabel(title, row);
    QFont semibold = heading->font();
    semibold.setWeight(QFont::DemiBold);
    heading->setFont(semibold);
    texts->addWidget(heading);
    // One line, cut with an ellipsis to the room the row leaves.
    auto *name = new ElidedLabel(QString(), row);
    name->setObjectName(objectName + QStringLiteral("Name"));
    name->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(name);
    layout->addLayout(texts, 1);
    auto *examine = new QPushButton(QStringLiteral("Examinar"), row);
    examine->setObjectName(objectName + QStringLiteral("Browse"));
    examine->setProperty("variant", QStringLiteral("outlined"));
    QObject::connect(examine, &QPushButton::clicked, row, std::move(browse));
    layout->addWidget(examine, 0, Qt::AlignVCenter);
    // Run once for the initial state and again on each change of the form, so the row never needs
    // to hear from the browse callback directly. The label shows the file name alone; the tooltip
    // holds the full path, or nothing when no file is chosen.
    const auto show = [name, &form, member, none] {
        name->setFullText(shownFileName(form.values().*member, none));
        name->setToolTip(form.values().*member ? *(form.values().*member) : QString());
    };
    show();
    // The label is the context object, so the connection ends with it and show() is not called on
    // a deleted widget.
    QObject::connect(&form, &SettingsForm::changed, name, show);
    return row;
}

// Holds the wizard's button and the two file rows. The layout direction follows wide at build time
// and does not adapt afterwards.
QWidget *certificateCard(SettingsForm &form, QPointer<SettingsScreen> screen, bool wide,
                         QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("certificateCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The title above the wizard's button when narrow.
    auto *header = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    auto *title = new QLabel(QStringLiteral("Certificados Digitales (X.509)"), card);
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto *wizard = new QPushButton(themedIcon(IconKind::Receipt, IconTone::Primary), QStringLiteral("Asistente 1 Clic"),
                                   card);
    wizard->setObjectName(QStringLiteral("arcaWizardButton"));
    wizard->setProperty("variant", QStringLiteral("tonal"));
    markGuideAnchor(
        wizard, GuideKeys::arcaWizard,
        QStringLiteral(
            "El asistente te guía paso a paso para generar y vincular tus certificados de "
            "facturación."));
    // Stacked vertically, a button without an alignment would stretch over the full width;
    // AlignLeft keeps it at its natural size.
    header->addWidget(wizard, 0, wide ? Qt::Alignment() : Qt::AlignLeft);
    column->addLayout(header);
    column->addWidget(fileRow(form, card, QStringLiteral("Certificado (.crt)"), QStringLiteral("No seleccionado"),
                              QStringLiteral("certificateRow"), &SettingsFormValues::certificatePath, [screen] {
                                  if (screen)
                                      screen->pickCertificateFile();
                              }));
    column->addWidget(fileRow(form, card, QStringLiteral("Clave Privada (.key)"), QStringLiteral("No seleccionada"),
                              QStringLiteral("privateKeyRow"), &SettingsFormValues::privateKeyPath, [screen] {
                                  if (screen)
                                      screen->pickPrivateKeyFile();
                              }));

    // The wizard gets the form's values as they are at the click, so edits not yet saved are
    // included; tax id and name are trimmed on the way.
    QObject::connect(wizard, &QPushButton::clicked, card, [screen, &form] {
        if (!screen)
            return;
        const SettingsFormValues &v = form.values();
        // The dialog can live on the stack because exec() returns only after it has closed. Its
        // nested event loop can outlast the test above, so the completion callback tests the
        // screen again before linking the paths.
        ArcaCertificateWizard dialog(screen, v.taxId.trimmed(), v.businessName.trimmed(),
                                     int(settingsPointOfSale(v.pointOfSale)), v.isProduction,
                                     [screen](const QString &keyPath, const std::optional<QString> &certificatePath) {
                                         if (screen)
                                             screen->linkArcaCertificates(keyPath, certificatePath);
                                     });
        dialog.exec();
    });
    return card;
}

} // namespace

// Adds the sections from top to bottom and returns the scrollable page. Controls are parented to
// its content widget, so they go away with the page along with their connections. A change between
// wide and narrow needs a new build, as wide is read only here.
QWidget *buildFiscalSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_fiscal"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;

    addGuidedSwitch(
        column, content, form, &SettingsFormValues::enableArcaBilling,
        {QStringLiteral("Facturación Electrónica ARCA (ex-AFIP)"),
         QStringLiteral("Facturas A, B, C y M con CAE y QR."),
         QStringLiteral(
             "Activá la facturación electrónica ARCA (ex-AFIP) para emitir facturas A, B, C y "
             "M con CAE y QR.")},
        QStringLiteral("arcaBillingSwitch"), GuideKeys::arcaSwitch);
    column->addSpacing(16);

    column->addLayout(settingsPair(wide,
                                   textField(form, content, QStringLiteral("CUIT (11 dígitos)"),
                                             QStringLiteral("taxIdField"), &SettingsFormValues::taxId),
                                   vatConditionBox(form, content)));
    column->addSpacing(12);
    const LabelledField pointOfSale =
        makeLabelledField(QStringLiteral("Pto. Venta (Ej: 1)"), QStringLiteral("pointOfSaleField"), content);
    // Digits only; an empty field is stored as point of sale 1.
    pointOfSale.edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), pointOfSale.edit));
    // The validator restrains typing: "00001" is accepted and a sixth digit refused. Text set from
    // code is not held back by it, so a stored value can still appear here as it was saved.
    bindText(pointOfSale.edit, form, &SettingsFormValues::pointOfSale);
    column->addLayout(settingsPair(wide,
                                   textField(form, content, QStringLiteral("Ingresos Brutos (IIBB)"),
                                             QStringLiteral("grossIncomeField"),
                                             &SettingsFormValues::grossIncomeNumber),
                                   pointOfSale.box));
    column->addSpacing(20);
    column->addWidget(certificateCard(form, screen, wide, content));
    column->addSpacing(16);

    ToggleSwitch *production = addGuidedSwitch(
        column, content, form, &SettingsFormValues::isProduction,
        {QStringLiteral("Entorno de Producción"),
         QStringLiteral("Desactivado = Homologación/Testing | Activado = Facturas Reales AFIP"),
         QStringLiteral(
             "Con Homologación probás sin emitir facturas reales. Activá Producción recién "
             "cuando estés listo para facturar en serio.")},
        QStringLiteral("productionSwitch"), GuideKeys::arcaProduction);
    // Red while on: receipts are then real invoices.
    production->setActiveColor(QColor(0xD3, 0x2F, 0x2F));
    column->addSpacing(20);

    auto *check = new QPushButton(themedIcon(IconKind::Receipt, IconTone::OnPrimary),
                                  QStringLiteral("Verificar facturación"), content);
    check->setObjectName(QStringLiteral("verifyBillingButton"));
    check->setProperty("variant", QStringLiteral("filled"));
    // Sets the initial state; the connection below reacts only to later changes of the form. Both
    // read the billing switch's value, so checks cannot be started from here while billing is off.
    check->setEnabled(form.values().enableArcaBilling);
    QObject::connect(&form, &SettingsForm::changed, check,
                     [check, &form] { check->setEnabled(form.values().enableArcaBilling); });
    QObject::connect(check, &QPushButton::clicked, content, [screen] {
        if (!screen)
            return;
        // The check works on the profile handed to the callback, not on the form, so it tests what
        // was stored. The dialog makes its own copy of that profile, and the reference need not
        // last beyond the call.
        screen->saveAndCheckBilling([screen](const BusinessProfile &stored) {
            auto *dialog = new ArcaCheckDialog(screen, stored);
            // The dialog is on the heap because open() returns at once. Closing it during a
            // running check deletes it; the coroutine notices through its QPointer and stops
            // there.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
    });
    column->addWidget(check);

    // The guided tour of the tab, once per opening of the screen.
    SettingsAssist *assist = SettingsAssist::instance();
    // Without an assist instance or a screen the flag stays unset, so a later build can still
    // offer the tour.
    if (screen && assist && !form.values().fiscalGuideRegistered) {
        // Set before scheduling, so that building the tab again from the same form does not
        // schedule the tour twice.
        form.update([](SettingsFormValues &v) { v.fiscalGuideRegistered = true; });
        assist->scheduleScreenGuide(screen, QStringLiteral("arca"), GuideTours::arca);
    }
    return page.page;
}

void registerFiscalSettingsTab()
{
    SettingsTabRegistry::instance().setBuilder(SettingsTabKey::fiscal, buildFiscalSettingsTab);
}
