/*
 * Lists the whole catalogue as checkable rows and mirrors each tick into m_keys, the dialog's own
 * copy of the chosen keys. The buttons only accept or reject: nothing is stored here, so the
 * result of an accepted dialog has to be read from workingKeys().
 */
#include "ShortcutChooser.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ShortcutChooser::ShortcutChooser(const QList<DashboardShortcut> &catalogue, QStringList keys,
                                 QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_keys(std::move(keys))
{
    setObjectName(QStringLiteral("shortcutChooser"));
    setWindowTitle(QStringLiteral("Personalizar Accesos Directos"));
    m_list->setObjectName(QStringLiteral("shortcutChoices"));
    m_list->setFixedWidth(400);
    m_list->setMinimumHeight(420);
    m_list->setIconSize(QSize(24, 24));
    for (const DashboardShortcut &tile : catalogue) {
        auto *item = new QListWidgetItem(coloredIcon(tile.icon, tile.color), tile.label, m_list);
        item->setData(Qt::UserRole, tile.key);
        // Leaving out Qt::ItemIsSelectable makes the check the only state a row has.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_keys.contains(tile.key) ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the fill, because setting an item's data, flags or check state emits
    // itemChanged too and would alter m_keys before the user has touched a row. Unticking a in [a,
    // b, c] and ticking it again gives [b, c, a].
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const QString key = item->data(Qt::UserRole).toString();
        if (item->checkState() == Qt::Checked)
            m_keys.append(key);
        else
            m_keys.removeOne(key);
    });
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancelar"),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("chooserCancel"));
    QPushButton *save = buttons->addButton(QStringLiteral("Guardar"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("chooserSave"));
    save->setProperty("variant", QStringLiteral("filled"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}
