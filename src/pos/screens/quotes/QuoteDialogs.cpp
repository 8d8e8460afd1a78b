/*
 * Saves the cart as a quote, lists the stored quotes and loads one back into the cart for sale.
 * installQuoteHooks gives the sale screen two functions that open the dialogs over it. Saving
 * stores the quote, closes the dialog and then shares the PDF; the hook clears the sale once the
 * dialog was accepted. In the list, a card's button calls convert, which fills the cart first and
 * marks the quote second. Both paths invalidate the shared QuotesList, whose changed signal makes
 * an open list redraw.
 */
#include "QuoteDialogs.h"

#include "pos/cart/CartState.h"
#include "pos/cart/PosHooks.h"
#include "pos/cart/PosState.h"
#include "pos/quotes/QuoteItems.h"
#include "pos/quotes/QuotePdf.h"
#include "pos/sales/SalesService.h"
#include "pos/screens/cart/PosScreen.h"

#include "app/ShellState.h"
#include "app/TextFormat.h"
#include "catalog/LiveProducts.h"
#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *titleLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("textRole", QStringLiteral("title"));
    return label;
}

QPushButton *button(const QString &text, const QString &name, const QString &variant,
                    QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setProperty("variant", variant);
    // Push buttons in a QDialog are auto-default, so Enter in the note field would press one of
    // them; turning that off keeps Enter there from saving or cancelling.
    b->setAutoDefault(false);
    return b;
}

// The business heads the quote; a settings record that cannot be read leaves the heading bare.
BusinessProfile quoteHeading()
{
    try {
        return ShellState::instance().settings().loadOrCreateSettings();
    } catch (const std::exception &) {
        return initBusinessProfile();
    }
}

// The heading is read on each call, so a reprint shows the business data as the settings give them
// then, not as they were when the quote was saved.
void startSharing(const Quote &quote)
{
    static_cast<void>(shareQuotePdf(quote, quoteHeading()));
}

// A converted quote gets a green check mark and keeps only the reprint button; a pending one gets
// the briefcase and can be converted. The lambdas hold their own copy of the quote, so a click
// does not depend on the list it came from.
QWidget *quoteCard(const Quote &quote, QuotesDialog *dialog, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("quoteCard_%1").arg(quote.id));
    card->setProperty("card", true);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 10, 10, 10);
    auto *icon = new QLabel(quote.isConvertedToSale ? QStringLiteral("✔") : QString(), card);
    if (!quote.isConvertedToSale)
        icon->setPixmap(themedIcon(IconKind::Briefcase, IconTone::Primary).pixmap(22, 22));
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(
        quote.isConvertedToSale
            ? QStringLiteral("background: #C8E6C9; color: #2E7D32; border-radius: 20px;")
            : QStringLiteral("background: #E3F2FD; border-radius: 20px;"));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    // Without a client name the title of quote 12 reads "Nº 12 - Consumidor Final". Plain text
    // keeps markup characters in a name as they are.
    auto *title = new QLabel(QStringLiteral("Nº %1 - ").arg(quote.id)
                                 + quote.clientName.value_or(QStringLiteral("Consumidor Final")),
                             card);
    title->setObjectName(QStringLiteral("quoteTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *subtitle =
        new QLabel(QStringLiteral("Fecha: ") + dateText(quote.date)
                       + QStringLiteral(" • %1 ítems • $").arg(quote.items.size())
                       + formatFixed(quote.total) + QLatin1Char('\n')
                       + (quote.isConvertedToSale ? QStringLiteral("Convertido a Venta")
                                                  : QStringLiteral("Pendiente")),
                   card);
    subtitle->setObjectName(QStringLiteral("quoteSubtitle"));
    subtitle->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto *reprint = new QToolButton(card);
    reprint->setObjectName(QStringLiteral("reprintQuote"));
    reprint->setIcon(themedIcon(IconKind::Backup, IconTone::Primary));
    reprint->setToolTip(QStringLiteral("Reimprimir PDF"));
    QObject::connect(reprint, &QToolButton::clicked, card, [quote] { startSharing(quote); });
    row->addWidget(reprint);
    if (!quote.isConvertedToSale) {
        QPushButton *convert = button(QStringLiteral("Convertir a Venta"),
                                      QStringLiteral("convertQuote"), QStringLiteral("filled"),
                                      card);
        convert->setIcon(themedIcon(IconKind::ShoppingBag, IconTone::OnPrimary));
        QObject::connect(convert, &QPushButton::clicked, dialog,
                         [dialog, quote] { dialog->convert(quote); });
        row->addWidget(convert);
    }
    return card;
}

} // namespace

