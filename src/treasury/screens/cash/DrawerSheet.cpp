/*
 * Shows how the cash expected in the drawer comes about and leads on to cash management or to a
 * withdrawal or expense. openDrawerSheet() takes one set of figures, and both the sheet and the
 * follow-up dialog work from it. The sheet does no follow-up itself: a button stores its Action
 * through finish() and closes it, and openDrawerSheet() acts on that choice once the sheet is
 * gone.
 */
#include "DrawerSheet.h"

#include "CashPermissionNotice.h"
#include "DrawerMovementDialog.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftTotalsRules.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// With auto-default off for all the buttons and no default set, Enter does not pick an action by
// accident.
QPushButton *actionButton(const QString &text, const QString &name, const QString &variant,
                          QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("variant", variant);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Reads the figures only while building and keeps no reference to them, so the sheet does not
// follow later changes. The session is dereferenced unchecked; openDrawerSheet() makes sure that
// there is one.
DrawerSheet::DrawerSheet(const DrawerFigures &figures, bool canManageCash, QWidget *parent)
    : QDialog(parent), m_lines(new QVBoxLayout)
{
    setObjectName(QStringLiteral("drawerSheet"));
    const QString titleText = QStringLiteral("Gaveta de Efectivo - ") + figures.session->openedBy;
    setWindowTitle(titleText);
    setModal(true);

    auto *icon = new IconView(IconKind::PointOfSale, 26, IconTone::Primary, this);
    icon->setColor(drawerpalette::kGreen800);
    auto *title = new QLabel(titleText, this);
    title->setObjectName(QStringLiteral("drawerSheetTitle"));
    title->setProperty("textRole", QStringLiteral("title"));
    // The title contains the opener's name, which must be shown literally even if it looks like
    // markup.
    title->setTextFormat(Qt::PlainText);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(icon);
    header->addWidget(title, 1);

    auto *totalBox = new QFrame(this);
    totalBox->setObjectName(QStringLiteral("drawerSheetTotalBox"));
    totalBox->setStyleSheet(
        QStringLiteral("QFrame#drawerSheetTotalBox { background: %1; border: 1px solid %2; "
                       "border-radius: 12px; }")
            .arg(cssColor(drawerpalette::kGreen50), cssColor(drawerpalette::kGreen300)));
    auto *caption = new QLabel(QStringLiteral("TOTAL ESPERADO EN GAVETA"), totalBox);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(
        QStringLiteral("font-weight: bold; color: %1;").arg(cssColor(drawerpalette::kGreen800)));
    auto *expected = new QLabel(moneyText(figures.expectedCash), totalBox);
    expected->setObjectName(QStringLiteral("drawerSheetExpected"));
    expected->setAlignment(Qt::AlignCenter);
    expected->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold; color: %1;")
                                .arg(cssColor(drawerpalette::kGreen800)));
    auto *totalLayout = new QVBoxLayout(totalBox);
    totalLayout->setContentsMargins(16, 14, 16, 14);
    totalLayout->addWidget(caption);
    totalLayout->addWidget(expected);

    // Without shift totals every key counts as 0, which leaves out all the optional lines below.
    const auto figure
        = [&](const QString &key) { return figures.totals ? figures.totals->amount(key) : 0.0; };
    m_lines->setSpacing(6);
    // The float and the cash sales are shown even when they are 0, so the breakdown always has at
    // least these two lines.
    addLine(QStringLiteral("Fondo Inicial de Caja"), figures.session->initialAmount, false,
            drawerpalette::kGrey700);
    addLine(QStringLiteral("Ventas en Efectivo del Turno"), figures.cashSales, true,
            drawerpalette::kGreen800);
    // The array order is the order on screen. The bool tells money coming in from money going out,
    // and only debt collections come in here.
    const struct
    {
        QString key;
        QString label;
        bool inflow;
        QColor color;
    } optionalLines[] = {
        {kShiftDebtCollections, QStringLiteral("Cobranzas Cta. Cte. (Efectivo)"), true,
         drawerpalette::kBlue700},
        {kShiftDrawerExpenses, QStringLiteral("Gastos Operativos Pagados"), false,
         drawerpalette::kRed700},
        {kShiftDrawerWithdrawals, QStringLiteral("Retiros de Efectivo"), false,
         drawerpalette::kPurple700},
        {kShiftSupplierPayments, QStringLiteral("Pagos a Proveedores"), false,
         drawerpalette::kBrown600},
    };
    for (const auto &line : optionalLines) {
        const double amount = figure(line.key);
        // Lines are left out unless their amount is above zero in cents, so a shift without
        // withdrawals shows no "Retiros de Efectivo" row.
        if (amountCents(amount) > 0)
            addLine(line.label, amount, line.inflow, line.color);
    }

    QPushButton *manage
        = actionButton(QStringLiteral("Gestión de Caja"), QStringLiteral("drawerSheetManage"),
                       QStringLiteral("tonal"), this);
    manage->setEnabled(canManageCash);
    QPushButton *take
        = actionButton(QStringLiteral("Retiro / Gasto"), QStringLiteral("drawerSheetMovement"),
                       QStringLiteral("filled"), this);
    take->setIcon(coloredIcon(IconKind::ArrowForward, Qt::white));
    QPushButton *close = actionButton(QStringLiteral("Cerrar"), QStringLiteral("drawerSheetClose"),
                                      QStringLiteral("text"), this);
    connect(manage, &QPushButton::clicked, this, [this] { finish(Action::ManageCash); });
    connect(take, &QPushButton::clicked, this, [this] { finish(Action::TakeMoney); });
    // Rejecting leaves m_action at None, and the caller stops as soon as exec() reports it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(manage);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(take);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(14);
    layout->addLayout(header);
    layout->addWidget(totalBox);
    // m_lines was created without a parent; adding it here hands its ownership to the dialog's
    // layout.
    layout->addLayout(m_lines);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 440)));
}

