/*
 * Paints the sale screen's drawer button from the treasury state and decides what a click on it
 * opens. A change of the shift totals runs refresh, which reads the session phase and the drawer
 * figures anew and rewrites icon, text, tooltip and colours together. The button stores nothing
 * about the session, so press asks for it again at click time.
 */
#include "CashDrawerBadge.h"

#include "DrawerSheet.h"
#include "OpenCashDialog.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/DrawerFigures.h"
#include "treasury/cash/DrawerPalette.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

namespace {

// The selector carries the object name the constructor sets; under another name the colours would
// not apply.
QString badgeStyle(const QColor &text, const QColor &background, const QColor &border)
{
    return QStringLiteral(
               "QPushButton#cashDrawerBadge { color: %1; background: %2; border: 1px solid %3; "
               "border-radius: 16px; padding: 6px 14px; font-weight: bold; font-size: 12px; }")
        .arg(cssColor(text), cssColor(background), cssColor(border));
}

} // namespace

CashDrawerBadge::CashDrawerBadge(TreasuryState &state, ShellState &shell, QWidget *parent)
    : QPushButton(parent), m_state(state), m_shell(shell)
{
    setObjectName(QStringLiteral("cashDrawerBadge"));
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    connect(&state.shiftTotals(), &StateHolderBase::changed, this, &CashDrawerBadge::refresh);
    connect(this, &QPushButton::clicked, this, &CashDrawerBadge::press);
    // The signal reports later changes, so the first state has to be painted here.
    refresh();
}

void CashDrawerBadge::refresh()
{
    // Checked before the figures are read; show() at the end brings the badge back once the phase
    // is Ready.
    if (m_state.cashSession().phase() != CashSessionService::Phase::Ready) {
        hide();
        return;
    }
    const DrawerFigures figures = drawerFigures(m_state);
    if (figures.session) {
        setIcon(coloredIcon(IconKind::PointOfSale, drawerpalette::kGreen800));
        setText(QStringLiteral("Gaveta: ") + moneyText(figures.expectedCash));
        setToolTip(QStringLiteral("Fondo: ") + moneyText(figures.session->initialAmount)
                   + QStringLiteral(" | Ventas Ef.: ") + moneyText(figures.cashSales)
                   + QStringLiteral(" | Gaveta: ") + moneyText(figures.expectedCash)
                   + QStringLiteral(" (Click para ver detalle)"));
        setStyleSheet(badgeStyle(drawerpalette::kGreen800, drawerpalette::kGreen50,
                                 drawerpalette::kGreen300));
    } else {
        setIcon(coloredIcon(IconKind::Lock, drawerpalette::kOrange900));
        setText(QStringLiteral("Caja Cerrada"));
        setToolTip(QStringLiteral("Click para abrir caja"));
        setStyleSheet(badgeStyle(drawerpalette::kOrange900, drawerpalette::kOrange50,
                                 drawerpalette::kOrange300));
    }
    show();
}

void CashDrawerBadge::press()
{
    // m_openCashScreen is read at click time, so an opener set after construction still reaches
    // the sheet.
    if (m_state.cashSession().session())
        openDrawerSheet(this, m_state, m_shell, m_openCashScreen);
    else
        showOpenCashDialog(this, m_state);
}
