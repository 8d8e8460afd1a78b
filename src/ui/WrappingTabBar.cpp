/*
 * Lays out checkable tool buttons in a wrapping flow and keeps one of them selected through an
 * exclusive button group. A button's id in the group is its index in m_tabs, so both must be
 * filled and emptied together. Clicks and setCurrentIndex() both end in the group's toggle signal,
 * which is passed on only for the tab that became checked.
 */
#include "WrappingTabBar.h"

#include "BoldTextButton.h"
#include "FlowLayout.h"

#include <QButtonGroup>
#include <QIcon>
#include <QToolButton>

#include <utility>

WrappingTabBar::WrappingTabBar(QWidget *parent)
    : QWidget(parent), m_flow(new FlowLayout(this, 0)), m_group(new QButtonGroup(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Q_EMIT currentChanged(id);
    });
}

int WrappingTabBar::addTab(const QIcon &icon, const QString &text)
{
    const int index = count();
    auto *tab = new BoldTextButton<QToolButton>(this);
    tab->setProperty("wrappingTab", true);
    tab->setIcon(icon);
    tab->setIconSize(QSize(20, 20));
    tab->setText(text);
    tab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tab->setCheckable(true);
    tab->setCursor(Qt::PointingHandCursor);
    tab->setFocusPolicy(Qt::TabFocus);
    m_group->addButton(tab, index);
    m_flow->addWidget(tab);
    m_tabs.append(tab);
    if (index == 0) {
        // The first tab is selected without currentChanged, so callers show its page themselves.
        const QSignalBlocker blocker(m_group);
        tab->setChecked(true);
    }
    return index;
}

void WrappingTabBar::clear()
{
    for (QToolButton *tab : std::as_const(m_tabs)) {
        m_group->removeButton(tab);
        delete tab;
    }
    m_tabs.clear();
}

int WrappingTabBar::currentIndex() const
{
    return m_tabs.isEmpty() ? -1 : m_group->checkedId();
}

void WrappingTabBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    m_tabs.at(index)->setChecked(true);
}

QString WrappingTabBar::tabText(int index) const
{
    // An index out of range gives a null pointer here.
    const QToolButton *tab = m_tabs.value(index);
    return tab ? tab->text() : QString();
}
