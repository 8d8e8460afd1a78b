/*
 * Shows the invoice held in InvoiceReaderState as editable widgets and sends every edit straight
 * back to it. The constructor builds the header, column titles and scroll area, then connects to
 * the state. From there rowsReset throws away all row widgets and builds them again, while
 * rowValuesChanged repaints one row and the header. Typed text travels through textEdited into the
 * state, and the refresh methods write the state's values back into the cells. The position of a
 * widget in m_rowWidgets is the row's index in the state, so both lists must keep the same order.
 */
#include "InvoiceRowsEditor.h"

#include "ProductLinkDialog.h"
#include "partners/invoicereader/InvoiceReaderState.h"

#include "ui/Icons.h"
#include "ui/ModalDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column stretch of description, quantity, unit cost, subtotal and suggested price.
constexpr int kColumnStretch[] = {5, 2, 2, 2, 2};

// The QLineEdit selector keeps the border on the field itself: the prefix label inside it is a
// child and would otherwise inherit the rule.
const char *const kInvalidStyle = "QLineEdit { border: 2px solid #D32F2F; }";

// Builds a cell whose prefix is a label laid over the field, not part of its text. The text read
// from the cell is therefore the bare number as typed, and "$ " never has to be stripped.
QLineEdit *numberCell(const QString &name, const QString &prefix, Qt::Alignment alignment, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(alignment);
    if (!prefix.isEmpty()) {
        auto *label = new QLabel(prefix, edit);
        label->setObjectName(name + QStringLiteral("Prefix"));
        // Clicks on the prefix fall through to the field, so they still give it focus and place
        // the cursor.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Centred on the field's height, whatever the theme's padding makes it.
        auto *layout = new QHBoxLayout(edit);
        layout->setContentsMargins(8, 0, 0, 0);
        layout->addWidget(label, 0, Qt::AlignVCenter);
        layout->addStretch();
        // Reserves room on the left so the number cannot run under the prefix: a label 14 pixels
        // wide gives a margin of 18.
        edit->setTextMargins(label->sizeHint().width() + 4, 0, 0, 0);
    }
    return edit;
}

// Keeps the mark both as a dynamic property, which can be read back from the widget, and as the
// visible border. An empty style sheet gives the field its normal look again.
void setInvalid(QLineEdit *edit, bool invalid)
{
    edit->setProperty("invalid", invalid);
    edit->setStyleSheet(invalid ? QString::fromLatin1(kInvalidStyle) : QString());
}

