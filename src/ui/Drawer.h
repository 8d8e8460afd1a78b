#pragma once

#include <QWidget>

class QFrame;
class QVBoxLayout;

// A panel that slides over its parent from the left, above a dimmed layer; a press on the
// dimmed part or Escape closes it.
class Drawer final : public QWidget
{
    Q_OBJECT

public:
    explicit Drawer(QWidget *parent);

    // Puts the widget into the panel (the drawer takes it over from its old parent).
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    bool isOpen() const { return isVisible(); }
    void open();
    void close();

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QFrame *m_panel;
    QVBoxLayout *m_panelLayout;
    QWidget *m_content = nullptr;
};
