/*
 * Collects one new operating expense in a form and stores it through the FinanceRepository it is
 * given. The constructor builds the whole form; after that chooseMethod() ties the drawer switch
 * to the payment method, and save() checks the fields, fills an OperatingExpense and writes it.
 * The dialog is accepted only once saveExpense() has returned without throwing, and the caller
 * then reads paidFromDrawer() to word its message. The session and the drawer cash passed in serve
 * only for the note under the switch.
 */
#include "ExpenseFormDialog.h"

#include "HubWidgets.h"
#include "treasury/FinanceRepository.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "data/Money.h"
#include "ui/TakenAmountHint.h"
#include "ui/ThemeStyle.h"
#include "ui/ToggleSwitch.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kGreen(0x2E, 0x7D, 0x32);
const QColor kGrey(0x75, 0x75, 0x75);
// Goes into the combo box and is also what chooseMethod() and save() compare its text with, so the
// entry and the comparisons cannot drift apart.
const QString kCash = QStringLiteral("Efectivo");

// The label starts hidden and takes its look from the textRole property; save() decides when it
// shows.
QLabel *fieldError(const QString &text, const QString &name, QWidget *parent)
{
    QLabel *label = cashLabel(text, name, parent);
    label->setProperty("textRole", QStringLiteral("error"));
    label->hide();
    return label;
}

// The buddy link lets Qt's accessibility support name the field by this label.
QLabel *fieldLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The chosen text is stored in the expense as it stands, and ExpensesTab filters by comparing it
// exactly. A text renamed here has to be renamed in expenseFilterCategories() too, or its chip no
// longer finds new expenses.
const QStringList &expenseCategories()
{
    static const QStringList categories{
        QStringLiteral("Alquiler"),
        QStringLiteral("Servicios (Luz/Gas/Agua)"),
        QStringLiteral("Sueldos / Honorarios"),
        QStringLiteral("Fletes / Logística"),
        QStringLiteral("Mantenimiento"),
        QStringLiteral("Insumos / Limpieza"),
        QStringLiteral("Impuestos / Tasas"),
        QStringLiteral("Retiro de Efectivo / Dueño"),
        QStringLiteral("Depósito Bancario / Caja Fuerte"),
        QStringLiteral("Varios"),
    };
    return categories;
}

