/*
 * Asks how many labels to print and with which code, then builds the sheet and prints it without
 * waiting for the printer. The dialog only collects the answers: it closes itself and passes them
 * to a free function, so labels can also be printed without opening it. Failures are told over the
 * screen behind it, since the dialog is closed by then.
 */
#include "ProductLabelsDialog.h"

#include "printing/PrintSink.h"
#include "printing/PrintingError.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Takes the file by value so that the coroutine owns the sheet while printing is suspended; the
// caller returns long before that ends.
QCoro::Task<> printSheet(PdfFile file)
{
    co_await PrintSink::instance().print(std::move(file));
}

} // namespace

ProductLabelsDialog::ProductLabelsDialog(QWidget *parent, Product product)
    : QDialog(parent),
      m_product(std::move(product)),
      m_quantity(new QLineEdit(QStringLiteral("10"), this)),
      m_code(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Imprimir Etiquetas"));
    auto *heading = new QLabel(QStringLiteral("Generar etiquetas para:\n") + m_product.name, this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    m_quantity->setObjectName(QStringLiteral("labelQuantity"));
    m_code->setObjectName(QStringLiteral("labelCode"));
    // Each entry carries its LabelCode as item data, which generate() casts back, so the order and
    // wording of the entries can change freely.
    m_code->addItem(QStringLiteral("Código Clásico"), int(LabelCode::Classic));
    m_code->addItem(QStringLiteral("Código QR Moderno"), int(LabelCode::Qr));
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Cantidad"), m_quantity);
    fields->addRow(QStringLiteral("Tipo de Código"), m_code);

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    auto *generate = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print")),
                                     QStringLiteral("Generar PDF"), this);
    generate->setObjectName(QStringLiteral("generateLabels"));
    generate->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(generate, &QPushButton::clicked, this, &ProductLabelsDialog::generate);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(generate);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(int(dialogWidth(parent, 360)));
}

void ProductLabelsDialog::generate()
{
    // The controls and the parent are read before accept(), which closes the dialog.
    // WA_DeleteOnClose deletes it only from a later event, so m_product can still be passed on
    // afterwards.
    const auto code = LabelCode(m_code->currentData().toInt());
    const QString quantity = m_quantity->text();
    QWidget *screen = parentWidget();
    accept();
    printProductLabels(screen, m_product, code, quantity);
}

ProductLabelsDialog *showProductLabelsDialog(QWidget *parent, const Product &product)
{
    auto *dialog = new ProductLabelsDialog(parent, product);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void printProductLabels(QWidget *screen, const Product &product, LabelCode code,
                        const QString &quantity)
{
    try {
        // The sheet is built here, before the coroutine starts, so a PrintingError raised while
        // building reaches the catch below and printSheet is never entered.
        printSheet(productLabelsPdf(product, code, labelCopies(quantity)));
    } catch (const PrintingError &e) {
        if (screen)
            showSnackBar(screen, e.message(), SnackKind::Error);
    }
}
