#pragma once

#include <QWidget>

class InvoiceReaderState;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The reader's results: the invoice number, date and printed total over the table of rows,
// each corrected in place (description, quantity, unit cost, suggested price), linked to a
// catalogue product or deleted. Every cell belongs to its row's widgets, so deleting a row
// never moves typed text into another.
class InvoiceRowsEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceRowsEditor(InvoiceReaderState &state, QWidget *parent = nullptr);

    void setCompact(bool compact);

private:
    void rebuildRows();
    void refreshHeader();
    void refreshRow(qsizetype row);
    void openLinkDialog(qsizetype row);

    InvoiceReaderState &m_state;
    bool m_compact = false;
    QGridLayout *m_header;
    QLineEdit *m_number;
    QLabel *m_date;
    QLabel *m_total;
    QWidget *m_table;
    QVBoxLayout *m_rowsLayout;
    QList<QWidget *> m_rowWidgets;
};
