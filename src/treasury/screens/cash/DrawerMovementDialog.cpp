/*
 * Takes cash out of the drawer as a withdrawal or an expense, through one dialog that serves both.
 * The constructor creates the widgets of both modes once, and setWithdrawal() then shows, hides
 * and relabels them, so a switch of mode never recreates a field. Edits of the amount go through
 * updateWarning(), which only informs, while save() validates, hands the movement to
 * CashSessionService and accepts the dialog when that call returns normally.
 * runDrawerMovementDialog() reads the success text after exec() and shows it over the parent.
 */
#include "DrawerMovementDialog.h"

#include "DrawerMovementWording.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashSessionService.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftTotalsRules.h"

#include "app/TypedNumber.h"
#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/TakenAmountHint.h"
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

// The label starts hidden and takes no room in the layout until a check or a failure shows it.
// Plain text matters because some messages are built from typed text or from an exception, and
// markup in them must appear literally.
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

// One half of the Retiro/Gasto switch. The button is merely checkable; that exactly one half stays
// checked comes from the exclusive QButtonGroup in the constructor. Auto-default is off so that a
// focused segment does not take over from the confirm button as the one Enter presses.
QPushButton *segment(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(true);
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

// Built on the first call and kept until the program ends, which matters because the dialog stores
// a reference to its wording, not a copy. The empty receipt label and empty notes are read by
// setWithdrawal() as "keep these widgets hidden".
const DrawerMovementWording &posDrawerWording()
{
    static const DrawerMovementWording wording{
        .withdrawalTitle = QStringLiteral("Retiro de Dinero de Gaveta"),
        .expenseTitle = QStringLiteral("Pagar Gasto con Dinero de Caja"),
        .withdrawalIcon = IconKind::ArrowForward,
        .expenseIcon = IconKind::PriceTag,
        .availablePrefix = QStringLiteral("Disponible en gaveta: $"),
        .withdrawalSegment = QStringLiteral("Retiro"),
        .expenseSegment = QStringLiteral("Gasto"),
        .amountLabel = QStringLiteral("Importe ($)"),
        .amountInvalid = QStringLiteral("Ingrese un importe mayor a $0"),
        .tellsNotANumber = false,
        .reasonLabel = QStringLiteral("Motivo *"),
        .categoryLabel = QStringLiteral("Categoría *"),
        .expenseCategories = {QStringLiteral("Fletes / Logística"), QStringLiteral("Insumos / Limpieza"),
                              QStringLiteral("Servicios (Luz/Gas/Agua)"), QStringLiteral("Alquiler"),
                              QStringLiteral("Sueldos / Honorarios"), QStringLiteral("Mantenimiento"),
                              QStringLiteral("Varios")},
        .defaultCategory = QStringLiteral("Fletes / Logística"),
        .withdrawalDetailLabel = QStringLiteral("Detalle (Opcional)"),
        .withdrawalDetailHint = QStringLiteral("Ej: Retiro socio"),
        .expenseDescriptionLabel = QStringLiteral("Descripción del Gasto *"),
        .expenseDescriptionHint = QStringLiteral("Ej: Pago de flete"),
        .descriptionRequired = QStringLiteral("Requerido"),
        .receiptLabel = {},
        .receiptHint = {},
        .withdrawalNote = {},
        .expenseNote = {},
        .withdrawalConfirm = QStringLiteral("Confirmar Retiro"),
        .expenseConfirm = QStringLiteral("Pagar Gasto"),
        .warning =
            [](double, double available) {
                // Only the available amount is quoted; the typed one is ignored here, although the
                // signature offers it to other wordings.
                return QStringLiteral("⚠️ Atención: supera el efectivo disponible en gaveta ($")
                    + formatFixed(available) + QStringLiteral(").");
            },
        .success =
            [](bool withdrawal, double amount) {
                // The + operators bind tighter than ?:, so each branch is a complete sentence with
                // its own amount and ending.
                return withdrawal ? QStringLiteral("¡Retiro de $") + formatFixed(amount)
                        + QStringLiteral(" descontado de la gaveta!")
                                  : QStringLiteral("¡Gasto de $") + formatFixed(amount)
                        + QStringLiteral(" pagado con dinero de caja!");
            },
        .preferredWidth = 440,
    };
    return wording;
}

// The order counts: a combo box filled from empty selects its first item, so the first reason is
// preselected. The chosen text itself is what save() passes on as the movement's category, so
// changing a string here changes what is recorded from then on.
const QStringList &drawerWithdrawalReasons()
{
    static const QStringList reasons{
        QStringLiteral("Retiro de Recaudación / Dueño"),
        QStringLiteral("Depósito a Banco / Caja Fuerte"),
        QStringLiteral("Retiro Personal"),
        QStringLiteral("Cambio / Sencillo"),
        QStringLiteral("Otro Retiro de Efectivo"),
    };
    return reasons;
}

// Both cash and wording are kept as references and must outlive the dialog. The texts that depend
// on the mode are left blank during construction and filled by setWithdrawal() at the end.
DrawerMovementDialog::DrawerMovementDialog(CashSessionService &cash, double available,
                                           const DrawerMovementWording &wording,
                                           const QString &userName, QWidget *parent)
    : QDialog(parent),
      m_cash(cash),
      m_wording(wording),
      m_userName(userName),
      m_available(available),
      m_titleIcon(new IconView(wording.withdrawalIcon, 24, IconTone::Primary, this)),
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
      m_receiptLabel(new QLabel(wording.receiptLabel, this)),
      m_receipt(new QLineEdit(this)),
      m_note(new QLabel(this)),
      m_failure(
          messageLabel(QStringLiteral("drawerMovementFailure"), QStringLiteral("error"), this)),
      m_confirm(new QPushButton(this))
{
    setObjectName(QStringLiteral("drawerMovementDialog"));
    setModal(true);
    m_title->setObjectName(QStringLiteral("drawerMovementTitle"));
    m_title->setProperty("textRole", QStringLiteral("title"));

    auto *availableLine
        = new QLabel(wording.availablePrefix + formatFixed(available), this);
    availableLine->setObjectName(QStringLiteral("drawerAvailable"));
    availableLine->setStyleSheet(
        QStringLiteral("QLabel#drawerAvailable { background: %1; color: %2; "
                       "border: 1px solid %3; border-radius: 8px; padding: 10px; "
                       "font-weight: bold; }")
            .arg(cssColor(drawerpalette::kGreen50), cssColor(drawerpalette::kGreen800),
                 cssColor(drawerpalette::kGreen300)));

    QPushButton *withdrawal
        = segment(wording.withdrawalSegment, QStringLiteral("drawerModeWithdrawal"), this);
    QPushButton *expense
        = segment(wording.expenseSegment, QStringLiteral("drawerModeExpense"), this);
    // The ids carry the mode: 1 is a withdrawal, 0 an expense. The idClicked handler turns them
    // into the bool for setWithdrawal(), so the numbers and the comparison there must change
    // together.
    m_mode->addButton(withdrawal, 1);
    m_mode->addButton(expense, 0);
    m_mode->setExclusive(true);
    // idClicked reports user clicks only, so this check does not run setWithdrawal(); the explicit
    // call at the end of the constructor brings the rest of the dialog into line with it.
    withdrawal->setChecked(true);
    connect(m_mode, &QButtonGroup::idClicked, this, [this](int id) { setWithdrawal(id == 1); });
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    segments->addWidget(withdrawal, 1);
    segments->addWidget(expense, 1);

    auto *amountLabel = new QLabel(wording.amountLabel, this);
    amountLabel->setBuddy(m_amount);
    m_amount->setObjectName(QStringLiteral("drawerAmount"));
    // This only suggests a keyboard layout to input methods and filters nothing, so letters can
    // still be typed or pasted and save() has to parse the text itself.
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->addAction(coloredIcon(IconKind::Wallet, drawerpalette::kGreen800),
                        QLineEdit::LeadingPosition);
    connect(m_amount, &QLineEdit::textChanged, this, &DrawerMovementDialog::updateWarning);

    m_choiceLabel->setBuddy(m_reason);
    m_reason->setObjectName(QStringLiteral("drawerReason"));
    m_reason->addItems(drawerWithdrawalReasons());
    m_category->setObjectName(QStringLiteral("drawerCategory"));
    m_category->addItems(wording.expenseCategories);
    // A default that is not among the categories changes nothing in this non-editable box, leaving
    // the first category selected.
    m_category->setCurrentText(wording.defaultCategory);

    m_descriptionLabel->setBuddy(m_description);
    m_description->setObjectName(QStringLiteral("drawerDescription"));
    m_receiptLabel->setBuddy(m_receipt);
    m_receipt->setObjectName(QStringLiteral("drawerReceiptNumber"));
    m_receipt->setPlaceholderText(wording.receiptHint);
    m_note->setObjectName(QStringLiteral("drawerNote"));
    m_note->setProperty("textRole", QStringLiteral("muted"));
    m_note->setWordWrap(true);

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("drawerMovementCancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    cancel->setAutoDefault(false);
    m_confirm->setObjectName(QStringLiteral("drawerMovementConfirm"));
    m_confirm->setProperty("variant", QStringLiteral("filled"));
    m_confirm->setIcon(coloredIcon(IconKind::TaskDone, Qt::white));
    // Enter in one of the line edits therefore runs save().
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
    layout->addWidget(new TakenAmountHint(m_amount, this));
    layout->addWidget(m_amountError);
    layout->addWidget(m_warning);
    // Both combo boxes sit in consecutive rows under one shared label. As a hidden widget takes no
    // space, the visible one always appears directly below it.
    layout->addWidget(m_choiceLabel);
    layout->addWidget(m_reason);
    layout->addWidget(m_category);
    layout->addWidget(m_descriptionLabel);
    layout->addWidget(m_description);
    layout->addWidget(m_descriptionError);
    layout->addWidget(m_receiptLabel);
    layout->addWidget(m_receipt);
    layout->addWidget(m_note);
    layout->addWidget(m_failure);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Has to come after the widgets are in the layout: it sets the title, labels and confirm text
    // for the first time, hides the widgets of the other mode and sizes the dialog to what
    // remains.
    setWithdrawal(true);
    // With the width fixed, the later adjustSize() calls can change only the height as messages
    // come and go. Without a parent the width stays free.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, wording.preferredWidth)));
    m_amount->setFocus();
}

// Applies a mode to the whole dialog and is the only place that changes m_withdrawal. It touches
// labels, hints and visibility but no typed text or combo selection, so switching back and forth
// loses nothing.
void DrawerMovementDialog::setWithdrawal(bool withdrawal)
{
    m_withdrawal = withdrawal;
    const DrawerMovementWording &w = m_wording;
    const QString title = withdrawal ? w.withdrawalTitle : w.expenseTitle;
    setWindowTitle(title);
    m_title->setText(title);
    m_titleIcon->setKind(withdrawal ? w.withdrawalIcon : w.expenseIcon);
    m_choiceLabel->setText(withdrawal ? w.reasonLabel : w.categoryLabel);
    // The label serves two boxes, so its buddy must follow the visible one, or a label shortcut
    // would aim at a hidden widget.
    m_choiceLabel->setBuddy(withdrawal ? static_cast<QWidget *>(m_reason) : m_category);
    m_reason->setVisible(withdrawal);
    m_category->setVisible(!withdrawal);
    m_descriptionLabel->setText(withdrawal ? w.withdrawalDetailLabel : w.expenseDescriptionLabel);
    m_description->setPlaceholderText(withdrawal ? w.withdrawalDetailHint : w.expenseDescriptionHint);
    // The description is required for an expense only, so an error from an earlier save must not
    // linger under the optional detail of a withdrawal. The amount error can stay, since the
    // amount rule is the same in both modes.
    m_descriptionError->hide();
    // The receipt number is asked for an expense only, but what was typed stays.
    const bool receipt = !withdrawal && !w.receiptLabel.isEmpty();
    // With the point of sale's wording the receipt label is empty, so this pair stays hidden in
    // both modes.
    m_receiptLabel->setVisible(receipt);
    m_receipt->setVisible(receipt);
    m_note->setText(withdrawal ? w.withdrawalNote : w.expenseNote);
    m_note->setVisible(!m_note->text().isEmpty());
    m_confirm->setText(withdrawal ? w.withdrawalConfirm : w.expenseConfirm);
    // Rows have just appeared or vanished, so the height is recomputed.
    adjustSize();
}

// Runs on each change of the amount text and never blocks saving. Text that does not parse simply
// hides the warning; complaining about it is left to save().
void DrawerMovementDialog::updateWarning()
{
    const std::optional<double> amount = parseTypedNumber(m_amount->text());
    // Both amounts go through amountCents(), so the comparison does not depend on raw doubles.
    // With 1000 available, typing 1200 shows the warning and typing 1000 does not. When the
    // available amount is zero or negative, no warning is shown at all.
    const bool above = amount && m_available > 0 && amountCents(*amount) > amountCents(m_available);
    if (above)
        m_warning->setText(m_wording.warning(*amount, m_available));
    m_warning->setVisible(above);
    adjustSize();
}

// Checks both fields before returning, so a user with a bad amount and a missing description sees
// both errors at once. Nothing reaches the service until both are valid.
void DrawerMovementDialog::save()
{
    const std::optional<double> amount = parseTypedNumber(m_amount->text());
    const bool amountValid = amount && *amount > 0;
    // True only for non-blank text that does not parse, and only if the wording asks for that
    // distinction. With tellsNotANumber false, "abc", an empty field and 0 all give the
    // amountInvalid text.
    const bool notANumber = !amount && m_wording.tellsNotANumber && !m_amount->text().trimmed().isEmpty();
    m_amountError->setText(notANumber ? notANumberMessage(m_amount->text()) : m_wording.amountInvalid);
    m_amountError->setVisible(!amountValid);
    const QString typed = m_description->text().trimmed();
    // A withdrawal passes with an empty detail; an expense needs more than blanks, because the
    // text was trimmed first.
    const bool descriptionValid = m_withdrawal || !typed.isEmpty();
    m_descriptionError->setText(m_wording.descriptionRequired);
    m_descriptionError->setVisible(!descriptionValid);
    adjustSize();
    if (!amountValid || !descriptionValid)
        return;

    const QString category = m_withdrawal ? m_reason->currentText() : m_category->currentText();
    const QString receipt = m_receipt->text().trimmed();
    try {
        // An empty detail is replaced by the category: "Retiro Personal" without a detail is
        // recorded with that text in both places. For an expense the fallback never applies, as
        // the check above already demanded a description. A blank receipt number is passed as
        // nullopt, not as an empty string.
        m_cash.recordDrawerMovement(category, typed.isEmpty() ? category : typed, m_withdrawal, m_userName,
                                    *amount, receipt.isEmpty() ? std::nullopt : std::optional<QString>(receipt));
    } catch (const std::exception &e) {
        // The dialog stays open with its fields untouched, so the user can press confirm again.
        m_failure->setText(failureText(QStringLiteral("registrar el movimiento"), e));
        m_failure->show();
        adjustSize();
        return;
    }
    // Set before accept(), because the caller reads the message as soon as exec() returns.
    m_successMessage = m_wording.success(m_withdrawal, *amount);
    accept();
}

// Returns false when the dialog was cancelled, which includes giving up after a failed save.
bool runDrawerMovementDialog(QWidget *parent, CashSessionService &cash, double available,
                             const DrawerMovementWording &wording, const QString &userName)
{
    ModalDialog<DrawerMovementDialog> dialog(cash, available, wording, userName, parent);
    if (!dialog.exec())
        return false;
    const QString message = dialog->successMessage();
    // Without a parent there is nowhere to show the message, yet the movement is stored, so the
    // result is still true.
    if (parent)
        showSnackBar(parent, message, SnackKind::Success);
    return true;
}

// Delegates to the overload above and discards nothing: its result is passed straight to the
// caller.
bool runDrawerMovementDialog(QWidget *parent, TreasuryState &state, const CashRegister &session,
                             double available)
{
    return runDrawerMovementDialog(parent, state.cashSession(), available, posDrawerWording(), session.openedBy);
}
