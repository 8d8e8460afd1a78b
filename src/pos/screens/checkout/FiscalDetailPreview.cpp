/*
 * Shows how a sale's total splits into net and VAT for the chosen receipt kind. The constructor
 * builds the whole content from its two arguments: the kind picks the tint, then either a single
 * note or a heading followed by amount rows. The split is an estimate for display, taken back out
 * of a total that already includes the tax.
 */
#include "FiscalDetailPreview.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The tints of the boxes: blue for "Factura A", green for the other invoices, grey for X.
QColor tintOf(const QString &kind, bool dark)
{
    // The exact match has to come first, since "Factura A" also contains "Factura" and would
    // otherwise get the green tint.
    if (kind == QLatin1String("Factura A"))
        return dark ? QColor(0x1e, 0x3a, 0x5f) : QColor(0xe3, 0xf0, 0xfd);
    if (kind.contains(QLatin1String("Factura")))
        return dark ? QColor(0x1f, 0x4a, 0x2e) : QColor(0xe6, 0xf4, 0xea);
    return dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(0xee, 0xee, 0xee);
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

FiscalDetailPreview::FiscalDetailPreview(double total, const QString &receiptKind, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("fiscalDetailPreview"));
    const Theme &theme = appliedTheme();
    setStyleSheet(QStringLiteral("#fiscalDetailPreview { background: %1; border-radius: 8px; }"
                                 "#fiscalDetailPreview QLabel { background: transparent; color: %2; }")
                      .arg(cssColor(tintOf(receiptKind, theme.dark)), cssColor(theme.onSurface)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    // Kinds without "Factura" in their name get the note alone and leave before any amount is
    // worked out.
    if (!receiptKind.contains(QLatin1String("Factura"))) {
        auto *heading = new QHBoxLayout;
        heading->setSpacing(6);
        heading->addWidget(new IconView(IconKind::Info, 18, IconTone::Muted, this));
        QLabel *note = plainLabel(QStringLiteral("Comprobante X: uso interno. IVA no discriminado."), this);
        note->setObjectName(QStringLiteral("fiscalPreviewTitle"));
        heading->addWidget(note, 1);
        layout->addLayout(heading);
        return;
    }
    // The total includes 21% VAT, so dividing by 1.21 recovers the net: 121 gives 100 net and 21
    // VAT. Taking the VAT as the difference keeps the two parts adding up to the total.
    const double net = total / 1.21;
    const double vat = total - net;
    const bool separated = receiptKind == QLatin1String("Factura A");
    auto *heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new IconView(IconKind::Receipt, 18, IconTone::Primary, this));
    QLabel *title = plainLabel(separated ? QStringLiteral("Detalle Fiscal — Factura A (IVA Discriminado)")
                                         : QStringLiteral("Detalle — %1 (IVA incluido)").arg(receiptKind),
                               this);
    title->setObjectName(QStringLiteral("fiscalPreviewTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    // Factura A builds up from net and VAT to the total; the other invoices lead with the total
    // and mention the VAT as contained in it.
    if (separated) {
        addRow(QStringLiteral("Neto Gravado (est.)"), net, false);
        addRow(QStringLiteral("IVA 21% (est.)"), vat, false);
        addRow(QStringLiteral("Total Final"), total, true);
    } else {
        addRow(QStringLiteral("Total al cliente"), total, true);
        addRow(QStringLiteral("IVA contenido (est.)"), vat, false);
    }
}

// Appends a row below the earlier ones, so call order is display order. The cast needs the
// QVBoxLayout that the constructor installs before its first call.
void FiscalDetailPreview::addRow(const QString &label, double amount, bool bold)
{
    auto *row = new QHBoxLayout;
    QLabel *name = plainLabel(label, this);
    QLabel *figure = plainLabel(QStringLiteral("$ ") + formatFixed(amount), this);
    figure->setObjectName(QStringLiteral("fiscalPreviewAmount"));
    // The figures share one object name, so the accessible name is what tells them apart.
    figure->setAccessibleName(label);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        name->setStyleSheet(QStringLiteral("font-weight: bold;"));
        figure->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    row->addWidget(name, 1);
    row->addWidget(figure);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}
