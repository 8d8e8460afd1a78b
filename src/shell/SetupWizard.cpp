/*
 * Builds both pages of the wizard once inside one card and switches between them by visibility, so
 * what was typed survives going back and forth. Moving forward goes through continueToAdmin, which
 * checks the business data; going back needs no check. Every check and the final save read the
 * widgets afresh through collectInput, so no second copy of the input has to be kept in step. The
 * finish button doubles as the busy flag of the save, and a resize only rearranges the existing
 * rows.
 */
#include "SetupWizard.h"

#include "AppLogo.h"
#include "GoogleSignIn.h"
#include "GoogleSignInButton.h"
#include "app/SetupWizardFinish.h"
#include "SetupWizardStepIndicator.h"

#include "app/NewBusiness.h"
#include "app/PinLength.h"
#include "app/SettingsForm.h"
#include "app/ShellState.h"
#include "app/WhenReady.h"

#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"
#include "ui/ThemeStyle.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = 680;
// Below this width of the card's content the paired fields and the buttons stack.
constexpr int kNarrowWidth = 450;

// Stored without the optional mark because the narrow layout shows it bare, while the wide one
// appends " (Opcional)".
const QString kTaxIdLabel = QStringLiteral("CUIT / Identificación Fiscal");

QLabel *text(const QString &content, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(content, parent);
    // Wrapping lets a long sentence grow in height instead of forcing a minimum width on the card.
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

QLabel *mutedText(const QString &content, int pixelSize, QWidget *parent)
{
    QLabel *label = text(content, QStringLiteral("font-size: %1px;").arg(pixelSize), parent);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

// The label that StyledTextField shows above its edit (its message below is an error text).
QLabel *fieldLabel(StyledTextField *field)
{
    // The first direct child with the muted role wins, and the result is null when there is none.
    // updateNarrowLayout uses the tax id's label without a null test, so it depends on the field
    // giving its label this role.
    for (QLabel *label : field->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->property("textRole").toString() == QLatin1String("muted"))
            return label;
    }
    return nullptr;
}

StyledTextField *field(const QString &objectName, const StyledTextField::Options &options, QWidget *parent)
{
    auto *field = new StyledTextField(options, parent);
    field->setObjectName(objectName);
    return field;
}

void limitToDigits(QLineEdit *edit, int maxLength)
{
    // The length limit also cuts pasted text, and the validator, owned by the edit, refuses
    // anything but digits; a maxLength of 6 gives the pattern \d{0,6}. QLineEdit holds back its
    // return-pressed signal while the text is unacceptable, so starting at zero digits keeps Enter
    // working on a short entry. The minimum length has to be checked elsewhere.
    edit->setMaxLength(maxLength);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maxLength)), edit));
}

} // namespace

SetupWizard::SetupWizard(ShellState &state, QWidget *parent) : CardPage(kCardWidth, parent), m_state(state)
{
    setObjectName(QStringLiteral("setupWizard"));
    card()->setObjectName(QStringLiteral("setupWizardCard"));
    QVBoxLayout *column = cardLayout();
    column->addWidget(buildHeader());
    column->addSpacing(24);
    m_indicator = new SetupWizardStepIndicator(card());
    // The indicator counts steps from 0 and the wizard from 1, so a click on the first circle
    // sends 0 and opens step 1. Only steps before the current one send this signal, so it can't be
    // used to skip ahead.
    connect(m_indicator, &SetupWizardStepIndicator::finishedStepClicked, this,
            [this](int step) { setCurrentStep(step + 1); });
    column->addWidget(m_indicator);
    column->addSpacing(28);
    auto *divider = new QFrame(card());
    divider->setProperty("divider", true);
    divider->setFixedHeight(1);
    column->addWidget(divider);
    column->addSpacing(20);
    m_businessStep = buildBusinessStep();
    m_adminStep = buildAdminStep();
    column->addWidget(m_businessStep);
    column->addWidget(m_adminStep);

    // Has to come last: it uses the subtitle made by buildHeader, the indicator, both pages and
    // the name fields, whose pointers have no value until the lines above have run.
    setCurrentStep(1);
}

