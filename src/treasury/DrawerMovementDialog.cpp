/*
 * Takes cash out of the drawer as a withdrawal or an expense, with one form for both. m_withdrawal
 * holds the mode: setWithdrawal rewrites the texts and swaps the visible combo box, and save reads
 * it to choose the rules, the category and the success message. The typed amount is parsed on each
 * edit for the warning and again on save. The dialog is accepted only after the session service
 * has taken the movement without throwing; runDrawerMovementDialog then reads the success message
 * and shows it over the parent.
 */
#include "DrawerMovementDialog.h"

#include "CashSessionService.h"
#include "DrawerPalette.h"
#include "ShiftTotalsRules.h"
#include "TreasuryFailure.h"
#include "TreasuryState.h"

#include "data/Money.h"
#include "app/TypedNumber.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The chosen text itself is passed on as the movement's category, so rewording an entry changes
// what later movements are recorded under. The same holds for the expense categories below.
const QStringList kWithdrawalReasons{
    QStringLiteral("Retiro de Recaudación / Dueño"),
    QStringLiteral("Depósito a Banco / Caja Fuerte"),
    QStringLiteral("Retiro Personal"),
    QStringLiteral("Cambio / Sencillo"),
    QStringLiteral("Otro Retiro de Efectivo"),
};
const QStringList kExpenseCategories{
    QStringLiteral("Fletes / Logística"),
    QStringLiteral("Insumos / Limpieza"),
    QStringLiteral("Servicios (Luz/Gas/Agua)"),
    QStringLiteral("Alquiler"),
    QStringLiteral("Sueldos / Honorarios"),
    QStringLiteral("Mantenimiento"),
    QStringLiteral("Varios"),
};

// Hidden from the start, so the label takes no room in the layout until a check or a failed save
// shows it. Plain text keeps an error that contains markup characters from being rendered as rich
// text.
QLabel *messageLabel(const QString &name, const QString &role, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("textRole", role);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

QPushButton *segment(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter on a
    // focused segment would click it instead of confirming.
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 8px 18px; border: 1px solid %1; }"
                                         "QPushButton:checked { background: %2; color: %3; "
                                         "font-weight: bold; }")
                              .arg(cssColor(drawerpalette::kGrey700),
                                   cssColor(drawerpalette::kGreen50),
                                   cssColor(drawerpalette::kGreen800)));
    return button;
}

} // namespace

