#pragma once

#include <QList>
#include <QWidget>

class FlowLayout;
class QButtonGroup;
class QIcon;
class QToolButton;

// A row of tabs that wraps onto a further line where the row is too narrow, so every tab shows
// its whole text (a scrolling tab bar hides the last ones under its arrows). Drawn as the
// theme's tabs: the bar's colour, the selected tab bold and underlined.
class WrappingTabBar final : public QWidget
{
    Q_OBJECT

public:
    explicit WrappingTabBar(QWidget *parent = nullptr);

    int addTab(const QIcon &icon, const QString &text);
    void clear();
    int count() const { return int(m_tabs.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    QToolButton *tab(int index) const { return m_tabs.value(index); }

Q_SIGNALS:
    void currentChanged(int index);

private:
    FlowLayout *m_flow;
    QButtonGroup *m_group;
    QList<QToolButton *> m_tabs;
};
