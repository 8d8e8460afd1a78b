/*
 * Collects the data of a cheque in a form and turns it into a CheckRecord for FinanceRepository.
 * The constructor lays out the fields, keeps their line edits in members and stores the field
 * checks in m_validate, which save() runs before it reads a value. The payment date lives in
 * m_paymentDate rather than in a widget: the tile only displays it, and after construction
 * setPaymentDay() is the one place that changes it. pickDate() feeds that method from
 * ChequeDatePicker.
 */
#include "NewChequeDialog.h"

#include "HubWidgets.h"
#include "treasury/FinanceRepository.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "app/TextFormat.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/TakenAmountHint.h"
#include "ui/WindowMetrics.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Microseconds in 24 hours (24 × 60 × 60 × 1,000,000), the unit addMicroseconds() takes. The
// 64-bit type matters, since 30 * kDay is 2,592,000,000,000 and would overflow 32 bits.
constexpr qint64 kDay = 86'400'000'000;

QLabel *errorLabel(const QString &name, QWidget *parent)
{
    QLabel *label = cashLabel({}, name, parent);
    label->setProperty("textRole", QStringLiteral("error"));
    label->hide();
    return label;
}

// A labelled field with its message under it, added to the form.
struct FormField
{
    QLineEdit *edit;
    QLabel *label;
    QLabel *error;
};

FormField addField(QVBoxLayout *form, QWidget *parent, const QString &label, const QString &name,
                   IconKind icon)
{
    // The struct holds plain pointers and parent owns the widgets, so copies such as those
    // captured by m_validate stay usable as long as the form exists. The error label's object name
    // derives from the field's: "chequeBank" gives "chequeBankError".
    FormField field{new QLineEdit(parent), new QLabel(label, parent),
                    errorLabel(name + QStringLiteral("Error"), parent)};
    field.label->setBuddy(field.edit);
    field.edit->setObjectName(name);
    field.edit->addAction(themedIcon(icon, IconTone::Muted), QLineEdit::LeadingPosition);
    form->addWidget(field.label);
    form->addWidget(field.edit);
    form->addWidget(field.error);
    return field;
}

// Keeps an optional text absent rather than empty: "  " trims to nothing and gives nullopt, while
// " abc " gives "abc".
std::optional<QString> trimmedOrNone(const QLineEdit *edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

QPair<QDate, QDate> chequeDateRange(const QDate &today)
{
    // With today at 15 June 2024, five years on is 15 June 2029, so the end stays 1 January 2030;
    // with 10 March 2026 it moves to 10 March 2031.
    return {QDate(2020, 1, 1), std::max(QDate(2030, 1, 1), today.addYears(5))};
}

ChequeDatePicker::ChequeDatePicker(const QDate &start, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("chequeDatePicker"));
    setWindowTitle(QStringLiteral("Fecha de Cobro / Vencimiento"));
    auto *calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("chequeCalendar"));
    const auto [first, last] = chequeDateRange(DateTime::now().toLocalQDateTime().date());
    // The range is set before the selection because QCalendarWidget keeps the selected date inside
    // its range; a start outside it shows as the nearest end.
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(start);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking a day or pressing Enter on it accepts at once, without a press of OK.
    connect(calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
}

QDate ChequeDatePicker::day() const
{
    // Finds the calendar by its type, so the dialog must hold just this one QCalendarWidget. It
    // still exists after the dialog has closed, which is when pickDate() asks.
    return findChild<QCalendarWidget *>()->selectedDate();
}