// The service is kept by reference and must outlive the dialog, while the session is copied. The
// available cash is the figure at opening; it is not read again while the dialog is open.
DrawerMovementDialog::DrawerMovementDialog(CashSessionService &cash, const CashRegister &session,
                                           double available, QWidget *parent)
    : QDialog(parent),
      m_cash(cash),
      m_session(session),
      m_available(available),
      m_titleIcon(new IconView(IconKind::ArrowForward, 24, IconTone::Primary, this)),
      m_title(new QLabel(this)),
      m_mode(new QButtonGroup(this)),
      m_amount(new QLineEdit(this)),
      m_amountError(
          messageLabel(QStringLiteral("drawerAmountError"), QStringLiteral("error"), this)),
      m_warning(
          messageLabel(QStringLiteral("drawerAmountWarning"), QStringLiteral("warning"), this)),
      m_choiceLabel(new QLabel(this)),
      m_reason(new QComboBox(this)),
      m_category(new QComboBox(this)),
      m_descriptionLabel(new QLabel(this)),
      m_description(new QLineEdit(this)),
      m_descriptionError(
          messageLabel(QStringLiteral("drawerDescriptionError"), QStringLiteral("error"), this)),
      m_failure(
          messageLabel(QStringLiteral("drawerMovementFailure"), QStringLiteral("error"), this)),
      m_confirm(new QPushButton(this))
{
    setObjectName(QStringLiteral("drawerMovementDialog"));
    setModal(true);
    m_title->setObjectName(QStringLiteral("drawerMovementTitle"));
    m_title->setProperty("textRole", QStringLiteral("title"));

    auto *availableLine
        = new QLabel(QStringLiteral("Disponible en gaveta: $") + formatFixed(available), this);
    availableLine->setObjectName(QStringLiteral("drawerAvailable"));
    availableLine->setStyleSheet(
        QStringLiteral("QLabel#drawerAvailable { background: %1; color: %2; "
                       "border: 1px solid %3; border-radius: 8px; padding: 10px; "
                       "font-weight: bold; }")
            .arg(cssColor(drawerpalette::kGreen50), cssColor(drawerpalette::kGreen800),
                 cssColor(drawerpalette::kGreen300)));

    QPushButton *withdrawal
        = segment(QStringLiteral("Retiro"), QStringLiteral("drawerModeWithdrawal"), this);
    QPushButton *expense
        = segment(QStringLiteral("Gasto"), QStringLiteral("drawerModeExpense"), this);
    // The ids carry the mode: 1 is a withdrawal, 0 an expense, and the idClicked handler tests for
    // 1.
    m_mode->addButton(withdrawal, 1);
    m_mode->addButton(expense, 0);
    m_mode->setExclusive(true);
    withdrawal->setChecked(true);
    connect(m_mode, &QButtonGroup::idClicked, this, [this](int id) { setWithdrawal(id == 1); });
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    segments->addWidget(withdrawal, 1);
    segments->addWidget(expense, 1);

    auto *amountLabel = new QLabel(QStringLiteral("Importe ($)"), this);
    amountLabel->setBuddy(m_amount);
    m_amount->setObjectName(QStringLiteral("drawerAmount"));
    // Only a hint for on-screen keyboards. It does not filter what is typed, so the text still has
    // to be parsed and checked on save.
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->addAction(coloredIcon(IconKind::Wallet, drawerpalette::kGreen800),
                        QLineEdit::LeadingPosition);
    connect(m_amount, &QLineEdit::textChanged, this, &DrawerMovementDialog::updateWarning);

    m_choiceLabel->setBuddy(m_reason);
    m_reason->setObjectName(QStringLiteral("drawerReason"));
    // Filling an empty combo box selects its first entry, so both lists have a choice from the
    // start and save needs no check for a missing one.
    m_reason->addItems(kWithdrawalReasons);
    m_category->setObjectName(QStringLiteral("drawerCategory"));
    m_category->addItems(kExpenseCategories);

    m_descriptionLabel->setBuddy(m_description);
    m_description->setObjectName(QStringLiteral("drawerDescription"));

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("drawerMovementCancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    cancel->setAutoDefault(false);
    m_confirm->setObjectName(QStringLiteral("drawerMovementConfirm"));
    m_confirm->setProperty("variant", QStringLiteral("filled"));
    m_confirm->setIcon(coloredIcon(IconKind::TaskDone, Qt::white));
    // Enter in the amount or the description triggers this button, and so save.
    m_confirm->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &DrawerMovementDialog::save);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_confirm);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(m_titleIcon);
    header->addWidget(m_title, 1);
    layout->addLayout(header);
    layout->addWidget(availableLine);
    layout->addSpacing(4);
    layout->addLayout(segments);
    layout->addSpacing(4);
    layout->addWidget(amountLabel);
    layout->addWidget(m_amount);
    layout->addWidget(m_amountError);
    layout->addWidget(m_warning);
    layout->addWidget(m_choiceLabel);
    layout->addWidget(m_reason);
    layout->addWidget(m_category);
    layout->addWidget(m_descriptionLabel);
    layout->addWidget(m_description);
    layout->addWidget(m_descriptionError);
    layout->addWidget(m_failure);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Needed although the withdrawal segment is already checked: setChecked does not emit
    // idClicked, so nothing has set the title, the labels or the visible combo box yet. It runs
    // last because it touches widgets configured above.
    setWithdrawal(true);
    // The width is worked out from the parent; without one the layout decides the size.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 440)));
}

