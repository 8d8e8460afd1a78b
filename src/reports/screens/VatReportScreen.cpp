/*
 * Builds the VAT page: a period bar above a stack with loading, error and cancelled pages, plus a
 * content page that is rebuilt for each set of figures. An AnalyticsFollower on the whole screen
 * chooses which one is visible. The content starts with a header card carrying the export buttons,
 * followed either by an empty notice or by tiles and three cards for origin, receipts and rates.
 * Amounts come ready from SalesAnalytics; the page itself only derives each rate's share. Tile
 * widths are refitted after a rebuild and on every resize.
 */
#include "VatReportScreen.h"

#include "ReportActions.h"
#include "ReportKpiTile.h"
#include "ReportLook.h"
#include "ReportPeriodBar.h"
#include "ReportsState.h"

#include "data/Money.h"
#include "reports/ReportPeriodState.h"
#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>

// The guard avoids dividing by zero and also covers periods whose credit notes outweigh the sales.
// For example, 21 of 84 gives 21 / 84 * 100 = "25.0%", while any rate over a period total of 0 or
// -50 gives "0.0%". A negative rate within a positive period keeps its minus sign.
QString vatShareText(double rateNetVat, double periodNetVat)
{
    return (periodNetVat > 0 ? formatFixed(rateNetVat / periodNetVat * 100, 1)
                             : QStringLiteral("0.0"))
           + QStringLiteral("%");
}

// The rate rows are tested as well because a period with only credit notes can have net figures at
// or below zero and still have something to show.
bool hasVatData(const SalesAnalytics &a)
{
    return a.netVat > 0 || a.netBase > 0 || !a.vatRateRows.isEmpty();
}

// The stack gets three fixed pages here: loading 0, error 1 and cancelled 2. The figures page is
// not among them, since showAnalytics creates it when data arrives. Both states are kept by
// reference and must outlive the screen.
VatReportScreen::VatReportScreen(ReportsState &reports, ReportPeriodState &period, QWidget *parent)
    : QWidget(parent), m_reports(reports), m_period(period), m_state(new QStackedWidget)
{
    setObjectName(QStringLiteral("vatReportScreen"));
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        new ReportPeriodBar(period, ReportPeriodBar::CustomLabel::Parenthesised, page));
    column->addWidget(m_state);
    column->addStretch();
    QWidget *loading = loadingBox(m_state);
    // showError looks this label up by its object name, so the name must stay the same in both
    // places.
    auto *error = plainLabel({}, {}, m_state, QStringLiteral("vatError"));
    error->setAlignment(Qt::AlignCenter);
    m_state->addWidget(loading);
    m_state->addWidget(error);
    // The button on this page invalidates the shared analytics, the same holder that the follower
    // below listens to.
    m_state->addWidget(cancelledBox(m_state, [&reports] { reports.analytics().invalidate(); }));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Must come after the three pages are added, because the follower's constructor already calls
    // showLoading. The follower is owned by this screen and watches its visibility, so hiding the
    // page stops new computations from being started here.
    new AnalyticsFollower(
        reports.analytics(), this,
        {[this] { showLoading(); }, [this](const SalesAnalytics &a) { showAnalytics(a); },
         [this](const QString &e) { showError(e); }, [this] { showStackPage(m_state, 2); }});
}

void VatReportScreen::showLoading()
{
    showStackPage(m_state, 0);
}

void VatReportScreen::showError(const QString &error)
{
    // The label is found by name instead of being held in a member; the result is used unchecked
    // and relies on the constructor having created it.
    m_state->findChild<QLabel *>(QStringLiteral("vatError"))
        ->setText(QStringLiteral("Error: ") + error);
    showStackPage(m_state, 1);
}