QWidget *SetupWizard::buildHeader()
{
    auto *header = new QWidget(card());
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(new AppLogo(44, 10, header), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        text(QStringLiteral("Brenvol Vendrix"), QStringLiteral("font-size: 22px; font-weight: bold;"), header));
    // Starts empty because setCurrentStep writes the text together with the step number.
    m_subtitle = mutedText(QString(), 13, header);
    m_subtitle->setObjectName(QStringLiteral("setupWizardSubtitle"));
    titles->addWidget(m_subtitle);
    layout->addLayout(titles, 1);
    return header;
}

QWidget *SetupWizard::buildBusinessStep()
{
    auto *step = new QWidget(card());
    step->setObjectName(QStringLiteral("setupBusinessStep"));
    auto *layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        text(QStringLiteral("Identidad de tu Negocio"), QStringLiteral("font-size: 18px; font-weight: bold;"), step));
    layout->addSpacing(6);
    layout->addWidget(mutedText(
        QStringLiteral(
            "Configurá los datos comerciales principales que se imprimirán en tus tickets y "
            "reportes."),
        13, step));
    layout->addSpacing(20);

    m_businessName = field(
        QStringLiteral("businessNameField"),
        {.label = QStringLiteral("Nombre de Fantasía del Negocio *"), .icon = IconKind::Storefront},
        step);
    m_businessName->lineEdit()->setPlaceholderText(QStringLiteral("Ej. Almacén Don Pepe"));
    m_businessName->setText(newBusinessNameOfProfile());
    // Enter in the name field takes the same path as the button below, check included.
    connect(m_businessName, &StyledTextField::submitted, this, &SetupWizard::continueToAdmin);
    layout->addWidget(m_businessName);
    layout->addSpacing(14);

    m_taxId = field(QStringLiteral("taxIdField"),
                    {.label = kTaxIdLabel + QStringLiteral(" (Opcional)"), .icon = IconKind::Badge},
                    step);
    m_taxId->lineEdit()->setInputMethodHints(Qt::ImhPreferNumbers);
    // Kept because updateNarrowLayout rewrites this text when the width class changes.
    m_taxIdLabel = fieldLabel(m_taxId);

    auto *currency = new QWidget(step);
    auto *currencyLayout = new QVBoxLayout(currency);
    currencyLayout->setContentsMargins(0, 0, 0, 0);
    currencyLayout->setSpacing(6);
    auto *currencyLabel = new QLabel(QStringLiteral("Símbolo Moneda"), currency);
    currencyLabel->setProperty("textRole", QStringLiteral("muted"));
    currencyLayout->addWidget(currencyLabel);
    m_currency = new QComboBox(currency);
    m_currency->setObjectName(QStringLiteral("currencyChooser"));
    m_currency->addItems({QStringLiteral("$"), QStringLiteral("ARS"), QStringLiteral("USD"), QStringLiteral("EUR"),
                          QStringLiteral("CLP"), QStringLiteral("MXN"), QStringLiteral("COP"), QStringLiteral("PEN")});
    // Only the first entry, "$", has an icon. Filling an empty combo box selects that entry, so it
    // is also the currency reported when the owner changes nothing.
    m_currency->setItemIcon(0, themedIcon(IconKind::Wallet, IconTone::Muted));
    // Takes the height hint of a text field's edit so that the chooser matches the tax id beside
    // it; the VAT chooser later copies the same value.
    m_currency->setMinimumHeight(m_businessName->lineEdit()->sizeHint().height());
    currencyLayout->addWidget(m_currency);
    // Absorbs spare height, so the chooser stays right under its label when the tax id field is
    // the taller of the two.
    currencyLayout->addStretch();

    m_taxRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_taxRow->setSpacing(12);
    // The stretch factors share the width 2 to 1 after the spacing: a content width of 612 leaves
    // 600, so about 400 for the tax id and 200 for the currency.
    m_taxRow->addWidget(m_taxId, 2);
    m_taxRow->addWidget(currency, 1);
    layout->addLayout(m_taxRow);
    layout->addSpacing(14);

    // Required, and chosen by the owner: the letters of every invoice follow it.
    auto *vatLabel = new QLabel(QStringLiteral("Condición frente al IVA *"), step);
    vatLabel->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(vatLabel);
    layout->addSpacing(6);
    m_vatCondition = new QComboBox(step);
    m_vatCondition->setObjectName(QStringLiteral("vatConditionChooser"));
    m_vatCondition->addItems(settingsVatConditions());
    m_vatCondition->setPlaceholderText(QStringLiteral("Elegí la condición de tu negocio"));
    // Filling the box selected its first entry, so the selection is cleared afterwards. Until the
    // owner picks one, currentText is empty and collectInput passes on an empty condition instead
    // of a default nobody chose.
    m_vatCondition->setCurrentIndex(-1);
    // The hint reads as a hint, not as a chosen condition.
    const auto muteTheHint = [this] {
        // An empty style sheet gives the chooser back its inherited look once an entry is picked.
        // The muted colour is read from the theme at each index change.
        m_vatCondition->setStyleSheet(
            m_vatCondition->currentIndex() < 0
                ? QStringLiteral("QComboBox { color: %1; }").arg(cssColor(appliedTheme().mutedText))
                : QString());
    };
    connect(m_vatCondition, &QComboBox::currentIndexChanged, this, muteTheHint);
    // The index was cleared before the connection existed, so no signal has styled the hint yet.
    muteTheHint();
    m_vatCondition->setMinimumHeight(m_currency->minimumHeight());
    layout->addWidget(m_vatCondition);
    layout->addSpacing(24);

    auto *next = new QPushButton(themedIcon(IconKind::ArrowForward, IconTone::OnPrimary),
                                 QStringLiteral("Continuar a Administrador"), step);
    next->setObjectName(QStringLiteral("continueToAdminButton"));
    next->setProperty("variant", QStringLiteral("filled"));
    next->setStyleSheet(QStringLiteral("font-weight: bold;"));
    next->setLayoutDirection(Qt::RightToLeft); // the arrow after the label
    next->setMinimumHeight(44);
    connect(next, &QPushButton::clicked, this, &SetupWizard::continueToAdmin);
    m_continueRow = new QBoxLayout(QBoxLayout::LeftToRight);
    // Pushes the button to the right while the row is horizontal. When the row is turned into a
    // column, the button can take the whole width.
    m_continueRow->addStretch();
    m_continueRow->addWidget(next);
    layout->addLayout(m_continueRow);
    return step;
}