// Switches the form between the two modes without clearing it: the amount, the description and the
// choice in each combo box survive going back and forth.
void DrawerMovementDialog::setWithdrawal(bool withdrawal)
{
    m_withdrawal = withdrawal;
    const QString title = withdrawal ? QStringLiteral("Retiro de Dinero de Gaveta")
                                     : QStringLiteral("Pagar Gasto con Dinero de Caja");
    setWindowTitle(title);
    m_title->setText(title);
    m_titleIcon->setKind(withdrawal ? IconKind::ArrowForward : IconKind::PriceTag);
    m_choiceLabel->setText(withdrawal ? QStringLiteral("Motivo *") : QStringLiteral("Categoría *"));
    // The buddy follows the visible combo box, so the label never points to the hidden one.
    m_choiceLabel->setBuddy(withdrawal ? static_cast<QWidget *>(m_reason) : m_category);
    m_reason->setVisible(withdrawal);
    m_category->setVisible(!withdrawal);
    m_descriptionLabel->setText(withdrawal ? QStringLiteral("Detalle (Opcional)")
                                           : QStringLiteral("Descripción del Gasto *"));
    m_description->setPlaceholderText(withdrawal ? QStringLiteral("Ej: Retiro socio")
                                                 : QStringLiteral("Ej: Pago de flete"));
    // A "required" message left from the expense mode would be wrong for a withdrawal, whose
    // detail is optional. The amount's error stays, as its rule is the same in both modes.
    m_descriptionError->hide();
    m_confirm->setText(withdrawal ? QStringLiteral("Confirmar Retiro")
                                  : QStringLiteral("Pagar Gasto"));
}

void DrawerMovementDialog::updateWarning()
{
    // Text that does not parse gives no amount, which hides the warning.
    const std::optional<double> amount = parseTypedNumber(m_amount->text());
    // Compared in cents so that floating-point noise cannot trigger the warning. With 100.00
    // available, 100.00 gives 10000 > 10000 and stays quiet, while 100.01 gives 10001 > 10000 and
    // warns.
    const bool above = amount && m_available > 0 && amountCents(*amount) > amountCents(m_available);
    m_warning->setText(
        QStringLiteral("⚠️ Atención: supera el efectivo disponible en gaveta ($")
        + formatFixed(m_available) + QStringLiteral(")."));
    m_warning->setVisible(above);
}

// Checks the fields, records the movement and closes the dialog, in that order. The warning about
// the available cash plays no part here.
void DrawerMovementDialog::save()
{
    const std::optional<double> amount = parseTypedNumber(m_amount->text());
    const bool amountValid = amount && *amount > 0;
    m_amountError->setText(QStringLiteral("Ingrese un importe mayor a $0"));
    m_amountError->setVisible(!amountValid);
    const QString typed = m_description->text().trimmed();
    // Spaces alone count as empty, since the text was trimmed. An empty description passes for a
    // withdrawal and fails for an expense.
    const bool descriptionValid = m_withdrawal || !typed.isEmpty();
    m_descriptionError->setText(QStringLiteral("Requerido"));
    m_descriptionError->setVisible(!descriptionValid);
    // Both checks have already run, so a bad amount and a missing description are reported
    // together.
    if (!amountValid || !descriptionValid)
        return;

    const QString category = m_withdrawal ? m_reason->currentText() : m_category->currentText();
    try {
        // A withdrawal without a detail uses its reason as the description: "Retiro Personal" with
        // an empty field is recorded with that text in both places.
        m_cash.recordDrawerMovement(category, typed.isEmpty() ? category : typed, m_withdrawal,
                                    m_session.openedBy, *amount);
    } catch (const std::exception &e) {
        // The dialog stays open with its fields untouched, so the user can try again.
        m_failure->setText(failureText(QStringLiteral("registrar el movimiento"), e));
        m_failure->show();
        return;
    }
    // Set before accept, because the caller reads it once the dialog has closed.
    m_successMessage = m_withdrawal ? QStringLiteral("¡Retiro de $") + formatFixed(*amount)
            + QStringLiteral(" descontado de la gaveta!")
                                    : QStringLiteral("¡Gasto de $") + formatFixed(*amount)
            + QStringLiteral(" pagado con dinero de caja!");
    accept();
}

bool runDrawerMovementDialog(QWidget *parent, TreasuryState &state, const CashRegister &session,
                             double available)
{
    ModalDialog<DrawerMovementDialog> dialog(state.cashSession(), session, available, parent);
    // Cancelling leaves here, with nothing recorded and no message.
    if (!dialog.exec())
        return false;
    const QString message = dialog->successMessage();
    // Shown over the parent because the dialog has already closed. Without a parent the message is
    // skipped, but the result is still true.
    if (parent)
        showSnackBar(parent, message, SnackKind::Success);
    return true;
}
