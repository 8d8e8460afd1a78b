/*
 * Gives a guided tour real widgets to point at where a card list only has painted controls. The
 * constructor ties the list's scrolling, its viewport's resizing and its model's changes to
 * place(), and add() calls it too. place() then recomputes each widget's geometry from one card,
 * with the placement arithmetic the delegate itself paints by.
 */
#include "CardActionAnchors.h"

#include "CardListDelegate.h"

#include <QEvent>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

CardActionAnchors::CardActionAnchors(QListView *list) : QObject(list), m_list(list)
{
    list->viewport()->installEventFilter(this);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardActionAnchors::place);
    // The view lays the rows out after the model's change: the anchors follow it then.
    const auto later = [this] { QTimer::singleShot(0, this, &CardActionAnchors::place); };
    QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::modelReset, this, later);
    connect(model, &QAbstractItemModel::layoutChanged, this, later);
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
}

void CardActionAnchors::add(const QString &guideKey, QList<Control> controls)
{
    auto *widget = new QWidget(m_list->viewport());
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setProperty("guideKey", guideKey);
    widget->hide();
    m_anchors.append({widget, std::move(controls)});
    place();
}

bool CardActionAnchors::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        place();
    return QObject::eventFilter(watched, event);
}

void CardActionAnchors::place()
{
    // The point (1, 1) picks the row at the viewport's top left, even one partly scrolled out.
    // With no row there the model's first row stands in; an empty model leaves the index invalid,
    // and every anchor is hidden.
    QModelIndex first = m_list->indexAt(QPoint(1, 1));
    if (!first.isValid() && m_list->model())
        first = m_list->model()->index(0, 0);
    const QRect card = first.isValid() ? m_list->visualRect(first) : QRect();
    for (const Anchor &anchor : std::as_const(m_anchors)) {
        QRect over;
        for (const Control &control : anchor.controls) {
            if (card.isValid())
                over = CardListDelegate::actionRect(card, first, control.actionKey, m_list->font());
            // The box is empty for a key the card lacks, so the search goes on to the next
            // control.
            if (!over.isEmpty()) {
                anchor.widget->setProperty("guideText", control.guideText);
                break;
            }
        }
        anchor.widget->setGeometry(over);
        anchor.widget->setVisible(!over.isEmpty());
    }
}
