#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QFrame;
class QVBoxLayout;

// A modal bottom sheet over a window: a dimmed backdrop and a panel rising from the window's
// foot to a share of its height. Its drag handle moves the panel between 50 % and 95 % of the
// window; released lower, or with a click on the backdrop, the sheet closes. It deletes itself
// once closed.
class DraggableSheet final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kLowestShare = 0.5;
    static constexpr double kHighestShare = 0.95;

    // Opens over the window that holds context at the given share of its height.
    DraggableSheet(QWidget *context, double share);

    // The sheet's body, under the handle; it scrolls when taller than the panel.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    QWidget *dragHandle() const { return m_handle; }
    double share() const { return m_share; }

Q_SIGNALS:
    // Once, when the sheet closes (by a drag, the backdrop or dismiss()).
    void dismissed();

public Q_SLOTS:
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_window;
    QFrame *m_panel;
    QWidget *m_handle;
    QVBoxLayout *m_body;
    QWidget *m_content = nullptr;
    double m_share;
    // While the handle is held: the share the pointer points at, below the lowest too.
    std::optional<double> m_dragShare;
    bool m_dismissed = false;
};
