/*
 * Provides the widgets and helpers that the finance hub's tabs are put together from. A tab hands
 * its load function to followHolders(), which runs it at once and again when a watched state
 * holder changes, or at the tab's next showing if it was hidden. Reads that go through
 * HubListPage::present() turn a database error into a page with its text, and writes that go
 * through runHubWrite() turn a standard exception into a snack bar. Header and figure cards show
 * no figures until setFigures() is called.
 */
#include "HubWidgets.h"

#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "app/StateHolder.h"
#include "data/storage/DatabaseError.h"
#include "ui/BoldTextButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include "HubCardList.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// On a dark theme the colour becomes 1.6 times as bright, so (0, 0, 100) turns into (0, 0, 160);
// on a light one it is returned as it is.
QColor hubReadable(const QColor &color)
{
    return appliedTheme().dark ? color.lighter(160) : color;
}

HubHeaderCard::HubHeaderCard(const QString &name, IconKind icon, const QString &caption,
                             const QColor &from, const QColor &to, QWidget *parent)
    : QFrame(parent), m_total(new QLabel(this)), m_count(new QLabel(this))
{
    setObjectName(name);
    // The gradient is bound to the object name because QLabel is itself a QFrame, and a plain
    // QFrame rule would paint it behind the labels too. The name therefore has to be usable as a
    // style sheet id.
    setStyleSheet(
        QStringLiteral("QFrame#%1 { border-radius: 14px; background: qlineargradient(x1:0, y1:0, "
                       "x2:1, y2:1, stop:0 %2, stop:1 %3); } QLabel { color: white; }")
            .arg(name, cssColor(from), cssColor(to)));
    auto *badge = new IconView(icon, 34, IconTone::OnPrimary, this);
    badge->setColor(Qt::white);
    auto *title = new QLabel(caption, this);
    title->setStyleSheet(
        QStringLiteral("font-size: 12px; font-weight: bold; letter-spacing: 1px;"));
    m_total->setObjectName(name + QStringLiteral("Total"));
    m_total->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold;"));
    m_count->setObjectName(name + QStringLiteral("Count"));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(title);
    lines->addWidget(m_total);
    lines->addWidget(m_count);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(16);
    layout->addWidget(badge, 0, Qt::AlignVCenter);
    layout->addLayout(lines, 1);
}

void HubHeaderCard::setFigures(const QString &total, const QString &count)
{
    m_total->setText(total);
    m_count->setText(count);
}

HubFilterChips::HubFilterChips(const QString &name, const QList<QPair<QString, QString>> &chips,
                               const QString &selected, QWidget *parent)
    : QScrollArea(parent), m_selected(selected)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *row = new QWidget(this);
    row->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    auto *group = new QButtonGroup(this);
    // Checking one chip clears the others. If selected matches no key, the row starts with no chip
    // checked.
    group->setExclusive(true);
    const QColor primary = appliedTheme().primary;
    for (const auto &[key, label] : chips) {
        auto *chip = new BoldTextButton<QPushButton>(label, row);
        chip->setObjectName(name + QLatin1Char('_') + key);
        chip->setCheckable(true);
        chip->setChecked(key == selected);
        chip->setAutoDefault(false);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; "
                           "padding: 5px 14px; background: transparent; }"
                           "QPushButton:checked { background: %2; font-weight: bold; }")
                .arg(cssColor(withOpacity(primary, 0.5)), cssColor(withOpacity(primary, 0.2))));
        group->addButton(chip);
        // The handler keeps its own copy of the key, since the list belongs to the caller and may
        // be gone by the time of a click.
        const QString chipKey = key;
        // clicked is raised by a click, not by setChecked(), so checking a chip in code emits
        // nothing. A click on the current chip leaves it checked and returns before chosen is
        // emitted.
        connect(chip, &QPushButton::clicked, this, [this, chip, chipKey] {
            chip->setChecked(true);
            if (chipKey == m_selected)
                return;
            m_selected = chipKey;
            Q_EMIT chosen(chipKey);
        });
        layout->addWidget(chip);
        m_chips.append({key, chip});
    }
    layout->addStretch();
    setWidget(row);
    // With the vertical bar off, the row has to fit in height; the extra 14 gives the horizontal
    // bar some room when the chips overflow. A row 30 high makes an area of 44.
    setFixedHeight(row->sizeHint().height() + 14);
    viewport()->setAutoFillBackground(false);
}

