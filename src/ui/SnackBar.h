#pragma once

#include <QFrame>
#include <QString>
#include <QTimer>

#include <chrono>

class QLabel;

// Green for success, red for failure, orange for warnings; the default for plain notices.
enum class SnackKind { Info, Success, Error, Warning };

// A short message at the foot of a window. One per window: a new one replaces the old.
class SnackBar final : public QFrame
{
    Q_OBJECT

public:
    SnackBar(QWidget *window, const QString &text, SnackKind kind, std::chrono::milliseconds duration);

    QString text() const;
    SnackKind kind() const { return m_kind; }
    std::chrono::milliseconds duration() const { return m_duration; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLabel *m_label;
    SnackKind m_kind;
    std::chrono::milliseconds m_duration;
    QTimer m_timer;
};

// Shows the message in the window that holds context (4 s unless told otherwise).
SnackBar *showSnackBar(QWidget *context, const QString &text, SnackKind kind = SnackKind::Info,
                       std::chrono::milliseconds duration = std::chrono::seconds(4));
// Removes the message the window shows now, if any.
void hideSnackBar(const QWidget *context);
// The message a window shows now, or nullptr.
SnackBar *currentSnackBar(const QWidget *context);
