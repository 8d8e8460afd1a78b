#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QListView;
class QWidget;

// Tour anchors over the painted controls of a card list (CardListDelegate): for each tour key,
// a widget that lets clicks through, laid over that control of the first card shown and kept
// there as the list scrolls, resizes or changes. Hidden while that card has none of its
// controls.
class CardActionAnchors final : public QObject
{
    Q_OBJECT

public:
    // One control that may carry a tour key, with the explanation for it there.
    struct Control
    {
        QString actionKey;
        QString guideText;
    };

    // Over the list with its model set.
    explicit CardActionAnchors(QListView *list);

    // The first of the controls that the card has carries the tour key.
    void add(const QString &guideKey, QList<Control> controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchor
    {
        QWidget *widget;
        QList<Control> controls;
    };

    void place();

    QListView *m_list;
    QList<Anchor> m_anchors;
};