void HubFilterChips::setLabel(const QString &key, const QString &label)
{
    if (QPushButton *button = chip(key))
        button->setText(label);
}

// Returns null for an unknown key, which setLabel() relies on to ignore it.
QPushButton *HubFilterChips::chip(const QString &key) const
{
    for (const auto &[chipKey, button] : m_chips)
        if (chipKey == key)
            return button;
    return nullptr;
}

// parent must not be null: the button watches it for size changes and is placed against its size
// here.
HubFloatingButton::HubFloatingButton(const QString &text, const QString &name, IconKind icon,
                                     const QColor &color, QWidget *parent)
    : QPushButton(text, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    // A light colour (a dark theme's primary) takes dark text.
    const double luminance = 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue();
    // The weights follow the eye's sensitivity, green counting most. A light blue (144, 202, 249)
    // gives about 190 and takes dark ink; a strong blue (25, 118, 210) gives about 101 and takes
    // white.
    const QColor ink = luminance > 150 ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white);
    setIcon(coloredIcon(icon, ink));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 16px; "
                                 "padding: 12px 20px; font-weight: bold; }")
                      .arg(cssColor(color), cssColor(ink)));
    parent->installEventFilter(this);
    place();
}

// The parent already has its new size when its resize event arrives, so place() can read it. The
// event is passed on, not consumed.
bool HubFloatingButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QPushButton::eventFilter(watched, event);
}

// Keeps the button 20 pixels from the parent's bottom right corner, above its siblings. In a
// parent of 800 by 600, a button of 160 by 44 goes to (620, 536).
void HubFloatingButton::place()
{
    adjustSize();
    const QSize area = parentWidget()->size();
    move(area.width() - width() - 20, area.height() - height() - 20);
    raise();
}

HubListPage::HubListPage(const QString &name, QWidget *content, QWidget *parent)
    : QStackedWidget(parent), m_error(new QLabel(this))
{
    setObjectName(name);
    m_error->setObjectName(name + QStringLiteral("Error"));
    // Plain text keeps characters such as < in an error message from being read as markup.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    // The order matters: present() selects the content as page 0 and the error as page 1.
    addWidget(content);
    addWidget(m_error);
}

// A read that succeeds brings the content back after an earlier error. When it throws a
// DatabaseError halfway, the partly filled content is hidden behind the error page; other
// exceptions pass to the caller.
void HubListPage::present(const std::function<void()> &read)
{
    try {
        read();
        setCurrentIndex(0);
    } catch (const DatabaseError &e) {
        m_error->setText(QStringLiteral("Error: ") + e.message());
        setCurrentIndex(1);
    }
}

QLabel *hubEmptyLabel(const QString &text, const QString &name, QWidget *parent)
{
    QLabel *label = cashLabel(text, name, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

namespace {

// Reloads its tab when a watched holder changes, or at the next showing of a hidden tab.
class HolderFollower final : public QObject
{
public:
    HolderFollower(QWidget *tab, std::function<void()> reload)
        : QObject(tab), m_tab(tab), m_reload(std::move(reload))
    {
        tab->installEventFilter(this);
    }

    // A tab under a hidden ancestor counts as hidden too. Changes made meanwhile just set the
    // flag, so three of them cost one reload at the next showing.
    void changed()
    {
        if (m_tab->isVisible())
            m_reload();
        else
            m_stale = true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_tab && event->type() == QEvent::Show && m_stale) {
            // Cleared before the reload, so that a change marked while it runs is not wiped out
            // afterwards.
            m_stale = false;
            m_reload();
        }
        return false;
    }

private:
    QWidget *m_tab;
    std::function<void()> m_reload;
    bool m_stale = false;
};

} // namespace

// The first load happens before this returns, even if the tab is not visible yet. The follower
// keeps a copy of reload for as long as the tab exists, so what the function captures has to live
// that long.
void followHolders(QWidget *tab, std::initializer_list<StateHolderBase *> holders,
                   std::function<void()> reload)
{
    auto *follower = new HolderFollower(tab, reload);
    for (StateHolderBase *holder : holders)
        QObject::connect(holder, &StateHolderBase::changed, follower,
                         [follower] { follower->changed(); });
    reload();
}

// Blocks until the dialog is closed. It deletes nothing itself; the caller acts on the result.
bool confirmHubDeletion(QWidget *parent, const QString &title, const QString &question)
{
    ModalDialog<ConfirmDialog> dialog(parent, title, QStringLiteral("Cancelar"),
                                      QStringLiteral("Eliminar"));
    dialog->setObjectName(QStringLiteral("hubDeleteDialog"));
    dialog->addText(question);
    dialog->confirmButton()->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; }")
            .arg(cssColor(QColor(0xD3, 0x2F, 0x2F))));
    return dialog.exec();
}

