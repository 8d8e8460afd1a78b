/*
 * Builds the scrolling settings page that saves, restores and wipes the local database, and asks
 * for the restore confirmation. The constructor lays out the whole page once and connects three
 * buttons to one method each. Backup and restore follow the same path: a file dialog gives the
 * path, setBusy locks both buttons, and the work runs under whenReady, whose callback unlocks them
 * and reports the outcome. The factory reset leaves its dialog and work to confirmFactoryReset and
 * shows just the failure text it may return.
 */
#include "BackupTab.h"

#include "sync/backup/DatabaseBackup.h"
#include "sync/backup/DatabaseRestore.h"

#include "app/ShellState.h"
#include "app/WhenReady.h"

#include "data/Clock.h"
#include "data/KnownFolders.h"

#include "shell/FactoryResetDialog.h"
#include "shell/ProfileCard.h"

#include "ui/ConfirmDialog.h"
#include "ui/FileDialogs.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <QCoroTask>

namespace {

const QColor kDanger = QColor::fromRgb(0xd3, 0x2f, 0x2f);
// Qt file dialogs take the name pattern from the parentheses, so the star must stay inside them.
const QString kFilter = QStringLiteral("Base de datos (*%1)").arg(kDatabaseExtension);

// The layout must already belong to a widget, which then owns the label. Without a style the label
// takes the theme's "muted" role; a given style replaces that role rather than adding to it.
QLabel *addLabel(QVBoxLayout *layout, const QString &text, const QString &style = QString())
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    if (style.isEmpty())
        label->setProperty("textRole", QStringLiteral("muted"));
    else
        label->setStyleSheet(style);
    layout->addWidget(label);
    return label;
}

// The style goes in front of the shared declarations inside one rule, so it must end with a
// semicolon. The button has no parent yet; adding it to the page's layout gives it one.
QPushButton *actionButton(const QString &name, IconKind icon, const QString &text,
                          const QColor &color, const QString &style)
{
    auto *button = new QPushButton(coloredIcon(icon, color), text);
    button->setObjectName(name);
    button->setMinimumHeight(44);
    button->setStyleSheet(QStringLiteral("QPushButton { %1 border-radius: 8px; padding: 10px 16px; }"
                                         "QPushButton:disabled { color: palette(mid); }")
                              .arg(style));
    // A turning indicator over the icon while the button's work runs.
    auto *spinner = new ProgressSpinner(button, 20);
    spinner->setObjectName(QStringLiteral("busySpinner"));
    // No layout manages the spinner, so it is placed by hand: at the button's minimum height of 44
    // its 20 points leave 12 above and 12 below.
    spinner->move(14, 12);
    spinner->hide();
    return button;
}

} // namespace

BackupTab::BackupTab(ShellState &state, bool wide, QWidget *parent)
    : QScrollArea(parent),
      m_state(state),
      m_backup(actionButton(QStringLiteral("saveBackupButton"), IconKind::Backup,
                            QStringLiteral("Generar Backup (%1)").arg(kDatabaseExtension),
                            Qt::white,
                            QStringLiteral("background: #546E7A; color: white; border: none;"))),
      m_restore(actionButton(QStringLiteral("restoreBackupButton"), IconKind::Sync,
                             QStringLiteral("Restaurar Backup (%1)").arg(kDatabaseExtension),
                             QColor::fromRgb(0xb7, 0x1c, 0x1c),
                             QStringLiteral("background: #FFEBEE; color: #B71C1C; "
                                            "border: 1px solid #E53935;")))
{
    setObjectName(QStringLiteral("backupTab"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);

    layout->addWidget(new ProfileCard(state.database(), content));
    layout->addSpacing(12);
    addLabel(layout, QStringLiteral("Copias de Seguridad (Base de Datos)"),
             QStringLiteral("font-weight: bold; font-size: 18px;"));
    addLabel(layout, QStringLiteral("Genera un archivo único (%1) con todos tus productos, ventas, "
                                    "comprobantes, clientes y proveedores para guardarlo en un "
                                    "pendrive o nube.")
                         .arg(kDatabaseExtension));
    auto *buttons = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    buttons->setSpacing(16);
    buttons->addWidget(m_backup, 1);
    buttons->addWidget(m_restore, 1);
    layout->addLayout(buttons);

    layout->addSpacing(12);
    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);
    layout->addSpacing(12);
    addLabel(layout, QStringLiteral("Zona Peligrosa"),
             QStringLiteral("color: %1; font-weight: bold; font-size: 18px;").arg(kDanger.name()));
    addLabel(layout, QStringLiteral("Borrado total de la base de datos local para reiniciar el "
                                    "sistema desde cero."));
    auto *reset = new QPushButton(coloredIcon(IconKind::DeleteForever, Qt::white),
                                  QStringLiteral("Restablecer de Fábrica"), content);
    reset->setObjectName(QStringLiteral("factoryResetButton"));
    reset->setMinimumHeight(44);
    reset->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                        "border-radius: 8px; padding: 10px 16px; "
                                        "font-weight: bold; font-size: 15px; }")
                             .arg(kDanger.name()));
    // A button of fixed width would be centred in the column without the alignment. The narrow
    // form sets no width and fills the row.
    if (wide) {
        reset->setFixedWidth(350);
        layout->addWidget(reset, 0, Qt::AlignLeft);
    } else {
        layout->addWidget(reset);
    }
    layout->addStretch(1);
    // Passes the page to the scroll area, which owns it from here on; the layout has to be in
    // place before this call.
    setWidget(content);

    connect(m_backup, &QPushButton::clicked, this, &BackupTab::saveDatabaseBackup);
    connect(m_restore, &QPushButton::clicked, this, &BackupTab::pickRestoreFile);
    connect(reset, &QPushButton::clicked, this, &BackupTab::runFactoryReset);
}