// Replaces the whole content page instead of updating its labels, so no text from the previous
// period can remain. The order matters: the old page is deleted first, the new one is filled and
// added to the stack, and the tiles are sized last.
void VatReportScreen::showAnalytics(const SalesAnalytics &a)
{
    // Kept for the PDF button, which may be pressed long after the reference passed in has gone.
    m_shown = a;
    // Deleting the widget also takes it out of the stack, and on the first run the pointer is
    // null, which delete accepts. The tiles were its children, so m_tiles now holds dangling
    // pointers and has to be emptied before fitTiles can run.
    delete m_content;
    m_tiles.clear();
    m_content = new QWidget(m_state);
    m_content->setObjectName(QStringLiteral("vatContent"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(headerCard(m_content));
    // The header card is already in place, so both export buttons stay available for a period
    // without figures; only the tiles and the cards give way to the notice.
    if (!hasVatData(a)) {
        QVBoxLayout *inner = nullptr;
        QFrame *empty = reportCard(QStringLiteral("vatEmpty"), {}, m_content, inner, 12);
        inner->setContentsMargins(16, 40, 16, 40);
        auto *text = plainLabel(
            QStringLiteral("No hay ventas ni notas de crédito registradas en este período."),
            QStringLiteral("color: grey;"), empty);
        text->setAlignment(Qt::AlignCenter);
        inner->addWidget(text);
        column->addWidget(empty);
    } else {
        auto *tiles = new QWidget(m_content);
        tiles->setObjectName(QStringLiteral("vatTiles"));
        auto *flow = new FlowLayout(tiles, 12);
        flow->setContentsMargins(0, 0, 0, 0);
        // One entry per tile, in display order. The strong flag sets the last one apart with a
        // heavier background and border; the four are otherwise built alike.
        const struct
        {
            QString caption;
            QString value;
            QString note;
            IconKind icon;
            QColor color;
            bool strong;
        } figures[] = {
            {QStringLiteral("FACTURACIÓN NETA"), moneyText(a.netBase),
             QStringLiteral("Base Imponible Gravada"), IconKind::Receipt, kBlue, false},
            {QStringLiteral("DÉBITO FISCAL BRUTO"), moneyText(a.grossVat),
             QStringLiteral("IVA Facturas Emitidas"), IconKind::Add, kAmber, false},
            {QStringLiteral("DEDUCCIÓN POR NCs"), deductionText(a.creditNotesVat),
             QStringLiteral("IVA Notas de Crédito"), IconKind::Close, kRed, false},
            {QStringLiteral("IVA NETO A PAGAR"), moneyText(a.netVat),
             QStringLiteral("Débito Fiscal a Liquidar"), IconKind::Wallet, kGreen, true},
        };
        for (const auto &figure : figures) {
            auto *tile = new QFrame(tiles);
            tile->setObjectName(QStringLiteral("vatTile"));
            // The selector names the tile because QLabel is itself a QFrame: a rule for plain
            // QFrame would also draw the background and border around the labels inside. Both
            // branches of the border width become double, so the text is "1.5" or "1".
            tile->setStyleSheet(
                QStringLiteral(
                    "QFrame#vatTile { background: %1; border: %2px solid %3; border-radius: 10px; }")
                    .arg(cssColor(withOpacity(figure.color, figure.strong ? 0.16 : 0.07)))
                    .arg(figure.strong ? 1.5 : 1)
                    .arg(cssColor(withOpacity(figure.color, figure.strong ? 0.8 : 0.3))));
            auto *lines = new QVBoxLayout(tile);
            lines->setContentsMargins(12, 12, 12, 12);
            lines->setSpacing(4);
            auto *top = new QHBoxLayout;
            auto *icon = new IconView(figure.icon, 18, IconTone::Text, tile);
            icon->setColor(figure.color);
            top->addWidget(icon);
            top->addWidget(
                plainLabel(
                    figure.caption,
                    QStringLiteral("font-size: 11px; font-weight: bold; color: %1; border: none;")
                        .arg(cssColor(figure.color)),
                    tile),
                1);
            lines->addLayout(top);
            // The caption is part of the object name, which gives the four value labels distinct
            // names such as "vatValue_IVA NETO A PAGAR". Changing a caption therefore changes the
            // name too.
            lines->addWidget(plainLabel(
                figure.value, QStringLiteral("font-size: 16px; font-weight: bold; border: none;"),
                tile, QStringLiteral("vatValue_") + figure.caption));
            lines->addWidget(plainLabel(
                figure.note, QStringLiteral("font-size: 11px; color: grey; border: none;"), tile));
            flow->addWidget(tile);
            m_tiles.append(tile);
        }
        column->addWidget(tiles);
        column->addWidget(originCard(a, m_content));
        column->addWidget(receiptsCard(a, m_content));
        column->addWidget(ratesCard(a, m_content));
    }
    m_state->addWidget(m_content);
    // The index is asked for rather than written as a number, so adding another fixed page in the
    // constructor would not break this.
    showStackPage(m_state, m_state->indexOf(m_content));
    // New tiles have no width yet, and building them does not trigger a resize of the screen, so
    // they are fitted here explicitly. With the empty notice the list is empty and nothing
    // happens.
    fitTiles();
}

// Belongs to the rebuilt content, so the card and its buttons are created anew with every set of
// figures. The connections end with the buttons when the old page is deleted.
QWidget *VatReportScreen::headerCard(QWidget *parent)
{
    auto *header = new QFrame(parent);
    header->setObjectName(QStringLiteral("vatHeader"));
    // The QLabel rule reaches the labels nested in the card, which is why the title and subtitle
    // set only their font and no colour.
    header->setStyleSheet(QStringLiteral(
        "QFrame#vatHeader { border-radius: 14px; background: qlineargradient(x1:0, y1:0,"
        " x2:1, y2:1, stop:0 #FB8C00, stop:1 #F4511E); } QLabel { color: white; }"));
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    auto *top = new QHBoxLayout;
    auto *badge = new QFrame(header);
    badge->setStyleSheet(
        QStringLiteral("background: rgba(255, 255, 255, 0.2); border-radius: 10px;"));
    auto *badgeLayout = new QVBoxLayout(badge);
    auto *icon = new IconView(IconKind::Receipt, 28, IconTone::Text, badge);
    icon->setColor(Qt::white);
    badgeLayout->addWidget(icon);
    top->addWidget(badge);
    auto *titles = new QVBoxLayout;
    titles->addWidget(plainLabel(QStringLiteral("CONTROL IMPOSITIVO Y LIQUIDACIÓN DE IVA"),
                                 QStringLiteral("font-size: 17px; font-weight: bold;"), header));
    auto *subtitle = plainLabel(
        QStringLiteral("Débito Fiscal generado por ventas menos deducciones por Notas de Crédito "
                       "emitidas en el período."),
        QStringLiteral("font-size: 12px;"), header);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    top->addLayout(titles, 1);
    layout->addLayout(top);
    auto *buttons = new QWidget(header);
    auto *flow = new FlowLayout(buttons, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    auto *csv = new QPushButton(themedIcon(IconKind::Upload, IconTone::Text),
                                QStringLiteral("Exportar Libro IVA Ventas CSV"), buttons);
    csv->setObjectName(QStringLiteral("vatBookCsv"));
    csv->setProperty("variant", QStringLiteral("filled"));
    auto *pdf = new QPushButton(themedIcon(IconKind::Description, IconTone::Text),
                                QStringLiteral("Imprimir Informe Impositivo PDF"), buttons);
    pdf->setObjectName(QStringLiteral("vatReportPdf"));
    // The two exports draw on different sources. The sales book is given the reports state and the
    // period, while the PDF is given the figures on display, m_shown. Both read the period at the
    // click.
    connect(csv, &QPushButton::clicked, this,
            [this] { exportVatSalesBookFromScreen(this, m_reports, m_period.value()); });
    connect(pdf, &QPushButton::clicked, this, [this] {
        printReportPdf(this, m_period.value(), QStringLiteral("Libro IVA Ventas y Débito Fiscal"),
                       m_shown);
    });
    flow->addWidget(csv);
    flow->addWidget(pdf);
    layout->addWidget(buttons);
    return header;
}

// Shows the VAT split in two panels, fiscal and internal. The net, gross and credit note amounts
// are separate fields of the analytics and are printed as they come; no subtraction is made here.
QWidget *VatReportScreen::originCard(const SalesAnalytics &a, QWidget *parent)
{
    QVBoxLayout *layout = nullptr;
    QFrame *frame = reportCard(
        QStringLiteral("vatOrigin"),
        QStringLiteral("Origen del Débito Fiscal (Fiscal con CAE vs Comprobantes Internos)"),
        parent, layout, 12);
    // The 32 px are the page's left and right margins. A screen 632 px wide leaves 600 and puts
    // the panels side by side, and at 631 px they are stacked. The direction is chosen when the
    // card is built.
    auto *panels = new QBoxLayout(width() - 32 >= 600 ? QBoxLayout::LeftToRight
                                                      : QBoxLayout::TopToBottom);
    panels->setSpacing(12);
    // The name serves three purposes: object name of the box, selector in its style sheet, and
    // prefix for its labels, as in "vatFiscalNet" and "vatFiscalLine". It must therefore be a
    // valid style sheet identifier. The lambda captures by reference and is used only within this
    // method.
    const auto panel = [&](const QString &name, const QString &heading, IconKind icon,
                           const QColor &color, double net, const QString &line) {
        auto *box = new QFrame(frame);
        box->setObjectName(name);
        box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 10px; }")
                               .arg(name, cssColor(withOpacity(color, 0.08))));
        auto *lines = new QVBoxLayout(box);
        lines->setContentsMargins(12, 12, 12, 12);
        auto *top = new QHBoxLayout;
        auto *view = new IconView(icon, 18, IconTone::Text, box);
        view->setColor(color);
        top->addWidget(view);
        top->addWidget(plainLabel(heading,
                                  QStringLiteral("font-size: 11px; font-weight: bold; color: %1;")
                                      .arg(cssColor(color)),
                                  box),
                       1);
        lines->addLayout(top);
        lines->addWidget(plainLabel(moneyText(net),
                                    QStringLiteral("font-size: 18px; font-weight: bold;"), box,
                                    name + QStringLiteral("Net")));
        lines->addWidget(plainLabel(line, QStringLiteral("font-size: 11px; color: grey;"), box,
                                    name + QStringLiteral("Line")));
        // Equal stretch gives both panels the same share of the row.
        panels->addWidget(box, 1);
    };
    panel(QStringLiteral("vatFiscal"), QStringLiteral("OFICIAL AFIP / ARCA (con CAE)"),
          IconKind::Shield, kIndigo, a.fiscalNetVat,
          QStringLiteral("Facturas: ") + moneyText(a.fiscalGrossVat) + QStringLiteral(" | NCs: ")
              + deductionText(a.fiscalCreditNotesVat));
    panel(QStringLiteral("vatInternal"), QStringLiteral("INTERNO ESTIMADO (Comprobantes X)"),
          IconKind::Receipt, kBlueGrey, a.internalNetVat,
          QStringLiteral("Ventas: ") + moneyText(a.internalGrossVat) + QStringLiteral(" | NCs: ")
              + deductionText(a.internalCreditNotesVat));
    layout->addLayout(panels);
    return frame;
}

QWidget *VatReportScreen::receiptsCard(const SalesAnalytics &a, QWidget *parent)
{
    QVBoxLayout *layout = nullptr;
    QFrame *frame = reportCard(QStringLiteral("vatReceipts"),
                               QStringLiteral("Comprobantes Emitidos en el Período"), parent,
                               layout, 12);
    auto *chips = new QWidget(frame);
    auto *flow = new FlowLayout(chips, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // Kinds with a count of zero or less get no chip, so the row can end up empty under its
    // heading.
    for (const auto &[kind, count] : a.voucherCounts) {
        if (count <= 0)
            continue;
        // The colour depends on how the kind's text begins: "Nota de Crédito B" is red, "Factura
        // B" blue. The comparison is case and accent sensitive, so it relies on the exact spelling
        // used in the counts.
        const bool note = kind.startsWith(QStringLiteral("Nota de Crédito"));
        const QColor color = note ? kRed : kBlue;
        auto *chip = new QLabel(kind + QStringLiteral(": ") + QString::number(count), chips);
        chip->setObjectName(QStringLiteral("vatReceiptChip"));
        chip->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border: 1px solid %3; border-radius: 12px;"
                           " padding: 4px 10px; font-weight: 600;")
                .arg(cssColor(color), cssColor(withOpacity(color, 0.08)),
                     cssColor(withOpacity(color, 0.4))));
        flow->addWidget(chip);
    }
    layout->addWidget(chips);
    return frame;
}

