#pragma once

#include "app/SyncRequests.h"

#include <QStringList>
#include <QTest>

#include <utility>

// Records the reasons of the sync requests made while it lives (notifyLocalChange and
// requestSync both end there), with no quiet period.
class SyncReasonRecorder
{
public:
    SyncReasonRecorder()
    {
        SyncRequests &requests = SyncRequests::instance();
        requests.setDebounceInterval(std::chrono::milliseconds(0));
        requests.setRunner([this](const QString &reason) { m_reasons.append(reason); });
        requests.start();
    }
    ~SyncReasonRecorder()
    {
        SyncRequests &requests = SyncRequests::instance();
        requests.stop();
        requests.setRunner({});
        requests.setDebounceInterval(std::chrono::milliseconds(500));
    }
    // The reasons recorded so far, forgotten once taken.
    QStringList take()
    {
        QTest::qWait(1);
        return std::exchange(m_reasons, {});
    }

private:
    QStringList m_reasons;
};