NewChequeDialog::NewChequeDialog(FinanceRepository &repository, QWidget *parent)
    : QDialog(parent),
      m_repository(repository),
      m_paymentDate(DateTime::now().addMicroseconds(30 * kDay)),
      m_thirdParty(new QRadioButton(QStringLiteral("De Terceros"), this)),
      m_dateTile(new QPushButton(this)),
      m_failure(errorLabel(QStringLiteral("chequeFailure"), this))
{
    setObjectName(QStringLiteral("newChequeDialog"));
    setWindowTitle(QStringLiteral("Registrar Nuevo Cheque"));
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(IconKind::Add, 24, IconTone::Primary, this));
    auto *title = cashLabel(QStringLiteral("Registrar Nuevo Cheque"),
                            QStringLiteral("chequeDialogTitle"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(title, 1);

    auto *body = new QWidget(this);
    auto *form = new QVBoxLayout(body);
    form->setContentsMargins(0, 0, 6, 0);
    form->setSpacing(6);
    auto *own = new QRadioButton(QStringLiteral("Propio"), body);
    own->setObjectName(QStringLiteral("chequeOwn"));
    m_thirdParty->setObjectName(QStringLiteral("chequeThirdParty"));
    m_thirdParty->setChecked(true);
    auto *types = new QButtonGroup(this);
    types->addButton(m_thirdParty);
    types->addButton(own);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(m_thirdParty);
    typeRow->addWidget(own);
    typeRow->addStretch();
    form->addLayout(typeRow);

    const FormField number = addField(form, body, QStringLiteral("Número de Cheque *"),
                                      QStringLiteral("chequeNumber"), IconKind::Receipt);
    const FormField bank = addField(form, body,
                                    QStringLiteral("Banco Emisor * (ej. Galicia, Santander)"),
                                    QStringLiteral("chequeBank"), IconKind::Storefront);
    const FormField amount = addField(form, body, QStringLiteral("Importe ($)"),
                                      QStringLiteral("chequeAmount"), IconKind::Wallet);
    amount.edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // addField() stacks label, edit and error, so the index after the edit puts the hint between
    // the input and its error message.
    form->insertWidget(form->indexOf(amount.edit) + 1, new TakenAmountHint(amount.edit, body));
    const FormField issuer = addField(form, body, QStringLiteral("Titular / Emisor *"),
                                      QStringLiteral("chequeIssuer"), IconKind::Person);
    const FormField client = addField(form, body, QStringLiteral("Recibido de Cliente (Opcional)"),
                                      QStringLiteral("chequeClient"), IconKind::People);
    m_number = number.edit;
    m_bank = bank.edit;
    m_amount = amount.edit;
    m_issuer = issuer.edit;
    m_client = client.edit;
    m_clientLabel = client.label;
    // Connected after setChecked(true), so the initial state does not run it; the client field
    // starts visible, which matches the preselected third-party type.
    connect(m_thirdParty, &QRadioButton::toggled, this, [this](bool thirdParty) {
        m_client->setVisible(thirdParty);
        m_clientLabel->setVisible(thirdParty);
    });

    auto *dateCaption = new QLabel(QStringLiteral("Fecha de Cobro / Vencimiento:"), body);
    m_dateTile->setObjectName(QStringLiteral("chequeDateTile"));
    m_dateTile->setIcon(themedIcon(IconKind::Checklist, IconTone::Primary));
    m_dateTile->setLayoutDirection(Qt::RightToLeft);
    // QDialog makes its push buttons auto-default, so without this Enter in a text field could
    // open the date picker.
    m_dateTile->setAutoDefault(false);
    m_dateTile->setStyleSheet(
        QStringLiteral("QPushButton { font-weight: bold; text-align: left; padding: 10px; }"));
    connect(m_dateTile, &QPushButton::clicked, this, &NewChequeDialog::pickDate);
    form->addWidget(dateCaption);
    form->addWidget(m_dateTile);
    const FormField notes = addField(form, body, QStringLiteral("Notas u Observaciones"),
                                     QStringLiteral("chequeNotes"), IconKind::Description);
    m_notes = notes.edit;
    form->addStretch();
    QPushButton *ok = cashButton(QStringLiteral("Guardar Cheque"), QStringLiteral("chequeSave"),
                                 QStringLiteral("filled"), this);
    ok->setIcon(coloredIcon(IconKind::Save, Qt::white));
    connect(ok, &QPushButton::clicked, this, &NewChequeDialog::save);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->addLayout(header);
    // The form takes the spare height and scrolls, while m_failure and the actions sit outside it
    // and stay in view.
    layout->addWidget(hubScrollingForm(body, this), 1);
    layout->addWidget(m_failure);
    layout->addLayout(hubDialogActions(this, QStringLiteral("chequeCancel"), ok));
    setFixedWidth(int(dialogWidth(parent, 480)));
    resize(width(), int(dialogHeight(parent, 0.85)));
    setPaymentDay({});

    // The checks of the save, one per field with a message.
    const QList<FormField> required{number, bank, issuer};
    // Captures the fields by value because the FormField locals end with the constructor. The
    // checks run to the end instead of stopping at the first bad field, so a blank bank and an
    // amount of 0 show both messages after one click. Each run also hides the message of a field
    // that has since been corrected.
    m_validate = [required, amount] {
        bool valid = true;
        for (const FormField &field : required) {
            const bool blank = field.edit->text().trimmed().isEmpty();
            field.error->setText(QStringLiteral("Requerido"));
            field.error->setVisible(blank);
            valid = valid && !blank;
        }
        const bool amountValid = readPositiveAmount(amount.edit->text()).has_value();
        amount.error->setText(kInvalidAmountMessage);
        amount.error->setVisible(!amountValid);
        return valid && amountValid;
    };
}

// An invalid day leaves m_paymentDate as it is but still writes it on the tile; the constructor
// uses this to show the default date.
void NewChequeDialog::setPaymentDay(const QDate &day)
{
    if (day.isValid())
        m_paymentDate = DateTime::fromLocal(day.year(), day.month(), day.day());
    m_dateTile->setText(dateText(m_paymentDate));
}

void NewChequeDialog::pickDate()
{
    // Opens on the day now held. Cancelling keeps the date with its time of day; accepting, even
    // on the same day, sets it to midnight through setPaymentDay().
    ModalDialog<ChequeDatePicker> picker(m_paymentDate.toLocalQDateTime().date(), this);
    if (picker.exec())
        setPaymentDay(picker->day());
}

void NewChequeDialog::save()
{
    m_failure->hide();
    if (!m_validate())
        return;
    CheckRecord cheque;
    cheque.checkNumber = m_number->text().trimmed();
    cheque.bank = m_bank->text().trimmed();
    // The dereference relies on m_validate() having just parsed the same text successfully, so the
    // check must stay ahead of it.
    cheque.amount = *readPositiveAmount(m_amount->text());
    cheque.issuerName = m_issuer->text().trimmed();
    cheque.clientName = trimmedOrNone(m_client);
    cheque.notes = trimmedOrNone(m_notes);
    // The issue date is the moment of saving, whereas the default payment date counts from the
    // opening of the dialog.
    cheque.issueDate = DateTime::now();
    cheque.paymentDate = m_paymentDate;
    cheque.checkType = m_thirdParty->isChecked() ? CheckType::ThirdParty : CheckType::Own;
    cheque.status = CheckStatus::InPortfolio;
    try {
        m_repository.saveCheque(cheque);
    } catch (const std::exception &e) {
        m_failure->setText(failureText(QStringLiteral("guardar el cheque"), e));
        m_failure->show();
        return;
    }
    accept();
}