// Replaces the text only when it differs, so typing keeps its cursor.
void showText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Day and month carry no leading zero: 5 March 2024 becomes "5/3/2024".
QString dayMonthYear(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace

// m_rowsLayout is created on m_table, so m_table has to stay declared before it in the class.
// m_table starts without a parent and is handed to the scroll area further down.
InvoiceRowsEditor::InvoiceRowsEditor(InvoiceReaderState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_number(new QLineEdit(this))
    , m_date(new QLabel(this))
    , m_total(new QLabel(this))
    , m_table(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_table))
{
    setObjectName(QStringLiteral("invoiceRowsEditor"));
    m_number->setObjectName(QStringLiteral("invoiceNumberField"));
    m_number->setPlaceholderText(QStringLiteral("Nº Factura / Remito"));
    m_date->setObjectName(QStringLiteral("invoiceDate"));
    m_total->setObjectName(QStringLiteral("invoiceTotalBadge"));
    // textEdited fires for the user's typing and not for setText(), so refreshHeader() can write
    // the number back without setting off another edit.
    connect(m_number, &QLineEdit::textEdited, this, [this](const QString &text) { m_state.setInvoiceNumber(text); });

    auto *numberBox = new QVBoxLayout;
    auto *numberLabel = new QLabel(QStringLiteral("Nº Factura / Remito"), this);
    numberBox->addWidget(numberLabel);
    numberBox->addWidget(m_number);
    m_header = new QGridLayout;
    // These are the wide positions: the number box spans columns 0 and 1, with date and total in 2
    // and 3. setCompact() moves the last two and sets the column stretches.
    m_header->addLayout(numberBox, 0, 0, 1, 2);
    m_header->addWidget(m_date, 0, 2);
    m_header->addWidget(m_total, 0, 3);

    auto *titles = new QHBoxLayout;
    const QStringList names = {QStringLiteral("Producto / Descripción"), QStringLiteral("Cantidad"),
                               QStringLiteral("Costo Unit."), QStringLiteral("Subtotal"), QStringLiteral("P. Venta Sug.")};
    // Each title takes the stretch of the same column in the rows, which keeps the two aligned. A
    // title added here needs its own entry in kColumnStretch, or the loop reads past the array.
    for (int column = 0; column < names.size(); ++column) {
        auto *title = new QLabel(names[column], this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setAlignment(column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        titles->addWidget(title, kColumnStretch[column]);
    }
    // Stands in for the delete button at the end of each row, which has no title of its own.
    titles->addSpacing(32);

    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // This stretch must remain the last item: it pushes the rows to the top, and rebuildRows()
    // inserts them just before it.
    m_rowsLayout->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("invoiceRowsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of m_table here.
    scroll->setWidget(m_table);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_header);
    layout->addLayout(titles);
    layout->addWidget(scroll, 1);

    connect(&m_state, &InvoiceReaderState::rowsReset, this, &InvoiceRowsEditor::rebuildRows);
    // The header is refreshed along with the row because its badge shows whether the invoice total
    // matches, and that is asked from the state again after each change.
    connect(&m_state, &InvoiceReaderState::rowValuesChanged, this, [this](qsizetype row) {
        refreshRow(row);
        refreshHeader();
    });
    // The state may already hold rows when the editor is created, and no signal would announce
    // those.
    rebuildRows();
}

// Rearranges the existing header widgets instead of creating new ones, so a number being typed
// survives a change of layout. It can be called repeatedly, in either direction.
void InvoiceRowsEditor::setCompact(bool compact)
{
    m_compact = compact;
    // Wide: number, date and total on one line (3 : 2); compact: date and total under the number.
    m_header->removeWidget(m_date);
    // Both widgets leave their old cells before taking the new ones: row 0, columns 2 and 3 when
    // wide, or row 1, columns 0 and 1 when compact.
    m_header->removeWidget(m_total);
    m_header->addWidget(m_date, compact ? 1 : 0, compact ? 0 : 2);
    m_header->addWidget(m_total, compact ? 1 : 0, compact ? 1 : 3);
    for (int column = 0; column < 4; ++column)
        m_header->setColumnStretch(column, 0);
    // The stretches of the other mode were cleared just above, otherwise column 1 would keep its 3
    // after going from wide to compact. Wide gives 3 to column 1 and 2 to column 2; compact gives
    // everything to column 0.
    m_header->setColumnStretch(compact ? 0 : 1, compact ? 1 : 3);
    m_header->setColumnStretch(2, compact ? 0 : 2);
    // The date and total texts are shorter in compact mode, so they have to be written again.
    refreshHeader();
}

void InvoiceRowsEditor::refreshHeader()
{
    showText(m_number, m_state.invoiceNumber());
    const std::optional<ParsedInvoice> &invoice = m_state.parsedInvoice();
    // Either the invoice or its date may be absent, and in both cases the label is hidden rather
    // than left with an old text.
    const bool hasDate = invoice && invoice->date;
    m_date->setVisible(hasDate);
    if (hasDate)
        m_date->setText((m_compact ? QStringLiteral("📅 ") : QStringLiteral("📅 Fecha: ")) + dayMonthYear(invoice->date->date()));
    // A printed total of zero or less is treated as no total.
    const bool hasTotal = invoice && invoice->total && *invoice->total > 0;
    m_total->setVisible(hasTotal);
    if (hasTotal) {
        const bool matches = m_state.invoiceTotalMatches();
        const QString amount = QString::number(*invoice->total, 'f', 2);
        // A matching total of 1234.5 reads "Total en Factura: $1234.50 ✔" when wide and "Total:
        // $1234.50" when compact, where only the colour tells whether it matches.
        m_total->setText((m_compact ? QStringLiteral("Total: $") : QStringLiteral("Total en Factura: $")) + amount
                         + (m_compact ? QString() : matches ? QStringLiteral(" ✔") : QStringLiteral(" ⚠")));
        m_total->setProperty("matches", matches);
        m_total->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }")
                                   .arg(toneColor(matches ? IconTone::Success : IconTone::Warning).name()));
    }
}

// Starts from nothing on every reset. Focus and cursor position inside the rows are lost, so
// changes to a single row go through refreshRow() instead.
void InvoiceRowsEditor::rebuildRows()
{
    // Deleting a widget also takes it out of its layout, which leaves only the closing stretch in
    // m_rowsLayout.
    qDeleteAll(m_rowWidgets);
    m_rowWidgets.clear();
    for (qsizetype index = 0; index < m_state.rows().size(); ++index) {
        auto *row = new QFrame(m_table);
        // The object names given here are how refreshRow() finds the cells again. It uses the
        // results without a null check, so a name changed here must be changed there too.
        row->setObjectName(QStringLiteral("invoiceRow"));
        row->setFrameShape(QFrame::NoFrame);
        auto *cells = new QHBoxLayout(row);

        auto *descriptionBox = new QVBoxLayout;
        auto *descriptionLine = new QHBoxLayout;
        auto *description = new QLineEdit(row);
        description->setObjectName(QStringLiteral("rowDescription"));
        auto *link = new QToolButton(row);
        link->setObjectName(QStringLiteral("rowLink"));
        descriptionLine->addWidget(description, 1);
        descriptionLine->addWidget(link);
        auto *note = new QLabel(row);
        note->setObjectName(QStringLiteral("rowCostNote"));
        descriptionBox->addLayout(descriptionLine);
        descriptionBox->addWidget(note);
        cells->addLayout(descriptionBox, kColumnStretch[0]);

        QLineEdit *quantity = numberCell(QStringLiteral("rowQuantity"), QString(), Qt::AlignHCenter, row);
        QLineEdit *cost = numberCell(QStringLiteral("rowUnitCost"), QStringLiteral("$ "), Qt::AlignRight, row);
        auto *subtotal = new QLabel(row);
        subtotal->setObjectName(QStringLiteral("rowSubtotal"));
        subtotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = subtotal->font();
        bold.setBold(true);
        subtotal->setFont(bold);
        QLineEdit *price = numberCell(QStringLiteral("rowSuggestedPrice"), QStringLiteral("$ "), Qt::AlignRight, row);
        auto *remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("rowDelete"));
        remove->setIcon(themedIcon(IconKind::DeleteForever, IconTone::Error));
        remove->setToolTip(QStringLiteral("Eliminar fila"));
        cells->addWidget(quantity, kColumnStretch[1]);
        cells->addWidget(cost, kColumnStretch[2]);
        cells->addWidget(subtotal, kColumnStretch[3]);
        cells->addWidget(price, kColumnStretch[4]);
        cells->addWidget(remove);

        // The row's own position is looked up at each edit: rows before it may be deleted.
        const auto position = [this, row] { return qsizetype(m_rowWidgets.indexOf(row)); };
        connect(description, &QLineEdit::textEdited, this, [this, position](const QString &text) {
            m_state.setDescription(position(), text);
        });
        // The text goes to the state exactly as typed, even when it is not a number yet. The state
        // decides whether the cell is marked, and refreshRow() shows the mark.
        connect(quantity, &QLineEdit::textEdited, this, [this, position](const QString &text) {
            m_state.setCellText(position(), InvoiceReaderState::Cell::Quantity, text);
        });
        connect(cost, &QLineEdit::textEdited, this, [this, position](const QString &text) {
            m_state.setCellText(position(), InvoiceReaderState::Cell::UnitCost, text);
        });
        connect(price, &QLineEdit::textEdited, this, [this, position](const QString &text) {
            m_state.setCellText(position(), InvoiceReaderState::Cell::SuggestedPrice, text);
        });
        connect(link, &QToolButton::clicked, this, [this, position] { openLinkDialog(position()); });
        connect(remove, &QToolButton::clicked, this, [this, position] { m_state.removeRow(position()); });

        // Inserts before the closing stretch: with two rows present the count is 3, so the new row
        // goes in at index 2.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        // The row must be in the list before it is refreshed, since refreshRow() ignores an index
        // beyond m_rowWidgets.
        m_rowWidgets.append(row);
        refreshRow(index);
    }
    refreshHeader();
}

