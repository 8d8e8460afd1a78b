/*
 * Edits a supplier or creates one, depending on whether the constructor receives a supplier. The
 * constructor builds the scrollable form, and addField() records an error label for each mandatory
 * input in m_required. saveSupplierForm() uses that map to validate, copies the inputs into a
 * supplier and hands it to the repository. The form closes after a successful save; any failure
 * keeps it open with the typed texts intact.
 */
#include "SupplierFormScreen.h"

#include "partners/screens/AddressField.h"
#include "partners/suppliers/SupplierState.h"

#include "data/storage/DatabaseError.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shared by the error labels of all mandatory fields.
const QString kRequired = QStringLiteral("Campo obligatorio");

} // namespace

SupplierFormScreen::SupplierFormScreen(const std::optional<Supplier> &supplier, QWidget *parent)
    : QDialog(parent),
      m_supplier(supplier),
      m_addressSearch(AddressSearchService::fromInstallation())
{
    setObjectName(QStringLiteral("supplierForm"));
    const QString title = supplier ? QStringLiteral("Editar Proveedor")
                                   : QStringLiteral("Nuevo Proveedor");
    setWindowTitle(title);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new TopBar(title, this));
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(10);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    setLayout(outer);

    // For a new supplier this blank one just supplies the initial texts; the record to be saved
    // starts from initSupplier() instead.
    const Supplier given = supplier.value_or(Supplier{});
    // Creates a field and places it in the column, followed by its error label if it is mandatory.
    // The order of the calls below is therefore the order on screen.
    const auto add = [&](const QString &label, const QString &name, IconKind icon,
                         const std::optional<QString> &text, bool required) {
        QLineEdit *edit = addField(label, name, icon, text, required);
        // The line edit's parent is the complete styled field, label and icon included, and that
        // is what goes into the layout.
        column->addWidget(edit->parentWidget());
        if (required)
            column->addWidget(m_required.value(edit));
        return edit;
    };
    m_name = add(QStringLiteral("Razón Social / Nombre"), QStringLiteral("supplierName"),
                 IconKind::Storefront, given.name, true);
    m_document = add(QStringLiteral("CUIT / RUT / DNI"), QStringLiteral("supplierDocument"),
                     IconKind::Badge, given.documentNumber, true);
    m_contact = add(QStringLiteral("Persona de Contacto"), QStringLiteral("supplierContact"),
                    IconKind::Person, given.contactPerson, false);
    m_phone = add(QStringLiteral("Teléfono"), QStringLiteral("supplierPhone"), IconKind::ChatBubble,
                  given.phone, false);
    m_email = add(QStringLiteral("Correo Electrónico"), QStringLiteral("supplierEmail"),
                  IconKind::Globe, given.email, false);

    // The address has its own widget, so it is not in m_required and is read through address()
    // when saving.
    m_address = new AddressField(m_addressSearch, given.address.value_or(QString()), content);
    column->addWidget(m_address);
    m_zone = add(QStringLiteral("Zona de Reparto/Visita (Opcional)"),
                 QStringLiteral("supplierZone"), IconKind::Truck, given.zone, false);

    QFrame *aiBox = tintedBox(QStringLiteral("supplierAiBox"), appliedTheme().primary, content);
    auto *aiLayout = new QVBoxLayout(aiBox);
    auto *aiTitle = new QHBoxLayout;
    aiTitle->addWidget(new IconView(IconKind::Sparkles, 22, IconTone::Primary, aiBox));
    aiTitle->addWidget(cashLabel(QStringLiteral("Instrucciones para Inteligencia Artificial"),
                                 QString(), aiBox, QStringLiteral("font-weight: bold;")),
                       1);
    aiLayout->addLayout(aiTitle);
    aiLayout->addWidget(cashLabel(
        QStringLiteral(
            "Si el escáner OCR se equivoca con este proveedor, escribí aquí reglas especiales. "
            "Ej: \"El código del artículo está en la columna ART\", \"Ignorar las filas de "
            "Percepciones\"."),
        QString(), aiBox));
    m_aiContext = new QPlainTextEdit(aiBox);
    m_aiContext->setObjectName(QStringLiteral("supplierAiContext"));
    m_aiContext->setPlaceholderText(QStringLiteral("Contexto de Lectura IA (Opcional)"));
    m_aiContext->setPlainText(given.aiParsingContext.value_or(QString()));
    // Room for three lines of text plus 16 pixels: a line spacing of 17 gives 17 * 3 + 16 = 67.
    m_aiContext->setFixedHeight(m_aiContext->fontMetrics().lineSpacing() * 3 + 16);
    aiLayout->addWidget(m_aiContext);
    column->addWidget(aiBox);

    auto *save = new QPushButton(themedIcon(IconKind::Save, IconTone::OnPrimary),
                                 QStringLiteral("GUARDAR PROVEEDOR"), content);
    save->setObjectName(QStringLiteral("supplierSave"));
    save->setProperty("variant", QStringLiteral("filled"));
    save->setMinimumHeight(44);
    // The returned bool is ignored here; the method reports its own outcome on screen.
    connect(save, &QPushButton::clicked, this, &SupplierFormScreen::saveSupplierForm);
    column->addWidget(save);
    column->addStretch(1);
    // Sets a starting size derived from the parent; unlike a fixed size, it can still be changed.
    resize(int(dialogWidth(parent, 560)), int(dialogHeight(parent, 0.85)));
}

