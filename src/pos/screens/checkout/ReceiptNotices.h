#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Shows the sales service's notices of pending receipts in the main window, one after the
// other, each once the window is shown without a message or an open dialog, so that no
// notice is covered or replaced as it appears.
class ReceiptNotices final : public QObject
{
    Q_OBJECT

public:
    explicit ReceiptNotices(QObject *parent = nullptr);

    void add(const QString &text, bool warning);

private:
    // The main shell's window while it is shown, else nullptr.
    static QWidget *mainWindow();
    void showNext();

    struct Notice
    {
        QString text;
        bool warning = false;
    };
    QList<Notice> m_waiting;
    QTimer m_timer;
};

// At each session start, the notices of the process's sales service reach the main window,
// and the replay of its pending receipts runs again every few minutes.
void registerReceiptNotices();
