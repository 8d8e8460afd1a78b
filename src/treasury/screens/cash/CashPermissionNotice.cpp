/*
 * Guards cash actions behind the "cash.manage" permission and explains a refusal in a small modal
 * dialog. Callers run requireCashPermission before acting and stop on false; the dialog itself
 * decides nothing, since the answer is settled before it opens.
 */
#include "CashPermissionNotice.h"

#include "treasury/cash/DrawerPalette.h"

#include "app/ShellState.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CashPermissionNotice::CashPermissionNotice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cashPermissionNotice"));
    setWindowTitle(QStringLiteral("Permiso requerido"));
    setModal(true);

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("cashPermissionCard"));
    // The object name limits the rounding to the card; a bare QFrame rule would also reach the
    // labels inside, as QLabel derives from QFrame.
    card->setStyleSheet(QStringLiteral("QFrame#cashPermissionCard { border-radius: 16px; }"));
    auto *lock = new IconView(IconKind::Lock, 24, IconTone::Error, card);
    lock->setColor(drawerpalette::kRed700);
    auto *title = new QLabel(QStringLiteral("Permiso requerido"), card);
    title->setProperty("textRole", QStringLiteral("title"));
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(lock);
    header->addWidget(title, 1);

    auto *text
        = new QLabel(QStringLiteral("Tu usuario no tiene el permiso \"Abrir, cerrar y retirar "
                                    "fondos\".\n\nSolicitale a un administrador que te lo asigne."),
                     card);
    text->setObjectName(QStringLiteral("cashPermissionText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);

    auto *ok = new QPushButton(QStringLiteral("Entendido"), card);
    ok->setObjectName(QStringLiteral("cashPermissionOk"));
    ok->setProperty("variant", QStringLiteral("text"));
    // Enter then closes the notice just as a click does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(24, 24, 24, 16);
    cardLayout->setSpacing(16);
    cardLayout->addLayout(header);
    cardLayout->addWidget(text);
    cardLayout->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    // Without a parent there is no widget to measure from, so the layout decides the width.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 400)));
}

bool requireCashPermission(QWidget *screen, ShellState &shell)
{
    if (shell.permissions().hasPermission(QStringLiteral("cash.manage")))
        return true;
    // A null screen changes whether the notice appears, not the answer: the action is still
    // refused.
    if (!screen)
        return false;
    ModalDialog<CashPermissionNotice> notice(screen);
    // Runs its own event loop, so other events are handled before the caller gets its false. How
    // the notice was closed makes no difference.
    notice.exec();
    return false;
}
