#pragma once

#include "ui/WorkProgressDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

// Watches the progress windows of the application while it lives (those of one name, when
// named): how long after its start the first one showed, its texts, the values its bar was
// painted with, and an answer given once the bar moved: "Cancelar" pressed or the screen
// deleted.
class ProgressWindowWatcher final : public QObject
{
public:
    enum class Answer { none, cancel, closeScreen };

    explicit ProgressWindowWatcher(Answer answer = Answer::none, QWidget *screen = nullptr,
                                   QString name = {})
        : m_answer(answer), m_screen(screen), m_name(std::move(name))
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~ProgressWindowWatcher() override { qApp->removeEventFilter(this); }

    qint64 shownAfter = -1; // milliseconds, -1 when never shown
    QList<int> values;
    QString title, text, button;

    // Whether the bar was painted at two values at least, each above the one before.
    bool barMoved() const
    {
        return values.size() >= 2 && std::is_sorted(values.begin(), values.end());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<WorkProgressDialog *>(watched);
        if (!window || (!m_name.isEmpty() && window->objectName() != m_name))
            return false;
        if (event->type() == QEvent::Show && shownAfter < 0) {
            shownAfter = m_clock.elapsed();
            title = window->windowTitle();
            text = window->labelText();
            for (QPushButton *b : window->findChildren<QPushButton *>())
                button = b->text();
        }
        if (event->type() != QEvent::Paint
            || (!values.isEmpty() && values.last() == window->value()))
            return false;
        values.append(window->value());
        if (values.size() == 2 && m_answer == Answer::cancel)
            QTimer::singleShot(0, window, [window] {
                for (QPushButton *b : window->findChildren<QPushButton *>())
                    b->click();
            });
        else if (values.size() == 2 && m_answer == Answer::closeScreen && m_screen)
            QTimer::singleShot(0, m_screen, [screen = m_screen] { delete screen; });
        return false;
    }

private:
    Answer m_answer;
    QWidget *m_screen;
    QString m_name;
    QElapsedTimer m_clock;
};
