/*
 * Builds two editors over one permission catalogue: the first ticks the keys a role holds, the
 * second lays a user's granted and denied keys over the role's. Both fill a scrolling column with
 * a title per group and a row per entry, and keep a hash from key to box. The sets are the truth
 * and the boxes only mirror them: a click computes new sets, and a single setter stores them,
 * rewrites the boxes and then emits the change signal.
 */
#include "PermissionEditors.h"

#include "app/PermissionCatalog.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *groupTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: bold;"));
    label->setContentsMargins(0, 12, 0, 4);
    return label;
}

// A row of the catalogue: the box at the leading side, the label and under it the subtitle.
QWidget *entryRow(QCheckBox *box, const QString &label, const QString &subtitle, QWidget *parent,
                  QLabel **subtitleLabel = nullptr)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->setSpacing(10);
    // Top alignment puts the box beside the label line; centred, it would sit between the label
    // and the subtitle.
    layout->addWidget(box, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *title = new QLabel(label, row);
    title->setStyleSheet(QStringLiteral("font-size: 13px;"));
    texts->addWidget(title);
    auto *key = new QLabel(subtitle, row);
    key->setProperty("textRole", QStringLiteral("muted"));
    key->setStyleSheet(QStringLiteral("font-size: 10px;"));
    texts->addWidget(key);
    layout->addLayout(texts, 1);
    // Only the override editor asks for the subtitle, because its refresh() rewrites that text
    // later.
    if (subtitleLabel)
        *subtitleLabel = key;
    return row;
}

// Returns the scroll area and hands back through rows the layout inside it. Callers put the scroll
// area in their own layout and add the rows to rows, which is unset until this call.
QScrollArea *scrollingColumn(QVBoxLayout *&rows, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 8, 0);
    rows->setSpacing(0);
    // The content widget is stretched to the height of the viewport, so without this a short
    // catalogue would have its rows spread apart.
    rows->setAlignment(Qt::AlignTop);
    scroll->setWidget(content);
    return scroll;
}

// The three-state box of an override: inherited shows as partly checked.
class OverrideBox final : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click before it emits clicked. Left empty, the box keeps its state until
    // tap() has changed the sets and refresh() writes the result back.
    void nextCheckState() override {} // the editor decides the next state
};

// Inherited leaves the switch and reaches the last return, so a box is partly checked whenever no
// override applies, whether or not the role holds the key.
Qt::CheckState boxState(UserPermissionOverrides::State state)
{
    switch (state) {
    case UserPermissionOverrides::State::Granted:
        return Qt::Checked;
    case UserPermissionOverrides::State::Revoked:
        return Qt::Unchecked;
    case UserPermissionOverrides::State::Inherited:
        break;
    }
    return Qt::PartiallyChecked;
}

} // namespace

