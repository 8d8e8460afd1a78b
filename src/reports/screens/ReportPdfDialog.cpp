/*
 * Asks which kind of report to print. The combo box is filled from kinds, the button box turns its
 * two buttons into accept or reject, and selectedKind gives the choice, which counts once the
 * dialog was accepted.
 */
#include "ReportPdfDialog.h"

#include "ui/Icons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReportPdfDialog::ReportPdfDialog(QWidget *parent) : QDialog(parent), m_kinds(new QComboBox(this))
{
    setObjectName(QStringLiteral("reportPdfDialog"));
    setWindowTitle(QStringLiteral("Imprimir Informe"));
    auto *title = new QHBoxLayout;
    title->addWidget(new IconView(IconKind::Description, 22, IconTone::Error, this));
    auto *heading = new QLabel(QStringLiteral("Imprimir Informe"), this);
    heading->setProperty("textRole", QStringLiteral("title"));
    title->addWidget(heading, 1);
    m_kinds->setObjectName(QStringLiteral("reportPdfKind"));
    // An empty combo box selects the first item added to it, so a choice exists from the start.
    m_kinds->addItems(kinds());
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("reportPdfCancel"));
    // The role, not the order of the calls, decides where a button stands and which signal it
    // leads to: AcceptRole to accepted, RejectRole to rejected.
    QPushButton *generate = buttons->addButton(QStringLiteral("Generar PDF"),
                                               QDialogButtonBox::AcceptRole);
    generate->setObjectName(QStringLiteral("reportPdfGenerate"));
    generate->setIcon(themedIcon(IconKind::Upload, IconTone::OnPrimary));
    generate->setProperty("variant", QStringLiteral("filled"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(
        new QLabel(QStringLiteral("Seleccioná el tipo de informe que necesitás:"), this));
    layout->addWidget(m_kinds);
    layout->addWidget(buttons);
}

// These texts are both what the user reads and what selectedKind gives back, so rewording one also
// changes the value callers get.
QStringList ReportPdfDialog::kinds()
{
    return {QStringLiteral("Rentabilidad y Márgenes"), QStringLiteral("General"),
            QStringLiteral("Ranking de Productos"), QStringLiteral("Ranking de Clientes"),
            QStringLiteral("Ranking de Proveedores")};
}

QString ReportPdfDialog::selectedKind() const
{
    return m_kinds->currentText();
}