// Lines, client and subtotal are fixed when the dialog opens, and saveAndShare stores exactly
// these. The subtotal is not recomputed here, so the caller must pass the one that fits the lines.
// The sales service is held by reference and must outlive the dialog.
SaveQuoteDialog::SaveQuoteDialog(QWidget *parent, SalesService &sales, QList<CartLine> lines,
                                 std::optional<Client> client, double subtotal)
    : QDialog(parent),
      m_sales(sales),
      m_lines(std::move(lines)),
      m_client(std::move(client)),
      m_subtotal(subtotal),
      m_note(new QLineEdit(this)),
      m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("saveQuoteDialog"));
    setWindowTitle(QStringLiteral("Guardar Presupuesto"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QHBoxLayout;
    heading->addWidget(new IconView(IconKind::TaskDone, 24, IconTone::Primary, this));
    heading->addWidget(titleLabel(QStringLiteral("Guardar Presupuesto"), this), 1);
    layout->addLayout(heading);
    auto *text = new QLabel(
        QStringLiteral("Esta acción guardará los ítems cotizados y generará un PDF sin descontar "
                       "stock ni alterar saldos."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addWidget(new QLabel(QStringLiteral("Observación / Nota (opcional)"), this));
    m_note->setObjectName(QStringLiteral("quoteNote"));
    layout->addWidget(m_note);
    m_error->setObjectName(QStringLiteral("quoteError"));
    m_error->setProperty("textRole", QStringLiteral("error"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *cancel = button(QStringLiteral("Cancelar"), QStringLiteral("cancelButton"),
                                 QStringLiteral("text"), this);
    QPushButton *save = button(QStringLiteral("Guardar y PDF"), QStringLiteral("saveQuote"),
                               QStringLiteral("filled"), this);
    save->setIcon(themedIcon(IconKind::Backup, IconTone::OnPrimary));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] { saveAndShare(); });
    resize(int(dialogWidth(parent ? parent : this, 460)), sizeHint().height());
}

// Saves first, so a MessageError keeps the dialog open with its note for another try, and the
// result is nullopt. accept only sets the result and hides the dialog; the function runs on and
// shares the quote the service returned, not the lines held here.
std::optional<Quote> SaveQuoteDialog::saveAndShare()
{
    std::optional<Quote> quote;
    try {
        quote = m_sales.saveQuote(m_lines, m_client, m_note->text(), m_subtotal);
    } catch (const MessageError &error) {
        m_error->setText(QStringLiteral("No se pudo guardar el presupuesto: ") + error.message());
        m_error->show();
        return std::nullopt;
    }
    accept();
    startSharing(*quote);
    return quote;
}

// Keeps references to the service, the list and the cart, which must outlive the dialog. The
// product source is a function called only in convert, so products are read at that moment and not
// on opening.
QuotesDialog::QuotesDialog(QWidget *parent, SalesService &sales, QuotesList &quotes,
                           CartState &cart, std::function<QList<Product>()> liveProducts)
    : QDialog(parent),
      m_sales(sales),
      m_quotes(quotes),
      m_cart(cart),
      m_liveProducts(std::move(liveProducts))
{
    setObjectName(QStringLiteral("quotesDialog"));
    setWindowTitle(QStringLiteral("Presupuestos"));
    const QWidget *window = parent ? parent : this;
    resize(int(dialogWidth(window, 650)), int(dialogHeight(window, 0.7)));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QHBoxLayout;
    heading->addWidget(new IconView(IconKind::Briefcase, 24, IconTone::Primary, this));
    heading->addWidget(titleLabel(QStringLiteral("Presupuestos"), this), 1);
    layout->addLayout(heading);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    m_body = new QVBoxLayout(content);
    m_body->setSpacing(8);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *close = button(QStringLiteral("Cerrar"), QStringLiteral("closeButton"),
                                QStringLiteral("text"), this);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Queued, because convert runs inside a card's click and invalidates this list: a direct
    // rebuild would delete the button whose signal is still being handled.
    connect(&m_quotes, &StateHolderBase::changed, this, &QuotesDialog::rebuild,
            Qt::QueuedConnection);
    rebuild();
}

// Replaces the whole body; taken items and their widgets are deleted by hand, as takeAt gives up
// the items. Only the cards get a closing stretch, which keeps them at the top; the single labels
// take stretch factor 1 and fill the height themselves.
void QuotesDialog::rebuild()
{
    while (QLayoutItem *item = m_body->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget *content = m_body->parentWidget();
    try {
        const QList<Quote> &quotes = m_quotes.value();
        if (quotes.isEmpty()) {
            auto *empty = new QLabel(QStringLiteral("No hay presupuestos guardados."), content);
            empty->setObjectName(QStringLiteral("noQuotes"));
            empty->setAlignment(Qt::AlignCenter);
            m_body->addWidget(empty, 1);
            return;
        }
        for (const Quote &quote : quotes)
            m_body->addWidget(quoteCard(quote, this, content));
    } catch (const DatabaseError &error) {
        auto *failure = new QLabel(QStringLiteral("Error: ") + error.message(), content);
        failure->setProperty("textRole", QStringLiteral("error"));
        m_body->addWidget(failure, 1);
        return;
    }
    m_body->addStretch();
}

// The order matters. Products are read before the cart is touched, so a MessageError there leaves
// cart, quote and dialog as they were. The cart is loaded before the quote is marked, so an
// exception while loading cannot leave a quote marked as converted.
void QuotesDialog::convert(const Quote &quote)
{
    QList<Product> products;
    try {
        products = m_liveProducts ? m_liveProducts() : QList<Product>();
    } catch (const MessageError &error) {
        showSnackBar(this, QStringLiteral("No se pudo cargar el presupuesto: ") + error.message(),
                     SnackKind::Error);
        return;
    }
    loadQuoteIntoCart(m_cart, quote, products);
    try {
        m_sales.markQuoteConverted(quote.id);
    } catch (const MessageError &error) {
        // The cart is filled all the same; the quote stays pending and can be loaded again.
        qWarning().noquote() << "The quote could not be marked converted:" << error.message();
    }
    m_quotes.invalidate();
    // This dialog is closing, so the success message goes on the parent; without a parent it is
    // skipped.
    QWidget *context = parentWidget();
    accept();
    if (context)
        showSnackBar(context, QStringLiteral("¡Presupuesto cargado al carrito listo para cobrar!"),
                     SnackKind::Success);
}

// The lambdas capture quotes and liveProducts by reference and run after this function has
// returned, so both objects must outlive the hooks. The screen comes in with each call.
void installQuoteHooks(PosHooks &hooks, QuotesList &quotes, LiveProducts &liveProducts)
{
    hooks.saveQuote = [&quotes](PosScreen &screen) {
        // One copy of the lines feeds the check, the dialog and the subtotal, so the total handed
        // over belongs to exactly these lines. An empty cart opens no dialog.
        const QList<CartLine> lines = screen.pos().cart().lines();
        if (lines.isEmpty())
            return;
        ModalDialog<SaveQuoteDialog> dialog(&screen, SalesService::instance(), lines,
                                            screen.selectedClient(), cartSubtotal(lines));
        // A cancelled dialog leaves the sale as it is and only puts the focus back on the search.
        if (!dialog.exec()) {
            screen.focusSearch();
            return;
        }
        quotes.invalidate();
        screen.clearSale();
    };
    // The inner block destroys the dialog before the search gets the focus. The result of exec is
    // not needed, since convert has already filled the cart by then.
    hooks.openQuotes = [&quotes, &liveProducts](PosScreen &screen) {
        {
            ModalDialog<QuotesDialog> dialog(&screen, SalesService::instance(), quotes,
                                             screen.pos().cart(),
                                             [&liveProducts] { return liveProducts.value(); });
            dialog.exec();
        }
        screen.focusSearch();
    };
}
