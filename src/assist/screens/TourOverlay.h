#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// One element of a tour and the explanation shown beside it.
struct TourStep
{
    QPointer<QWidget> target;
    QString text;
};

// The elements of the window carrying the keys (their "guideKey" property) that are shown or
// only on a tab not chosen, in the order of the keys, with their "guideText"; keys without such
// an element are left out. The tour brings an element's tab forward when it reaches it.
QList<TourStep> visibleTourSteps(QWidget *window, const QStringList &highlightKeys);

// Dims the window and highlights the steps one after the other, each with its explanation
// bubble, "Siguiente" (or "Listo" on the last) and "Saltar". It leaves the keyboard focus
// where it was.
class TourOverlay final : public QWidget
{
    Q_OBJECT

public:
    // Shows the tour over the window, replacing one already running there.
    static TourOverlay *start(QWidget *window, QList<TourStep> steps);
    // The tour running over the window, or nullptr.
    static TourOverlay *current(const QWidget *window);

    int stepIndex() const { return m_index; }
    QString stepText() const;
    void next();
    void skip();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TourOverlay(QWidget *window, QList<TourStep> steps);
    void showStep();
    QRect targetRect() const;
    void placeBubble();

    QList<TourStep> m_steps;
    int m_index = 0;
    QWidget *m_bubble;
    QLabel *m_text;
    QPushButton *m_next;
};
