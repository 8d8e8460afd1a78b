#pragma once

#include "ui/Icons.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <functional>
#include <optional>

class HubCardList;
class QButtonGroup;
class QLabel;
class QVBoxLayout;
class StateHolderBase;

// Parts the finance hub's tabs share.

// A status or tag colour as text on a card: lightened on a dark theme so that it reads.
QColor hubReadable(const QColor &color);

// A tab's coloured header card: an icon, a caption, the total and a count line.
class HubHeaderCard final : public QFrame
{
    Q_OBJECT

public:
    HubHeaderCard(const QString &name, IconKind icon, const QString &caption, const QColor &from,
                  const QColor &to, QWidget *parent = nullptr);

    void setFigures(const QString &total, const QString &count);

private:
    QLabel *m_total;
    QLabel *m_count;
};

// A horizontally scrolling row of choice chips (key, label), one selected at a time; choosing
// the selected one again leaves it selected.
class HubFilterChips final : public QScrollArea
{
    Q_OBJECT

public:
    HubFilterChips(const QString &name, const QList<QPair<QString, QString>> &chips,
                   const QString &selected, QWidget *parent = nullptr);

    QString selected() const { return m_selected; }
    void setLabel(const QString &key, const QString &label);
    QPushButton *chip(const QString &key) const;

Q_SIGNALS:
    void chosen(const QString &key);

private:
    QList<QPair<QString, QPushButton *>> m_chips;
    QString m_selected;
};

// An extended button floating over the lower right corner of its parent.
class HubFloatingButton final : public QPushButton
{
    Q_OBJECT

public:
    HubFloatingButton(const QString &text, const QString &name, IconKind icon, const QColor &color,
                      QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
};

// A tab's content, or in its place the centred "Error: " and the error of a list that failed.
class HubListPage final : public QStackedWidget
{
    Q_OBJECT

public:
    HubListPage(const QString &name, QWidget *content, QWidget *parent = nullptr);

    // Runs read; when it throws, shows the error in place of the content.
    void present(const std::function<void()> &read);

private:
    QLabel *m_error;
};

// The grey centred text of an empty list.
QLabel *hubEmptyLabel(const QString &text, const QString &name, QWidget *parent);
// Calls reload now and whenever one of the holders changes while the tab is shown; a tab
// hidden meanwhile reloads when it is shown again.
void followHolders(QWidget *tab, std::initializer_list<StateHolderBase *> holders,
                   std::function<void()> reload);
// Asks to delete a record: the title, the question, "Cancelar" and a red "Eliminar".
bool confirmHubDeletion(QWidget *parent, const QString &title, const QString &question);
// Runs a write of a tab's action. A failure is told in red ("No se pudo " + action + ": " and
// the error) and gives nothing; otherwise what the write answered.
std::optional<bool> runHubWrite(QWidget *tab, const QString &action,
                                const std::function<bool()> &write);

// A small figure card tinted in its colour: an icon, a count badge (hidden at 0), a caption,
// the value and an optional note.
class HubFigureCard final : public QFrame
{
    Q_OBJECT

public:
    HubFigureCard(const QString &name, IconKind icon, const QString &caption, const QColor &color,
                  QWidget *parent = nullptr);

    void setFigures(const QString &value, const QString &note = {}, int badge = 0);
    QString value() const;

private:
    QLabel *m_badge;
    QLabel *m_value;
    QLabel *m_note;
};

class QDialog;
class QHBoxLayout;

// A dialog's form that scrolls when the window is short.
QScrollArea *hubScrollingForm(QWidget *form, QWidget *parent);
// The actions of a hub dialog: "Cancelar" (named cancelName, rejects) and then confirm.
QHBoxLayout *hubDialogActions(QDialog *dialog, const QString &cancelName, QPushButton *confirm);
// The list area of a tab: the empty text or the list, in a page that shows a list's error.
HubListPage *hubListArea(const QString &name, QLabel *empty, HubCardList *list, QWidget *parent);
