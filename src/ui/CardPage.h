#pragma once

#include <QWidget>

class QBoxLayout;
class QFrame;
class QVBoxLayout;

// A page on the theme's background that centres one card, at most maxCardWidth wide, and
// scrolls when the window is smaller; its margins shrink in a compact window.
class CardPage : public QWidget
{
    Q_OBJECT

public:
    CardPage(int maxCardWidth, QWidget *parent = nullptr);

    QFrame *card() const { return m_card; }
    QVBoxLayout *cardLayout() const { return m_cardLayout; }
    // The width that the card's content has at the page's present size.
    int cardContentWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateMargins();

    QBoxLayout *m_outerLayout;
    QFrame *m_card;
    QVBoxLayout *m_cardLayout;
};