QWidget *SetupWizard::buildAdminStep()
{
    auto *step = new QWidget(card());
    step->setObjectName(QStringLiteral("setupAdminStep"));
    auto *layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text(QStringLiteral("Crear Cuenta de Administrador"),
                           QStringLiteral("font-size: 18px; font-weight: bold;"), step));
    layout->addSpacing(6);
    layout->addWidget(
        mutedText(QStringLiteral("Esta cuenta tendrá acceso total para configurar precios, stock, reportes y dar "
                                 "de alta cajeros."),
                  13, step));
    layout->addSpacing(14);

    m_google = new GoogleSignInButton(QStringLiteral("Autocompletar Nombre y Email con Google"), step);
    m_google->setObjectName(QStringLiteral("googleAutofillButton"));
    connect(m_google, &QPushButton::clicked, this, &SetupWizard::autofillAdminFromGoogle);
    layout->addWidget(m_google);
    layout->addSpacing(16);

    auto *fields = new QVBoxLayout;
    fields->setSpacing(14);
    m_adminName = field(QStringLiteral("adminNameField"),
                        {.label = QStringLiteral("Nombre Completo *"), .icon = IconKind::People},
                        step);
    m_adminEmail = field(QStringLiteral("adminEmailField"),
                         {.label = QStringLiteral("Correo Electrónico (Para Login) *"),
                          .icon = IconKind::ChatBubble},
                         step);
    // The hints only steer an on-screen keyboard; they don't check the address.
    m_adminEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_password = field(QStringLiteral("adminPasswordField"),
                       {.label = QStringLiteral("Contraseña Principal *"),
                        .icon = IconKind::Lock,
                        .secret = true,
                        .eyeShowsAction = true},
                       step);
    m_pin = field(QStringLiteral("adminPinField"),
                  {.label = QStringLiteral("PIN Numérico de Caja (%1 a %2 dígitos) *")
                                .arg(kMinPinLength)
                                .arg(kMaxPinLength),
                   .icon = IconKind::PointOfSale,
                   .secret = true,
                   .keyboard = StyledTextField::Keyboard::Number,
                   .eyeShowsAction = true},
                  step);
    // Typing stops at the upper bound named in the label. A PIN shorter than the lower bound can
    // still be typed, so that case is left to the check at the finish.
    limitToDigits(m_pin->lineEdit(), kMaxPinLength);
    // The PIN field is left out of this loop because it goes into its own block, 4 pixels above
    // its caption, rather than among the fields spaced by 14. Its Enter key is therefore connected
    // separately.
    for (StyledTextField *entry : {m_adminName, m_adminEmail, m_password}) {
        connect(entry, &StyledTextField::submitted, this, &SetupWizard::finishSetupWizard);
        fields->addWidget(entry);
    }
    connect(m_pin, &StyledTextField::submitted, this, &SetupWizard::finishSetupWizard);
    auto *pinBlock = new QVBoxLayout;
    pinBlock->setSpacing(4);
    pinBlock->addWidget(m_pin);
    pinBlock->addWidget(mutedText(QStringLiteral("Para desbloqueo ultrarrápido en el Punto de Venta"), 12, step));
    fields->addLayout(pinBlock);
    layout->addLayout(fields);
    layout->addSpacing(24);

    auto *back = new QPushButton(QStringLiteral("Atrás"), step);
    back->setObjectName(QStringLiteral("setupBackButton"));
    back->setProperty("variant", QStringLiteral("text"));
    // Going back clears nothing, so the administrator's data is still there on return.
    connect(back, &QPushButton::clicked, this, [this] { setCurrentStep(1); });
    m_finish = new QPushButton(themedIcon(IconKind::TaskDone, IconTone::OnPrimary),
                               QStringLiteral("Finalizar y Comenzar a Vender"), step);
    m_finish->setObjectName(QStringLiteral("finishSetupButton"));
    m_finish->setProperty("variant", QStringLiteral("filled"));
    m_finish->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    m_finish->setMinimumHeight(46);
    connect(m_finish, &QPushButton::clicked, this, &SetupWizard::finishSetupWizard);
    // Bottom to top when narrow puts the finish on top.
    m_finishRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_finishRow->setSpacing(8);
    m_finishRow->addWidget(back);
    m_finishRow->addStretch();
    m_finishRow->addWidget(m_finish);
    layout->addLayout(m_finishRow);
    return step;
}

