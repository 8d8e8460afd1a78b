/*
 * Collapsible card that asks m_source for fresh inputs at two moments: when the header is opened,
 * to rebuild the rows, and when a copy is requested, to build the text. Nothing is cached between
 * the two, so a copy can be newer than the rows on screen.
 */
#include "MiniDiagnosticCard.h"

#include "ui/Clipboard.h"
#include "ui/SnackBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MiniDiagnosticCard::MiniDiagnosticCard(DiagnosticSource source, QWidget *parent)
    : QFrame(parent), m_source(std::move(source)), m_body(new QWidget(this)), m_rows(new QGridLayout)
{
    setObjectName(QStringLiteral("miniDiagnosticCard"));
    setFrameShape(QFrame::StyledPanel);
    auto *header = new QPushButton(QStringLiteral("Mini-diagnóstico del sistema"), this);
    header->setObjectName(QStringLiteral("miniDiagnosticHeader"));
    header->setCheckable(true);
    header->setFlat(true);
    header->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold;"));
    auto *subtitle = new QLabel(QStringLiteral("Estado resumido para reportar a soporte técnico."), this);
    m_rows->setColumnMinimumWidth(0, 150);
    auto *copy = new QPushButton(QStringLiteral("Copiar diagnóstico"), m_body);
    copy->setObjectName(QStringLiteral("copyDiagnostic"));
    connect(copy, &QPushButton::clicked, this, &MiniDiagnosticCard::copyMiniDiagnostic);
    auto *bodyLayout = new QVBoxLayout(m_body);
    // m_rows was created without a parent; this call gives it its owner, and with it the place
    // where its labels are laid out.
    bodyLayout->addLayout(m_rows);
    bodyLayout->addWidget(copy, 0, Qt::AlignLeft);
    m_body->hide();
    connect(header, &QPushButton::toggled, this, [this](bool open) {
        // The rows are rebuilt before the body shows, so an opening does not display the values of
        // the previous one.
        if (open)
            fillRows();
        m_body->setVisible(open);
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(subtitle);
    layout->addWidget(m_body);
}

void MiniDiagnosticCard::fillRows()
{
    // takeAt(0) hands over the layout item, and deleting an item does not delete its widget, so
    // both are deleted. Without this, each opening would put new labels over the old ones in the
    // same cells.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DiagnosticInputs inputs = m_source();
    int row = 0;
    for (const auto &[label, value] : miniDiagnosticRows(inputs.sync, inputs.settings)) {
        auto *name = new QLabel(label, m_body);
        name->setStyleSheet(QStringLiteral("font-weight: 600;"));
        m_rows->addWidget(name, row, 0);
        // The row advances only with the second label, so a name and its value share a row: the
        // first pair fills cells (0, 0) and (0, 1).
        m_rows->addWidget(new QLabel(value, m_body), row++, 1);
    }
}

void MiniDiagnosticCard::copyMiniDiagnostic()
{
    const DiagnosticInputs inputs = m_source();
    Clipboard::instance().setText(miniDiagnosticText(inputs.sync, inputs.settings));
    showSnackBar(this, QStringLiteral("Diagnóstico copiado al portapapeles."), SnackKind::Success,
                 std::chrono::seconds(4));
}
