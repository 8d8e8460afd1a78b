/*
 * Asks for confirmation and a password before the factory reset, then runs it. The dialog only
 * collects the password; confirmFactoryReset takes the current user, shows the dialog and passes
 * the text to factoryReset. The caller gets a message to show, or nothing.
 */
#include "FactoryResetDialog.h"

#include "app/FactoryReset.h"
#include "ui/ModalDialog.h"
#include "app/ShellState.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kDanger(0xd3, 0x2f, 0x2f);

// A small padlock for the password field.
QIcon lockIcon(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 3));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse.
    // Its ends lie at (9, 12) and (23, 12), where the two lines carry on down to y = 15, just
    // behind the body that starts at y = 14.
    painter.drawArc(QRectF(9, 4, 14, 16), 0, 180 * 16);
    painter.drawLine(QPointF(9, 12), QPointF(9, 15));
    painter.drawLine(QPointF(23, 12), QPointF(23, 15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(6, 14, 20, 15), 3, 3);
    return QIcon(pixmap);
}

} // namespace

// The password field is created first, so Tab goes from it to the cancel button and then to the
// confirm button.
FactoryResetDialog::FactoryResetDialog(const QString &userName, QWidget *parent)
    : QDialog(parent), m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("factoryResetDialog"));
    setWindowTitle(QStringLiteral("¿Restablecer de Fábrica?"));
    setModal(true);

    auto *warning = new QLabel(QStringLiteral("⚠"), this);
    warning->setStyleSheet(QStringLiteral("color: %1; font-size: 22px;").arg(kDanger.name()));
    auto *title = new QLabel(QStringLiteral("¿Restablecer de Fábrica?"), this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(warning);
    titleRow->addWidget(title, 1);

    auto *body = new QLabel(QStringLiteral("Esta acción BORRARÁ COMPLETAMENTE:\n"
                                           "• Todas las Ventas y Estadísticas\n"
                                           "• Todo el Inventario y Productos\n"
                                           "• Todos los Clientes y Proveedores\n"
                                           "• Todos los Usuarios (se creará admin inicial)\n"),
                            this);
    body->setObjectName(QStringLiteral("factoryResetText"));
    body->setTextFormat(Qt::PlainText);

    auto *passwordLabel = new QLabel(QStringLiteral("Contraseña de ") + userName, this);
    // The user's name is free text; plain format shows any markup in it as typed.
    passwordLabel->setTextFormat(Qt::PlainText);
    passwordLabel->setBuddy(m_password);
    m_password->setObjectName(QStringLiteral("factoryResetPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // The icon takes the text colour of the palette at this moment and is not redrawn if the
    // palette changes while the dialog is open.
    m_password->addAction(lockIcon(palette().color(QPalette::Text)), QLineEdit::LeadingPosition);
    m_password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 8226; "
                                             "border: 1px solid palette(mid); border-radius: 6px; "
                                             "padding: 6px; }"));

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("factoryResetCancel"));
    cancel->setFlat(true);
    // Buttons in a QDialog are auto-default unless told otherwise. With this off on both, Enter in
    // the password field presses neither, so the data cannot be erased by that key alone.
    cancel->setAutoDefault(false);
    auto *confirm = new QPushButton(QStringLiteral("Sí, Borrar Todo"), this);
    confirm->setObjectName(QStringLiteral("factoryResetConfirm"));
    confirm->setAutoDefault(false);
    confirm->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                          "border-radius: 6px; padding: 8px 16px; font-weight: bold; }")
                               .arg(kDanger.name()));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Accepting does not check the password, not even for being empty; the text goes to
    // factoryReset after the dialog closes.
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addLayout(titleRow);
    layout->addWidget(body);
    layout->addWidget(passwordLabel);
    layout->addWidget(m_password);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(400);
}

// Read after exec has returned, so the dialog object must still exist then.
QString FactoryResetDialog::password() const
{
    return m_password->text();
}

// Returns nullopt in three cases: nobody is logged in, the dialog was cancelled, or the reset gave
// an empty message. A caller therefore cannot take nullopt as proof that a reset took place.
std::optional<QString> confirmFactoryReset(QWidget *parent, ShellState &state)
{
    // A copy of the user, taken before the dialog runs; its name tells whose password is being
    // asked for.
    const std::optional<User> user = state.currentUser().value();
    if (!user)
        return std::nullopt;
    ModalDialog<FactoryResetDialog> dialog(user->name, parent);
    // Leaving the dialog without confirming ends here, before factoryReset is called.
    if (!dialog.exec())
        return std::nullopt;
    const Outcome outcome = factoryReset(state, dialog->password());
    if (outcome.message.isEmpty())
        return std::nullopt;
    // Whatever text the outcome carries is passed on unchanged for the caller to show.
    return outcome.message;
}