int SetupWizard::currentStep() const
{
    // isVisibleTo tells whether the page would show if the card did. Plain isVisible would be
    // false for both pages while the wizard itself is hidden, and step 2 would then be reported as
    // 1.
    return m_adminStep->isVisibleTo(card()) ? 2 : 1;
}

void SetupWizard::setCurrentStep(int step)
{
    // Takes 1 or 2; another number would hide both pages. Nothing is validated here, so a caller
    // moving forward has to check first. Step 2, for example, shows the second page, sets the
    // indicator to 1 and puts "Paso 2 de 2" in the subtitle. The focus moves last, once the page
    // with the target field has been made visible.
    m_businessStep->setVisible(step == 1);
    m_adminStep->setVisible(step == 2);
    m_indicator->setCurrentStep(step - 1);
    m_subtitle->setText(QStringLiteral("Asistente de configuración inicial del comercio (Paso %1 de 2)").arg(step));
    (step == 1 ? m_businessName : m_adminName)->setFocus();
}

void SetupWizard::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize before the content width is read.
    CardPage::resizeEvent(event);
    updateNarrowLayout();
}

void SetupWizard::updateNarrowLayout()
{
    // The limit itself counts as wide: 449 stacks the rows, 450 keeps them side by side.
    const bool narrow = cardContentWidth() < kNarrowWidth;
    // An optional without a value never equals a bool, so the first call always applies a layout.
    // Later calls do work only when the width crosses the limit.
    if (m_narrow == narrow)
        return;
    // Stored before the rows change, so a resize that they set off returns early unless it crosses
    // the limit again.
    m_narrow = narrow;
    m_taxRow->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Once stacked, the two fields use the same 14 pixels that separate the other fields of the
    // page.
    m_taxRow->setSpacing(narrow ? 14 : 12);
    m_taxIdLabel->setText(narrow ? kTaxIdLabel : kTaxIdLabel + QStringLiteral(" (Opcional)"));
    m_continueRow->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_finishRow->setDirection(narrow ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
}

void SetupWizard::continueToAdmin()
{
    // The whole input is collected, but the administrator's fields may still be empty at this
    // point, so only the check for the business step is run. A refusal leaves the wizard on the
    // current page.
    if (const std::optional<SetupWizardRefusal> refusal = checkSetupBusinessStep(collectInput())) {
        showSnackBar(this, refusal->message, SnackKind::Warning);
        return;
    }
    setCurrentStep(2);
}

SetupWizardInput SetupWizard::collectInput() const
{
    // Reads both pages, including the hidden one, since hidden widgets keep their contents. The
    // texts are passed on as the fields return them, with no trimming here.
    return {.businessName = m_businessName->text(),
            .taxId = m_taxId->text(),
            .currency = m_currency->currentText(),
            .vatCondition = m_vatCondition->currentText(),
            .adminName = m_adminName->text(),
            .adminEmail = m_adminEmail->text(),
            .password = m_password->text(),
            .pin = m_pin->text()};
}

void SetupWizard::finishSetupWizard()
{
    // Enter in a field arrives here without passing through the button, so a disabled button must
    // also stop this path or a second save could start.
    if (!m_finish->isEnabled())
        return;
    const SetupWizardInput input = collectInput();
    if (const std::optional<SetupWizardRefusal> refusal = checkSetupWizardInput(input)) {
        showSnackBar(this, refusal->message, SnackKind::Warning);
        // The refusal may concern a field on the hidden page; switching back lets the owner see
        // and correct it.
        if (refusal->onBusinessStep)
            setCurrentStep(1);
        return;
    }
    // Disabled before the save starts and left so on success, after which nothing here touches the
    // wizard again.
    m_finish->setEnabled(false);
    try {
        // The login replaces the wizard by the main shell.
        finishSetup(m_state, input);
    } catch (const DatabaseError &e) {
        // The fields are untouched by a database failure, so the owner can try again with the same
        // input.
        m_finish->setEnabled(true);
        showSnackBar(this, QStringLiteral("Error al inicializar el sistema: ") + e.message(), SnackKind::Error);
    }
}

void SetupWizard::autofillAdminFromGoogle()
{
    // Only the name and the email are filled in from the account; the password and the PIN remain
    // for the owner to type.
    m_google->setBusy(true);
    whenReady(this, googleSignIn(), [this](const GoogleAccount &account) {
        // Done before the result is looked at, so a failed sign-in also frees the button.
        m_google->setBusy(false);
        // A failure ends without a message from this handler and keeps what was typed.
        if (!account.success)
            return;
        // The name and the email are tested separately: an account with a name but no email
        // overwrites the name and leaves the typed email alone.
        if (account.name)
            m_adminName->setText(*account.name);
        if (account.email)
            m_adminEmail->setText(*account.email);
        showSnackBar(this, QStringLiteral("Datos autocompletados desde Google: ") + account.email.value_or(QString()),
                     SnackKind::Success);
    });
}