// There are three outcomes: the write's own true or false, or no value when it threw and the error
// has been shown. An optional holding false still tests as true, so callers have to look at the
// value as well.
std::optional<bool> runHubWrite(QWidget *tab, const QString &action,
                                const std::function<bool()> &write)
{
    try {
        return write();
    } catch (const std::exception &e) {
        showSnackBar(tab, failureText(action, e), SnackKind::Error);
        return std::nullopt;
    }
}

HubFigureCard::HubFigureCard(const QString &name, IconKind icon, const QString &caption,
                             const QColor &color, QWidget *parent)
    : QFrame(parent),
      m_badge(cashLabel(
          {}, name + QStringLiteral("Badge"), this,
          QStringLiteral("background: %1; color: white; border-radius: 9px; padding: 1px 7px; "
                         "font-weight: bold; border: none;")
              .arg(cssColor(color)))),
      m_value(
          cashLabel({}, name + QStringLiteral("Value"), this,
                    QStringLiteral("font-weight: bold; font-size: 17px; border: none; color: %1;")
                        .arg(cssColor(hubReadable(color))))),
      m_note(cashLabel({}, name + QStringLiteral("Note"), this,
                       QStringLiteral("font-size: 11px; border: none;")))
{
    setObjectName(name);
    setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
            .arg(name, cssColor(withOpacity(color, 0.08)), cssColor(withOpacity(color, 0.35))));
    auto *badge = new IconView(icon, 22, IconTone::Primary, this);
    badge->setColor(hubReadable(color));
    m_badge->setWordWrap(false);
    // Badge and note start hidden, so a card without figures shows no empty pill; setFigures()
    // decides on both.
    m_badge->hide();
    m_note->setProperty("textRole", QStringLiteral("muted"));
    m_note->hide();
    auto *top = new QHBoxLayout;
    top->addWidget(badge);
    top->addStretch();
    top->addWidget(m_badge);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(
        cashLabel(caption, name + QStringLiteral("Caption"), this,
                  QStringLiteral("font-size: 12px; font-weight: 500; border: none;")));
    layout->addWidget(m_value);
    layout->addWidget(m_note);
}

// An empty note and a badge of zero or less are hidden: 3 shows a pill with "3", 0 shows none.
void HubFigureCard::setFigures(const QString &value, const QString &note, int badge)
{
    m_value->setText(value);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_badge->setText(QString::number(badge));
    m_badge->setVisible(badge > 0);
}

QString HubFigureCard::value() const
{
    return m_value->text();
}

// The scroll area takes ownership of the form. Being resizable, the form follows the area's width
// and scrolls once it no longer fits.
QScrollArea *hubScrollingForm(QWidget *form, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

// Cancel is wired to reject(), but confirm is not connected here, so the caller decides what it
// does. The returned layout has no parent yet and has to be added to the dialog's own.
QHBoxLayout *hubDialogActions(QDialog *dialog, const QString &cancelName, QPushButton *confirm)
{
    QPushButton *cancel = cashButton(QStringLiteral("Cancelar"), cancelName, QStringLiteral("text"),
                                     dialog);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    return buttons;
}

// The label and the list have equal stretch, so whichever is visible alone fills the area. Their
// visibility is left to the caller.
HubListPage *hubListArea(const QString &name, QLabel *empty, HubCardList *list, QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(empty, 1);
    layout->addWidget(list, 1);
    return new HubListPage(name, area, parent);
}
