/*
 * Collects the data of a new driver on a scrolling page and stores it. The constructor builds the
 * fields, taking the kinds and fee schemes from shared lists, and save() checks the input,
 * assembles a LogisticsProvider and writes it. On success saved() is emitted before the page
 * closes and a snack bar appears on the parent; on any handled failure the page stays open with
 * its entries.
 */
#include "DriverFormDialog.h"

#include "LogisticsField.h"
#include "logistics/DriverKinds.h"
#include "logistics/LogisticsState.h"
#include "logistics/screens/PushedPage.h"

#include "data/Clock.h"
#include "data/storage/DatabaseError.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Appends caption and box to the form at once, so the order of the calls is the order on the page.
// The box is returned empty for the caller to fill.
QComboBox *choice(const QString &label, const QString &name, QWidget *parent, QVBoxLayout *form)
{
    auto *caption = new QLabel(label, parent);
    caption->setProperty("textRole", QStringLiteral("muted"));
    form->addWidget(caption);
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMinimumHeight(40);
    form->addWidget(box);
    return box;
}

} // namespace

DriverFormDialog::DriverFormDialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("driverFormDialog"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QStringLiteral("Nuevo Chofer/Logística"));
    auto *bar = new TopBar(QStringLiteral("Nuevo Chofer/Logística"), this);
    connect(bar->addLeadingButton(IconKind::Close, QStringLiteral("Cerrar")), &QToolButton::clicked,
            this, &QWidget::close);

    auto *scroll = new QScrollArea(this);
    // Lets the form follow the width of the scroll area; otherwise content would keep its own size
    // when the window is resized.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *form = new QVBoxLayout(content);
    form->setContentsMargins(24, 20, 24, 24);
    form->setSpacing(12);
    m_name = new LogisticsField(QStringLiteral("Nombre"), QStringLiteral("driverName"), content);
    form->addWidget(m_name);
    m_kind = choice(QStringLiteral("Tipo"), QStringLiteral("driverKind"), content, form);
    m_kind->addItems(driverKinds());
    m_phone = new LogisticsField(QStringLiteral("Teléfono"), QStringLiteral("driverPhone"),
                                 content);
    form->addWidget(m_phone);
    m_vehicle = new LogisticsField(QStringLiteral("Detalles del Vehículo (Opcional)"),
                                   QStringLiteral("driverVehicle"), content);
    form->addWidget(m_vehicle);
    auto *section = new QLabel(QStringLiteral("Configuración de Tarifas"), content);
    section->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    form->addWidget(section);
    m_scheme = choice(QStringLiteral("Tipo de Cobro"), QStringLiteral("driverScheme"), content,
                      form);
    // The label is what the user sees, and the code travels as item data, which save() reads back
    // through currentData().
    for (const FeeScheme &scheme : feeSchemes())
        m_scheme->addItem(scheme.label, scheme.code);
    m_rate = new LogisticsField(QStringLiteral("Tarifa (Monto)"), QStringLiteral("driverRate"),
                                content, QStringLiteral("$ "));
    // With this prefill an untouched rate does not fail the empty check in save().
    m_rate->setText(QStringLiteral("0.0"));
    // Only a hint for on-screen keyboards: other text can still be typed or pasted, so save() has
    // to parse the value.
    m_rate->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    form->addWidget(m_rate);
    auto *saveButton = new QPushButton(QStringLiteral("GUARDAR"), content);
    saveButton->setObjectName(QStringLiteral("saveDriver"));
    saveButton->setProperty("variant", QStringLiteral("filled"));
    saveButton->setMinimumHeight(50);
    saveButton->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px;"));
    connect(saveButton, &QPushButton::clicked, this, &DriverFormDialog::save);
    form->addWidget(saveButton);
    form->addStretch();
    // QScrollArea expects the widget's layout to be in place before setWidget(), which also hands
    // it ownership of content.
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(scroll, 1);
}

// Validates, builds the record, writes it, then closes. Name and rate are both checked before the
// first return, so one press of the button marks both fields when both are wrong.
void DriverFormDialog::save()
{
    const QString name = m_name->text().trimmed();
    // The message is set in either case: an empty one clears the "Requerido" left by an earlier
    // attempt.
    m_name->setMessage(name.isEmpty() ? QStringLiteral("Requerido") : QString());
    // Stays without a value when the field is blank or readTypedAmount() yields none, and either
    // case stops the save below. The dereference further down relies on that check.
    std::optional<double> rate;
    if (m_rate->text().trimmed().isEmpty())
        m_rate->setMessage(QStringLiteral("Requerido"));
    else
        rate = readTypedAmount(m_rate, false);
    if (name.isEmpty() || !rate)
        return;

    // Starts from the initial record, so fields the form does not offer keep the values given
    // there.
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = name;
    driver.type = m_kind->currentText();
    driver.phone = m_phone->text().trimmed();
    driver.vehicleDetails = m_vehicle->text().trimmed();
    // Stores the scheme's code, not the label shown in the box, so labels can be reworded without
    // touching saved drivers.
    driver.paymentType = m_scheme->currentData().toString();
    driver.paymentRate = *rate;
    driver.createdAt = Clock::instance().now();
    try {
        // A refused save comes back as an Outcome and a database failure as an exception. Both are
        // reported on this page and return before saved() is emitted.
        const Outcome outcome = LogisticsState::instance().drivers().saveDriver(driver);
        if (!outcome.succeeded) {
            showSnackBar(this, outcome.message, SnackKind::Error);
            return;
        }
    } catch (const DatabaseError &e) {
        showSnackBar(this, QStringLiteral("No se pudo guardar: ") + e.message(), SnackKind::Error);
        return;
    }
    // Fetched before close(), because the page may be gone afterwards; the last snack bar then
    // uses only this pointer. It is shown on the parent since this page is no longer visible, and
    // skipped when there is no parent.
    QWidget *over = parentWidget();
    Q_EMIT saved();
    close();
    if (over)
        showSnackBar(over, QStringLiteral("Guardado correctamente"), SnackKind::Success);
}

// Like the detail page, the form is parented to the window around over, or created without a
// parent when over is null. The returned pointer lets the caller connect to saved().
DriverFormDialog *openDriverForm(QWidget *over, std::function<void()> closed)
{
    auto *form = new DriverFormDialog(over ? over->window() : nullptr);
    pushPage(form, over, std::move(closed));
    return form;
}
