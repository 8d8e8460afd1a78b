/*
 * Queues the service's notices and lets them out one at a time: add() appends and tries at once,
 * and a half-second timer tries again until the list is empty. A notice leaves the list only at
 * the moment it is shown, so a hidden shell or an open dialog delays it without losing it.
 */
#include "ReceiptNotices.h"

#include "pos/sales/SalesService.h"

#include "app/ShellJobs.h"
#include "ui/SnackBar.h"

#include <QApplication>
#include <QWidget>

#include <chrono>

using namespace std::chrono_literals;

ReceiptNotices::ReceiptNotices(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(500ms);
    connect(&m_timer, &QTimer::timeout, this, &ReceiptNotices::showNext);
}

void ReceiptNotices::add(const QString &text, bool warning)
{
    m_waiting.append({text, warning});
    // Started before the direct call, because showNext() stops the timer when it takes the last
    // notice; in the other order it would go on ticking over an empty list.
    if (!m_timer.isActive())
        m_timer.start();
    showNext();
}

QWidget *ReceiptNotices::mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("mainShell") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void ReceiptNotices::showNext()
{
    QWidget *window = mainWindow();
    if (m_waiting.isEmpty() || !window || QApplication::activeModalWidget()
        || currentSnackBar(window))
        return;
    const Notice notice = m_waiting.takeFirst();
    // Long texts that ask for an action: longer than the usual four seconds.
    showSnackBar(window, notice.text, notice.warning ? SnackKind::Warning : SnackKind::Error, 10s);
    if (m_waiting.isEmpty())
        m_timer.stop();
}

void registerReceiptNotices()
{
    // The sales service needs the profile's database, open only once a session starts.
    ShellJobRegistry::instance().addHook(
        [] {
            // A later session start finds the same object, and the unique connection keeps a
            // notice from being queued twice.
            static ReceiptNotices *notices = new ReceiptNotices(qApp);
            QObject::connect(&SalesService::instance(), &SalesService::receiptNotice, notices,
                             &ReceiptNotices::add, Qt::UniqueConnection);
        },
        {});
    ShellJobRegistry::instance().addPeriodicJob(
        {5min, QStringLiteral("Error replaying the pending receipts: "),
         [] { return SalesService::instance().replayPendingReceipts(); }});
}