// Members are initialised in the order the class declares them, so m_drawerBox must stay declared
// before m_drawer, which takes it as its parent.
ExpenseFormDialog::ExpenseFormDialog(FinanceRepository &repository,
                                     const std::optional<CashRegister> &session, double drawerCash,
                                     QWidget *parent)
    : QDialog(parent),
      m_repository(repository),
      m_openedAt(DateTime::now()),
      m_category(new QComboBox(this)),
      m_description(new QLineEdit(this)),
      m_descriptionError(
          fieldError(QStringLiteral("Requerido"), QStringLiteral("expenseDescriptionError"), this)),
      m_amount(new QLineEdit(this)),
      m_amountError(fieldError(kInvalidAmountMessage, QStringLiteral("expenseAmountError"), this)),
      m_method(new QComboBox(this)),
      m_drawerBox(tintedBox(QStringLiteral("expenseDrawerBox"), kGreen, this)),
      m_drawer(new ToggleSwitch(m_drawerBox)),
      m_receipt(new QLineEdit(this)),
      m_failure(fieldError({}, QStringLiteral("expenseFailure"), this))
{
    setObjectName(QStringLiteral("expenseFormDialog"));
    setWindowTitle(QStringLiteral("Registrar Gasto Operativo"));
    auto *title = cashLabel(QStringLiteral("Registrar Gasto Operativo"),
                            QStringLiteral("expenseDialogTitle"), this);
    title->setProperty("textRole", QStringLiteral("title"));

    m_category->setObjectName(QStringLiteral("expenseCategory"));
    m_category->addItems(expenseCategories());
    m_description->setObjectName(QStringLiteral("expenseDescription"));
    m_amount->setObjectName(QStringLiteral("expenseAmount"));
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->addAction(themedIcon(IconKind::Wallet, IconTone::Muted), QLineEdit::LeadingPosition);
    m_method->setObjectName(QStringLiteral("expenseMethod"));
    // The first entry becomes current, so the form starts on "Efectivo". The signal this emits
    // does not reach chooseMethod(), which is connected further down; the switch is set to match
    // by hand instead.
    m_method->addItems({kCash, QStringLiteral("Transferencia"), QStringLiteral("Tarjeta"),
                        QStringLiteral("Cheque")});
    m_receipt->setObjectName(QStringLiteral("expenseReceipt"));

    m_drawer->setObjectName(QStringLiteral("expenseFromDrawer"));
    m_drawer->setChecked(true);
    auto *drawerLabel = cashLabel(QStringLiteral("Pagar con Dinero de Caja Diaria (Gaveta)"),
                                  QStringLiteral("expenseDrawerLabel"), m_drawerBox,
                                  QStringLiteral("font-weight: bold; border: none;"));
    // The text is fixed when the dialog is built and does not follow later changes of the cash.
    // Without a session, drawerCash is not shown.
    auto *drawerNote =
        cashLabel(session ? QStringLiteral("Disponible en gaveta: $") + formatFixed(drawerCash)
                                + QStringLiteral(". Se descontará automáticamente.")
                          : QStringLiteral("La caja diaria está cerrada actualmente."),
                  QStringLiteral("expenseDrawerNote"), m_drawerBox,
                  QStringLiteral("font-size: 12px; border: none;"));
    auto *switchRow = new QHBoxLayout;
    switchRow->addWidget(drawerLabel, 1);
    switchRow->addWidget(m_drawer);
    auto *drawerLayout = new QVBoxLayout(m_drawerBox);
    drawerLayout->setContentsMargins(12, 8, 12, 8);
    drawerLayout->addLayout(switchRow);
    drawerLayout->addWidget(drawerNote);
    // The selector names the box by its object name. A plain QFrame rule would also reach the
    // labels inside, since QLabel is a QFrame.
    auto paintBox = [this] {
        const QColor tone = m_drawer->isChecked() ? kGreen : kGrey;
        m_drawerBox->setStyleSheet(
            QStringLiteral("QFrame#expenseDrawerBox { background: %1; border: 1px solid %2; "
                           "border-radius: 12px; }")
                .arg(cssColor(withOpacity(tone, 0.08)), cssColor(withOpacity(tone, 0.5))));
    };
    connect(m_drawer, &ToggleSwitch::toggled, this, paintBox);
    // The switch was already turned on before the connection was made, so the first painting has
    // to be asked for.
    paintBox();
    connect(m_method, &QComboBox::currentTextChanged, this, &ExpenseFormDialog::chooseMethod);

    auto *body = new QWidget(this);
    auto *form = new QVBoxLayout(body);
    form->setContentsMargins(0, 0, 6, 0);
    form->setSpacing(4);
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("Categoría *"), m_category},
        {QStringLiteral("Descripción del Gasto *"), m_description},
        {QStringLiteral("Importe ($)"), m_amount},
        {QStringLiteral("Método de Pago"), m_method},
    };
    for (const auto &[text, field] : fields) {
        form->addWidget(fieldLabel(text, field, body));
        form->addWidget(field);
        if (field == m_description)
            form->addWidget(m_descriptionError);
        if (field == m_amount) {
            form->addWidget(new TakenAmountHint(m_amount, body));
            form->addWidget(m_amountError);
        }
        form->addSpacing(6);
    }
    form->addWidget(m_drawerBox);
    form->addSpacing(6);
    form->addWidget(fieldLabel(QStringLiteral("N° Factura / Ticket (Opcional)"), m_receipt, body));
    form->addWidget(m_receipt);
    form->addStretch();
    QPushButton *ok = cashButton(QStringLiteral("Guardar Gasto"), QStringLiteral("expenseSave"),
                                 QStringLiteral("filled"), this);
    ok->setIcon(coloredIcon(IconKind::Save, Qt::white));
    connect(ok, &QPushButton::clicked, this, &ExpenseFormDialog::save);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->addWidget(title);
    // Only the fields scroll. The title, the failure text and the buttons stay outside, so the
    // message of a failed save is in view wherever the form is scrolled to.
    layout->addWidget(hubScrollingForm(body, this), 1);
    layout->addWidget(m_failure);
    layout->addLayout(hubDialogActions(this, QStringLiteral("expenseCancel"), ok));
    setFixedWidth(int(dialogWidth(parent, 460)));
    // The wanted height is the dialog's hint plus the form's, capped by dialogHeight(). With hints
    // of 300 and 500, a cap of 650 gives 650 and a cap of 900 gives 800.
    resize(width(), std::min(int(dialogHeight(parent, 0.85)),
                             sizeHint().height() + body->sizeHint().height()));
}

// An earlier choice on the switch is not remembered: turned off under "Efectivo", then "Tarjeta",
// then "Efectivo" again leaves it on. Switching it off for the other methods also repaints the box
// through toggled.
void ExpenseFormDialog::chooseMethod(const QString &method)
{
    const bool cash = method == kCash;
    m_drawer->setChecked(cash);
    m_drawerBox->setVisible(cash);
}

// Both fields are checked before the early return, so both messages can show at once and a
// corrected field loses its message at the next attempt. A description of spaces alone counts as
// empty.
void ExpenseFormDialog::save()
{
    const QString description = m_description->text().trimmed();
    const std::optional<double> amount = readPositiveAmount(m_amount->text());
    m_descriptionError->setVisible(description.isEmpty());
    m_amountError->setVisible(!amount);
    m_failure->hide();
    if (description.isEmpty() || !amount)
        return;
    OperatingExpense expense;
    expense.category = m_category->currentText();
    expense.description = description;
    expense.amount = *amount;
    // A form opened at 23:58 and saved at 00:05 keeps the day on which it was opened.
    expense.date = m_openedAt;
    expense.paymentMethod = m_method->currentText();
    expense.paidFromCashRegister = expense.paymentMethod == kCash && m_drawer->isChecked();
    const QString receipt = m_receipt->text().trimmed();
    // A blank receipt number becomes no value, which lets the expense card leave out its "Comp:"
    // part.
    expense.receiptNumber = receipt.isEmpty() ? std::nullopt : std::optional<QString>(receipt);
    // On an exception the input stays as typed and the user can press the button again;
    // m_fromDrawer is set only after the write has succeeded.
    try {
        m_repository.saveExpense(expense);
    } catch (const std::exception &e) {
        m_failure->setText(failureText(QStringLiteral("guardar el gasto"), e));
        m_failure->show();
        return;
    }
    m_fromDrawer = expense.paidFromCashRegister;
    accept();
}