// Builds the table with one row per rate and a closing total row, then fixes its height to its
// contents so that the page scrolls instead of the table.
QWidget *VatReportScreen::ratesCard(const SalesAnalytics &a, QWidget *parent)
{
    QVBoxLayout *layout = nullptr;
    QFrame *frame =
        reportCard(QStringLiteral("vatRates"),
                   QStringLiteral("Liquidación por Alícuota de IVA (Facturas vs Notas de Crédito)"),
                   parent, layout, 12);
    const QStringList headers = {QStringLiteral("Alícuota IVA"),   QStringLiteral("Base Facturas"),
                                 QStringLiteral("Base NCs"),       QStringLiteral("Base Neta"),
                                 QStringLiteral("IVA Débito (+)"), QStringLiteral("IVA NCs (-)"),
                                 QStringLiteral("IVA Neto"),       QStringLiteral("% Part.")};
    // The extra row is for the total: three rates make four rows, with the total at index 3.
    // Without rates the table still has that one row. The column count comes from the headers,
    // whose order must match the column numbers in putRow.
    auto *table = new QTableWidget(int(a.vatRateRows.size()) + 1, int(headers.size()), frame);
    table->setObjectName(QStringLiteral("vatRateTable"));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(true);
    table->setStyleSheet(
        QStringLiteral(
            "QHeaderView::section { background: %1; font-weight: bold; padding: 8px 12px; }")
            .arg(cssColor(withOpacity(kOrange, 0.15))));
    // An invalid colour, written as {} or QColor(), means the table's default text colour. The
    // table takes ownership of the item passed to setItem.
    const auto put = [&](int row, int column, const QString &text, const QColor &color, bool bold) {
        auto *item = new QTableWidgetItem(text);
        if (color.isValid())
            item->setForeground(color);
        QFont font = item->font();
        font.setPixelSize(12);
        font.setBold(bold);
        item->setFont(font);
        table->setItem(row, column, item);
        return item;
    };
    // Shared by rate rows and the total so that their columns cannot drift apart. The total drops
    // the column colours and is bold throughout; in rate rows only the net base and the net VAT
    // are bold.
    const auto putRow = [&](int row, const QString &name, const VatRateRow &r, const QString &share,
                            bool total) {
        put(row, 0, name, {}, total);
        put(row, 1, moneyText(r.grossBase), total ? QColor() : kBlue, total);
        put(row, 2, deductionText(r.creditNotesBase), total ? QColor() : kRed, total);
        put(row, 3, moneyText(r.netBase), {}, true);
        put(row, 4, moneyText(r.grossVat), total ? QColor() : kOrange, total);
        put(row, 5, deductionText(r.creditNotesVat), total ? QColor() : kRed, total);
        put(row, 6, moneyText(r.netVat), total ? QColor() : kGreen, true);
        put(row, 7, share, total ? QColor() : QColor(Qt::gray), total);
    };
    int row = 0;
    for (const VatRateRow &rate : a.vatRateRows) {
        // The share is measured against the period's net VAT, not the sum of the rows, so the
        // column need not add up to 100%.
        putRow(row, rate.label, rate, vatShareText(rate.netVat, a.netVat), false);
        ++row;
    }
    // The period's own totals, which need not equal the sum of the rows.
    VatRateRow totals;
    totals.grossBase = a.grossBase;
    totals.creditNotesBase = a.creditNotesBase;
    totals.netBase = a.netBase;
    totals.grossVat = a.grossVat;
    totals.creditNotesVat = a.creditNotesVat;
    totals.netVat = a.netVat;
    putRow(row, QStringLiteral("TOTAL"), totals, QStringLiteral("100%"), true);
    // After the loop, row still points at the total. Its items can be used without a null check
    // because putRow has just filled all eight columns.
    for (int column = 0; column < table->columnCount(); ++column)
        table->item(row, column)->setBackground(withOpacity(kOrange, 0.08));
    // Sizing has to wait until the cells hold their text and fonts, since the height below is
    // summed from the resulting rows. With a header of 30 px and four rows of 28 px that is 30 + 4
    // + 112 = 146 px, plus the scroll bar.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    int height = table->horizontalHeader()->height() + 4;
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    // Room for the horizontal scroll bar is reserved whether or not it appears, so that it cannot
    // cover the total row when the columns are wider than the page.
    table->setFixedHeight(height + table->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(table);
    auto *note = plainLabel(
        QStringLiteral(
            "💡 El Débito Fiscal Neto es la base para la declaración jurada mensual de IVA ante "
            "ARCA / AFIP. Recordá deducir el Crédito Fiscal proveniente de tus Facturas de "
            "Compra de proveedores."),
        QStringLiteral("font-size: 11px; font-style: italic;"), frame);
    note->setWordWrap(true);
    layout->addWidget(note);
    return frame;
}

void VatReportScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTiles();
}

// Gives all tiles one common width, computed for four tiles. Called after a rebuild and on every
// resize, including before any figures exist, when the list is empty.
void VatReportScreen::fitTiles()
{
    // The page's 16 px margins on each side.
    const int width = reportTileWidth(this->width() - 32, 4);
    // The lower limit matters while the screen is very narrow: at 20 px wide the space passed on
    // is 20 - 32 = -12, and a fixed width must not be negative. as_const keeps the loop from
    // detaching the list.
    for (QWidget *tile : std::as_const(m_tiles))
        tile->setFixedWidth(std::max(width, 1));
}