// Copies one row's values from the state into its widgets. It writes only through setText(), which
// does not emit textEdited, so nothing flows back into the state.
void InvoiceRowsEditor::refreshRow(qsizetype index)
{
    if (index < 0 || index >= m_rowWidgets.size())
        return;
    QWidget *row = m_rowWidgets[index];
    const InvoiceReaderRow &values = m_state.rows()[index];
    const ParsedInvoiceLine &line = *values.line;
    const bool linked = line.product.has_value();
    // The background is bluish for a linked row and amber for one without a product. The
    // #invoiceRow selector matters because QLabel is itself a QFrame, and a plain QFrame rule
    // would also paint the labels inside the row.
    row->setStyleSheet(QStringLiteral("QFrame#invoiceRow { background: %1; border-bottom: 1px solid rgba(128,128,128,60); }")
                           .arg(linked ? QStringLiteral("rgba(33,150,243,20)") : QStringLiteral("rgba(255,193,7,24)")));
    showText(row->findChild<QLineEdit *>(QStringLiteral("rowDescription")), line.description);
    auto *link = row->findChild<QToolButton *>(QStringLiteral("rowLink"));
    link->setIcon(linked ? themedIcon(IconKind::Check, IconTone::Primary) : themedIcon(IconKind::Search, IconTone::Warning));
    link->setToolTip(linked ? QStringLiteral("Vinculado a: ") + line.product->name
                            : QStringLiteral("Vincular a producto del catálogo"));
    auto *note = row->findChild<QLabel *>(QStringLiteral("rowCostNote"));
    const std::optional<InvoiceReaderState::CostNote> change = m_state.costChangeNote(index);
    // The note takes up space only when the state reports a cost change; a rising cost is shown in
    // the error colour, a falling one in the success colour.
    note->setVisible(change.has_value());
    if (change) {
        note->setText(change->text);
        note->setStyleSheet(QStringLiteral("QLabel { color: %1; }")
                                .arg(toneColor(change->rising ? IconTone::Error : IconTone::Success).name()));
    }
    // Pairs each cell's object name with its text and mark. The raw text is shown, not the parsed
    // number, so an unfinished or wrong entry stays visible for correction.
    const struct {
        const char *name;
        const QString &text;
        bool invalid;
    } cells[] = {{"rowQuantity", values.quantityText, values.quantityMarked()},
                 {"rowUnitCost", values.unitCostText, values.unitCostMarked()},
                 {"rowSuggestedPrice", values.suggestedPriceText, values.suggestedPriceInvalid}};
    for (const auto &cell : cells) {
        auto *edit = row->findChild<QLineEdit *>(QLatin1String(cell.name));
        showText(edit, cell.text);
        setInvalid(edit, cell.invalid);
    }
    row->findChild<QLabel *>(QStringLiteral("rowSubtotal"))->setText(QStringLiteral("$") + QString::number(line.subtotal, 'f', 2));
}

// Lets the user pick a product for the row, or mark it as new, and passes the answer to the state.
// Closing the dialog without choosing changes nothing.
void InvoiceRowsEditor::openLinkDialog(qsizetype index)
{
    ModalDialog<ProductLinkDialog> dialog(m_state.products(), this);
    dialog.exec();
    // Events keep running while exec() waits, so the dialog and the row range are checked
    // afterwards, before either is used.
    if (!dialog.get() || index < 0 || index >= m_state.rows().size())
        return;
    if (dialog->choice() == ProductLinkDialog::Choice::Product)
        m_state.linkProduct(index, *dialog->chosen());
    else if (dialog->choice() == ProductLinkDialog::Choice::NewProduct)
        m_state.markAsNewProduct(index);
}