// Appends one row, with a divider above it unless it is the first. Rows therefore appear in call
// order, and no divider is left hanging at either end.
void DrawerSheet::addLine(const QString &label, double amount, bool inflow, const QColor &color)
{
    // The count includes dividers as well as rows: after two lines it is 3. Only its being zero
    // matters here.
    if (m_lines->count() > 0) {
        auto *divider = new QFrame(this);
        divider->setProperty("divider", true);
        divider->setFixedHeight(1);
        m_lines->addWidget(divider);
    }
    // An inflow of 250 gets "+$" before the figure, while an outflow of 250 gets just "$"; the
    // label and colour tell what it is.
    const QString sign = inflow && amountCents(amount) >= 0 ? QStringLiteral("+") : QString();
    auto *name = new QLabel(label, this);
    name->setObjectName(QStringLiteral("drawerLineLabel"));
    auto *value = new QLabel(sign + QStringLiteral("$") + formatFixed(std::fabs(amount)), this);
    value->setObjectName(QStringLiteral("drawerLineAmount"));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(cssColor(color)));
    auto *row = new QHBoxLayout;
    row->addWidget(name, 1);
    row->addWidget(value);
    m_lines->addLayout(row);
}

// The action is stored first because accept() ends exec(), after which the caller reads action().
void DrawerSheet::finish(Action action)
{
    m_action = action;
    accept();
}

void openDrawerSheet(QWidget *parent, TreasuryState &state, ShellState &shell,
                     const std::function<void()> &openCashScreen)
{
    const DrawerFigures figures = drawerFigures(state);
    // With no open session there is no drawer to show, so the call ends silently.
    if (!figures.session)
        return;
    DrawerSheet::Action action = DrawerSheet::Action::None;
    {
        // An empty openCashScreen converts to false and disables "Gestión de Caja". The enclosing
        // block destroys the sheet before the next screen or dialog opens, which is why its action
        // is copied to a variable outside.
        ModalDialog<DrawerSheet> sheet(figures, bool(openCashScreen), parent);
        if (!sheet.exec())
            return;
        action = sheet->action();
    }
    // The callback is tested again before the call, as invoking an empty std::function throws. The
    // permission is asked for only after "Retiro / Gasto" was chosen, so viewing the figures does
    // not need it.
    if (action == DrawerSheet::Action::ManageCash && openCashScreen)
        openCashScreen();
    else if (action == DrawerSheet::Action::TakeMoney && requireCashPermission(parent, shell))
        runDrawerMovementDialog(parent, state, *figures.session, figures.expectedCash);
}