// Builds the input and, for a mandatory one, a hidden error label keyed by its line edit. Neither
// is put in a layout here; that is left to the caller, which finds the label in m_required.
QLineEdit *SupplierFormScreen::addField(const QString &label, const QString &name, IconKind icon,
                                        const std::optional<QString> &value, bool required)
{
    auto *field = new StyledTextField({.label = label, .icon = icon}, this);
    QLineEdit *edit = field->lineEdit();
    edit->setObjectName(name);
    edit->setText(value.value_or(QString()));
    if (required) {
        QLabel *error = cashLabel(kRequired, name + QStringLiteral("Error"), this);
        error->setProperty("textRole", QStringLiteral("error"));
        error->hide();
        // Being in this map is what makes a field mandatory when saving.
        m_required.insert(edit, error);
    }
    return edit;
}

// Returns true once the supplier is stored and the form accepted. It returns false for an empty
// mandatory field or a failed save, and the user can then correct the form and try again.
bool SupplierFormScreen::saveSupplierForm()
{
    bool valid = true;
    // Goes through all fields without stopping at the first empty one, so every gap is marked in
    // one pass and messages of fields filled since the last attempt disappear.
    for (auto it = m_required.cbegin(); it != m_required.cend(); ++it) {
        // Text made of spaces alone counts as empty, in line with the trimming done before saving.
        const bool empty = it.key()->text().trimmed().isEmpty();
        it.value()->setVisible(empty);
        valid = valid && !empty;
    }
    if (!valid)
        return false;
    // An edit starts from the supplier it was opened with, so values that have no input on this
    // form survive the save.
    Supplier supplier = m_supplier.value_or(initSupplier());
    supplier.name = m_name->text().trimmed();
    supplier.documentNumber = m_document->text().trimmed();
    supplier.contactPerson = m_contact->text().trimmed();
    supplier.phone = m_phone->text().trimmed();
    supplier.email = m_email->text().trimmed();
    supplier.address = m_address->address().trimmed();
    supplier.zone = m_zone->text().trimmed();
    const QString context = m_aiContext->toPlainText().trimmed();
    // A blank context is stored as absent, not as an empty text.
    supplier.aiParsingContext = context.isEmpty() ? std::nullopt : std::optional<QString>(context);
    try {
        SupplierState::instance().repository().saveSupplier(supplier);
    } catch (const UniqueViolation &e) {
        showSnackBar(this,
                     e.index() == QLatin1String("Supplier.documentNumber")
                         ? QStringLiteral("Error: CUIT/DNI ya existente o inválido.")
                         : failureText(QStringLiteral("guardar el proveedor"), e),
                     SnackKind::Error);
        return false;
    } catch (const std::exception &e) {
        showSnackBar(this, failureText(QStringLiteral("guardar el proveedor"), e),
                     SnackKind::Error);
        return false;
    }
    // The message goes to the parent because this form is about to close. Without a parent the
    // save succeeds with no message.
    if (parentWidget())
        showSnackBar(parentWidget(), QStringLiteral("¡Proveedor guardado con éxito!"),
                     SnackKind::Success);
    accept();
    return true;
}