RolePermissionEditor::RolePermissionEditor(const QSet<QString> &selected, bool readOnly, QWidget *parent)
    : QWidget(parent), m_selected(selected)
{
    setObjectName(QStringLiteral("rolePermissionEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (readOnly) {
        auto *notice = new QFrame(this);
        notice->setObjectName(QStringLiteral("allAccessNotice"));
        // The selector with the object name limits the background and the radius to the frame; a
        // bare rule would also style the icon and the label inside it.
        notice->setStyleSheet(QStringLiteral("QFrame#allAccessNotice { background: %1; border-radius: 10px; }")
                                  .arg(cssColor(withOpacity(QColor(0x673AB7), 0.12))));
        auto *row = new QHBoxLayout(notice);
        row->setContentsMargins(12, 10, 12, 10);
        auto *icon = new IconView(IconKind::AllInclusive, 22, IconTone::Text, notice);
        icon->setColor(QColor(0x673AB7));
        row->addWidget(icon);
        auto *text = new QLabel(QStringLiteral("Este rol tiene acceso total a todos los módulos."), notice);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        layout->addWidget(notice);
    } else {
        auto *buttons = new QHBoxLayout;
        auto *all = new QPushButton(QStringLiteral("Seleccionar todo"), this);
        all->setObjectName(QStringLiteral("selectAllButton"));
        auto *none = new QPushButton(QStringLiteral("Ninguno"), this);
        none->setObjectName(QStringLiteral("selectNoneButton"));
        buttons->addWidget(all);
        buttons->addWidget(none);
        buttons->addStretch();
        layout->addLayout(buttons);
        // Both quick buttons replace the whole set, whereas a single box changes one key of it.
        connect(all, &QPushButton::clicked, this, [this] { setSelected(allPermissionKeys()); });
        connect(none, &QPushButton::clicked, this, [this] { setSelected({}); });
    }
    // This call assigns m_rows, so it has to come before the loop that adds the rows.
    layout->addWidget(scrollingColumn(m_rows, this), 1);
    for (const PermissionGroup &group : permissionCatalogue()) {
        m_rows->addWidget(groupTitle(group.title, this));
        for (const PermissionEntry &entry : group.entries) {
            auto *box = new QCheckBox(this);
            box->setObjectName(QStringLiteral("permission_") + entry.key);
            box->setAccessibleName(entry.label);
            box->setChecked(m_selected.contains(entry.key));
            // A read-only editor still shows which keys are ticked, but its boxes take no clicks.
            box->setEnabled(!readOnly);
            m_boxes.insert(entry.key, box);
            m_rows->addWidget(entryRow(box, entry.label, entry.key, this));
            // The signal is clicked and not toggled: setChecked() emits toggled, so setSelected()
            // would otherwise come back here for each box it changes. The key is captured by value
            // because entry ends with the loop.
            connect(box, &QCheckBox::clicked, this, [this, key = entry.key](bool on) {
                // Starts from the full current set, so a selected key that has no box in the
                // catalogue survives a click on another box.
                QSet<QString> changed = m_selected;
                if (on)
                    changed.insert(key);
                else
                    changed.remove(key);
                setSelected(changed);
            });
        }
    }
}

// The one place that changes the selection after construction. It emits even if the new set equals
// the old one, and does so last, when boxes and set agree.
void RolePermissionEditor::setSelected(const QSet<QString> &selected)
{
    m_selected = selected;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setChecked(m_selected.contains(it.key()));
    Q_EMIT selectionChanged(m_selected);
}

// The summary line of the overrides with its "Restablecer".
class UserPermissionOverrides::Header final : public QWidget
{
public:
    Header(bool editable, QWidget *parent) : QWidget(parent), m_text(new QLabel(this)), m_reset(new QPushButton(this))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        m_text->setObjectName(QStringLiteral("overridesSummary"));
        m_text->setWordWrap(true);
        row->addWidget(m_text, 1);
        m_reset->setObjectName(QStringLiteral("resetOverridesButton"));
        m_reset->setText(QStringLiteral("Restablecer"));
        m_reset->setProperty("variant", QStringLiteral("text"));
        // Enabled follows editable and visible follows the count, so a read-only view with
        // overrides shows the button greyed out.
        m_reset->setEnabled(editable);
        row->addWidget(m_reset);
    }
    // Hides QWidget::show() for this class, so a call needs the count. With two granted keys and
    // one denied key it gets 3 and shows "3 permisos personalizados sobre el rol." with the reset
    // button; with 0 it shows the inherit text and no button.
    void show(int overridden)
    {
        m_text->setText(overridden == 0 ? QStringLiteral("Hereda todos los permisos del rol.")
                                        : QString::number(overridden) + QStringLiteral(" permisos personalizados sobre el rol."));
        m_reset->setVisible(overridden > 0);
    }
    QPushButton *reset() const { return m_reset; }

private:
    QLabel *m_text;
    QPushButton *m_reset;
};

