/*
 * Lets the user edit one supplier's free-text reading rules and stores them. The constructor fills
 * the field from the dialog's own copy of the supplier and wires the buttons. Saving hands a
 * changed copy to the saveSupplier service and replaces the held supplier only when that succeeds,
 * so after acceptance supplier() gives the stored version.
 */
#include "SupplierAiRulesDialog.h"

#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SupplierAiRulesDialog::SupplierAiRulesDialog(Supplier supplier, InvoiceReaderServices services, QWidget *parent)
    : QDialog(parent)
    , m_supplier(std::move(supplier))
    , m_services(std::move(services))
    , m_rules(new QPlainTextEdit(this))
    , m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("supplierAiRulesDialog"));
    setWindowTitle(QStringLiteral("🧠 Reglas de IA para el Proveedor"));
    setFixedWidth(int(dialogWidth(parent, 500)));
    auto *intro =
        new QLabel(QStringLiteral("Escribí instrucciones específicas si Gemini se equivoca al leer "
                                  "comprobantes de este proveedor."),
                   this);
    intro->setWordWrap(true);
    m_rules->setObjectName(QStringLiteral("supplierAiRulesField"));
    m_rules->setPlaceholderText(QStringLiteral("Ej: \"La columna Art es el código. Ignorar las filas de Percepciones.\""));
    m_rules->setPlainText(m_supplier.aiParsingContext.value_or(QString()));
    // Room for four text lines: with a line spacing of 18 the height is 4 * 18 + 16 = 88. Longer
    // rules scroll.
    m_rules->setFixedHeight(QFontMetrics(m_rules->font()).lineSpacing() * 4 + 16);
    m_error->setObjectName(QStringLiteral("supplierAiRulesError"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("supplierAiRulesCancel"));
    auto *save = new QPushButton(QStringLiteral("Guardar"), this);
    save->setObjectName(QStringLiteral("supplierAiRulesSave"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &SupplierAiRulesDialog::save);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_rules);
    layout->addWidget(m_error);
    layout->addLayout(buttons);
}

void SupplierAiRulesDialog::save()
{
    // The change is made on a copy, so a failed save leaves m_supplier as it was, and the dialog
    // stays open with the typed text for another try.
    Supplier changed = m_supplier;
    const QString rules = m_rules->toPlainText().trimmed();
    changed.aiParsingContext = rules.isEmpty() ? std::nullopt : std::optional<QString>(rules);
    const Outcome saved = m_services.saveSupplier(changed);
    if (!saved.succeeded) {
        m_error->setText(saved.message);
        m_error->setStyleSheet(QStringLiteral("QLabel { color: #D32F2F; }"));
        m_error->show();
        return;
    }
    // Set before accept(), which emits its signals at once: a slot reading supplier() must already
    // find the stored version.
    m_supplier = changed;
    accept();
}