// Locks both buttons whichever one works, so that a backup and a restore started here cannot
// overlap. The button has to be one made by actionButton: its spinner is looked up as a child, and
// the lookup gives null for a button without one.
void BackupTab::setBusy(QPushButton *button, bool busy)
{
    m_backup->setEnabled(!busy);
    m_restore->setEnabled(!busy);
    button->findChild<ProgressSpinner *>()->setVisible(busy);
}

void BackupTab::saveDatabaseBackup()
{
    const QString proposed = QDir(KnownFolders::instance().documents())
                                 .filePath(proposedBackupFileName(Clock::instance().now()));
    const std::optional<QString> target = FileDialogs::instance().saveFile(
        this, QStringLiteral("Guardar copia de seguridad"), proposed, kFilter);
    // No path means nothing was chosen. The return comes before setBusy, so no button is left
    // locked.
    if (!target)
        return;
    setBusy(m_backup, true);
    // The outcome carries the text for both cases; a success stays for 5 seconds, a failure for
    // the snack bar's own default time.
    whenReady(this, writeDatabaseBackup(m_state, *target), [this](const Outcome &outcome) {
        setBusy(m_backup, false);
        if (outcome.succeeded)
            showSnackBar(this, outcome.message, SnackKind::Success, std::chrono::seconds(5));
        else
            showSnackBar(this, outcome.message, SnackKind::Error);
    });
}

void BackupTab::pickRestoreFile()
{
    // Other events are handled while the dialogs are open, so the tab may be deleted before they
    // return; self turns null in that case.
    const QPointer<BackupTab> self(this);
    const std::optional<QString> picked = FileDialogs::instance().openFile(
        this, QStringLiteral("Seleccionar archivo de recuperación (%1)").arg(kDatabaseExtension),
        QString(), kFilter);
    // The order counts: a cancelled file choice asks for no confirmation, the tab is checked
    // before it serves as the dialog's parent, and once more after the dialog, before any member
    // is touched.
    if (!picked || !self || !confirmRestoreDialog(this) || !self)
        return;
    setBusy(m_restore, true);
    whenReady(this, restoreDatabase(DatabaseRestore::forProcess(m_state), *picked),
              [this](const Outcome &outcome) {
                  // A success shows no message here; the confirmation has already told the user
                  // that the application closes.
                  setBusy(m_restore, false);
                  if (!outcome.succeeded)
                      showSnackBar(this, outcome.message, SnackKind::Error);
              });
}

void BackupTab::runFactoryReset()
{
    if (const std::optional<QString> failure = confirmFactoryReset(this, m_state))
        showSnackBar(this, *failure, SnackKind::Error);
}

QWidget *buildBackupTab(ShellState &state, bool wide)
{
    return new BackupTab(state, wide);
}

bool confirmRestoreDialog(QWidget *parent)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("¡ADVERTENCIA CRÍTICA!"),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Restaurar y Cerrar"), IconKind::Shield,
                                      IconTone::Error);
    dialog->setObjectName(QStringLiteral("restoreConfirmDialog"));
    // The text has to be added before the height is worked out below, since heightForWidth depends
    // on it.
    dialog->addText(QStringLiteral(
        "Estás a punto de reemplazar TODA la base de datos actual (inventario, ventas, clientes) "
        "por la que se encuentra en el archivo seleccionado.\n\nEsta acción NO se puede "
        "deshacer.\n\nAl confirmar, el sistema se cerrará automáticamente y deberás volver a "
        "abrirlo para aplicar los cambios."));
    QPushButton *confirm = dialog->confirmButton();
    confirm->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; }")
                               .arg(kDanger.name()));
    // Replacing the database is never what Enter gives.
    confirm->setDefault(false);
    dialog->cancelButton()->setDefault(true);
    // The wrapped text needs more height than the dialog's own size hint gives at its width.
    dialog->setMinimumHeight(dialog->heightForWidth(dialog->width()));
    return dialog.exec();
}