UserPermissionOverrides::UserPermissionOverrides(const QSet<QString> &roleKeys, const QSet<QString> &extra,
                                                 const QSet<QString> &denied, bool editable, QWidget *parent)
    : QWidget(parent), m_roleKeys(roleKeys), m_extra(extra), m_denied(denied), m_editable(editable),
      m_header(new Header(editable, this))
{
    setObjectName(QStringLiteral("userPermissionOverrides"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_header);
    // Two empty sets mean that every key is inherited again; the role's keys are left alone.
    connect(m_header->reset(), &QPushButton::clicked, this, [this] { setOverrides({}, {}); });

    auto *legend = new QHBoxLayout;
    legend->setSpacing(14);
    // The legend uses real check boxes so that its marks look the same as those in the rows. They
    // ignore the mouse and the focus instead of being disabled, which would grey them out.
    for (const auto &[state, text] : {std::pair{Qt::Checked, QStringLiteral("Otorgado")},
                                      std::pair{Qt::Unchecked, QStringLiteral("Revocado")},
                                      std::pair{Qt::PartiallyChecked, QStringLiteral("Hereda del rol")}}) {
        auto *mark = new QCheckBox(text, this);
        mark->setTristate(true);
        mark->setCheckState(state);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setFocusPolicy(Qt::NoFocus);
        mark->setStyleSheet(QStringLiteral("font-size: 12px;"));
        legend->addWidget(mark);
    }
    legend->addStretch();
    layout->addLayout(legend);

    layout->addWidget(scrollingColumn(m_rows, this), 1);
    for (const PermissionGroup &group : permissionCatalogue()) {
        m_rows->addWidget(groupTitle(group.title, this));
        for (const PermissionEntry &entry : group.entries) {
            auto *box = new OverrideBox(this);
            box->setObjectName(QStringLiteral("override_") + entry.key);
            box->setAccessibleName(entry.label);
            box->setTristate(true);
            box->setEnabled(editable);
            QLabel *subtitle = nullptr;
            m_rows->addWidget(entryRow(box, entry.label, entry.key, this, &subtitle));
            // The subtitle is kept with its box because refresh() updates both for a key.
            m_boxes.insert(entry.key, {box, subtitle});
            connect(box, &QCheckBox::clicked, this, [this, key = entry.key] { tap(key); });
        }
    }
    // Needs the boxes in the hash, so it comes after the loop. It emits nothing, so building the
    // editor does not report a change.
    refresh();
}

// Changes only which rows carry the "en el rol" mark. The overrides stay as they are and no signal
// is sent, so switching the role keeps the user's personal keys.
void UserPermissionOverrides::setRoleKeys(const QSet<QString> &roleKeys)
{
    m_roleKeys = roleKeys;
    refresh();
}

// The extra set is looked up first, so a key found in both sets counts as granted.
UserPermissionOverrides::State UserPermissionOverrides::stateOf(const QString &key) const
{
    if (m_extra.contains(key))
        return State::Granted;
    if (m_denied.contains(key))
        return State::Revoked;
    return State::Inherited;
}

void UserPermissionOverrides::tap(const QString &key)
{
    if (!m_editable)
        return;
    // Starting from inherited, the first tap puts the key in denied, the second moves it to extra
    // and the third leaves it in neither. What the role holds plays no part in the cycle.
    const State next = stateOf(key) == State::Inherited ? State::Revoked
                       : stateOf(key) == State::Revoked ? State::Granted
                                                        : State::Inherited;
    QSet<QString> extra = m_extra;
    QSet<QString> denied = m_denied;
    // The key is taken out of both sets before it goes into one, so after a tap it is in at most
    // one of them.
    extra.remove(key);
    denied.remove(key);
    if (next == State::Granted)
        extra.insert(key);
    else if (next == State::Revoked)
        denied.insert(key);
    setOverrides(extra, denied);
}

// Taps and the reset button both end here. The header and the boxes are refreshed before the
// signal, so a listener finds the editor already up to date.
void UserPermissionOverrides::setOverrides(const QSet<QString> &extra, const QSet<QString> &denied)
{
    m_extra = extra;
    m_denied = denied;
    refresh();
    Q_EMIT overridesChanged(m_extra, m_denied);
}

void UserPermissionOverrides::refresh()
{
    m_header->show(int(m_extra.size() + m_denied.size()));
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const QString &key = it.key();
        it.value().first->setCheckState(boxState(stateOf(key)));
        // Built from the bare key each time, so the mark goes away again when a new role lacks the
        // key.
        it.value().second->setText(m_roleKeys.contains(key) ? key + QStringLiteral(" • en el rol") : key);
    }
}
