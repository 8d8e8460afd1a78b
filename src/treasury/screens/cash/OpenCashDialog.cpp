/*
 * Asks for the opening float and optional notes and opens a cash session with them. openCash()
 * reads the float, passes it to CashSessionService and accepts the dialog only if that call does
 * not throw. A bad amount and a failed call share the m_error label and leave the dialog open with
 * its text intact, so a true result from showOpenCashDialog() means that the session was opened.
 */
#include "OpenCashDialog.h"

#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/DrawerPalette.h"

#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/TakenAmountHint.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The buddy ties the label to its input for keyboard shortcuts and accessibility, so the input
// must exist before the label is made.
QLabel *fieldLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

// The service is held by reference and must outlive the dialog. The inputs are created in the
// initializer list, ready for the labels and the hint that refer to them.
OpenCashDialog::OpenCashDialog(CashSessionService &cash, QWidget *parent)
    : QDialog(parent),
      m_cash(cash),
      m_amount(new QLineEdit(this)),
      m_notes(new QLineEdit(this)),
      m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("openCashDialog"));
    setWindowTitle(QStringLiteral("Apertura de Caja Diaria"));
    setModal(true);

    auto *icon = new IconView(IconKind::PointOfSale, 26, IconTone::Primary, this);
    icon->setColor(drawerpalette::kGreen800);
    auto *title = new QLabel(QStringLiteral("Apertura de Caja Diaria"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(icon);
    header->addWidget(title, 1);

    auto *intro =
        new QLabel(QStringLiteral("Para comenzar a cobrar y registrar el dinero en efectivo, "
                                  "ingresá el fondo inicial de cambio."),
                   this);
    intro->setWordWrap(true);

    m_amount->setObjectName(QStringLiteral("openCashAmount"));
    // Only a hint: an untouched field still yields an empty string, not 0.00, when openCash()
    // reads it.
    m_amount->setPlaceholderText(QStringLiteral("0.00"));
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto *prefix = new QLabel(QStringLiteral("$ "), this);
    auto *amountRow = new QHBoxLayout;
    amountRow->setSpacing(4);
    amountRow->addWidget(prefix);
    amountRow->addWidget(m_amount, 1);
    m_error->setObjectName(QStringLiteral("openCashError"));
    m_error->setProperty("textRole", QStringLiteral("error"));
    // The label can carry text taken from an exception, which must not be interpreted as markup.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->hide();

    m_notes->setObjectName(QStringLiteral("openCashNotes"));
    m_notes->setPlaceholderText(QStringLiteral("Ej: Turno Mañana / Tarde"));

    auto *info = new QLabel(QStringLiteral("Si realizaste ventas hoy antes de abrir, se incluirán "
                                           "automáticamente en este turno."),
                            this);
    info->setObjectName(QStringLiteral("openCashInfo"));
    info->setWordWrap(true);
    // The object name in the selector keeps the box styling on this label alone.
    info->setStyleSheet(
        QStringLiteral("QLabel#openCashInfo { background: %1; color: %2; "
                       "border-radius: 8px; padding: 10px; }")
            .arg(cssColor(drawerpalette::kGreen50), cssColor(drawerpalette::kGreen800)));

    auto *cancel = new QPushButton(QStringLiteral("Cancelar / Posponer"), this);
    cancel->setObjectName(QStringLiteral("openCashCancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    cancel->setAutoDefault(false);
    auto *open = new QPushButton(QStringLiteral("ABRIR CAJA"), this);
    open->setObjectName(QStringLiteral("openCashConfirm"));
    open->setProperty("variant", QStringLiteral("filled"));
    open->setIcon(coloredIcon(IconKind::Lock, Qt::white));
    // Enter in either field therefore tries to open the cash, while the cancel button has
    // auto-default off and cannot take that role when focused.
    open->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(open, &QPushButton::clicked, this, &OpenCashDialog::openCash);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(open);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addWidget(
        fieldLabel(QStringLiteral("Fondo Inicial de Caja (Efectivo)"), m_amount, this));
    layout->addLayout(amountRow);
    layout->addWidget(new TakenAmountHint(m_amount, this));
    // Placed right under the amount, the field it mostly concerns; while hidden it takes no space.
    layout->addWidget(m_error);
    layout->addWidget(fieldLabel(QStringLiteral("Observaciones (opcional)"), m_notes, this));
    layout->addWidget(m_notes);
    layout->addWidget(info);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Fixes the width only when there is a parent to size against.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 420)));
}

// Leaves the dialog open on every path but success, so the user can correct the amount or try
// again.
void OpenCashDialog::openCash()
{
    // readOpeningFloat() alone decides what counts as a valid float; no value means refused, and
    // the service is not called.
    const std::optional<double> amount = readOpeningFloat(m_amount->text());
    if (!amount) {
        m_error->setText(kInvalidAmountMessage);
        m_error->show();
        return;
    }
    // Notes made only of blanks become empty here and are passed as nullopt, while " Turno Tarde "
    // is passed as "Turno Tarde".
    const QString notes = m_notes->text().trimmed();
    try {
        // The first argument is a constant, so each session opened from this dialog carries the
        // same name, whoever is at the till.
        m_cash.openCashSession(QStringLiteral("Cajero POS"), *amount,
                               notes.isEmpty() ? std::nullopt : std::optional<QString>(notes));
    } catch (const std::exception &e) {
        // Replaces any earlier message, so the label tells only the latest problem.
        m_error->setText(failureText(QStringLiteral("abrir la caja"), e));
        m_error->show();
        return;
    }
    accept();
}

// False means that the user cancelled or postponed, possibly after failed attempts.
bool showOpenCashDialog(QWidget *screen, TreasuryState &state)
{
    ModalDialog<OpenCashDialog> dialog(state.cashSession(), screen);
    return dialog.exec();
}
