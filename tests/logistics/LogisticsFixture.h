#pragma once

#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"
#include "support/SyncReasonRecorder.h"

#include "app/SyncRequests.h"
#include "logistics/CarriersState.h"
#include "logistics/LogisticsState.h"

#include <QStringList>
#include <QTest>

#include <memory>

// An opened profile, a clock standing at 12:00 of 10 June 2026 (local time), a logged-in user
// whose role holds exactly the keys given, and the delivery side's state installed over it.
class LogisticsFixture
{
public:
    explicit LogisticsFixture(const QStringList &keys = allKeys())
        : m_clock(DateTime::fromLocal(2026, 6, 10, 12, 0)), m_state(m_shell.db())
    {
        m_shell.state().currentUser().set(m_shell.addUserWithKeys(QStringLiteral("Beto"), keys));
        LogisticsState::setInstance(&m_state);
    }
    ~LogisticsFixture() { LogisticsState::setInstance(nullptr); }

    static QStringList allKeys()
    {
        return {QStringLiteral("shipping.view"), QStringLiteral("shipping.manage"),
                QStringLiteral("logistics.view"), QStringLiteral("logistics.manage")};
    }

    Database &db() { return m_shell.db(); }
    ShellStateFixture &shell() { return m_shell; }
    LogisticsState &state() { return m_state; }
    FixedClock &clock() { return m_clock; }
    SyncReasonRecorder &sync() { return m_sync; }

    template<typename R>
    R store(R record)
    {
        return m_shell.profile().store(std::move(record));
    }
    // A live sale of the given age in days, handed to the carrier when one is named.
    Sale sale(double daysAgo, double total, std::optional<QString> carrier = std::nullopt)
    {
        Sale s = initSale();
        s.date = m_clock.now().addMicroseconds(qint64(-daysAgo * 24 * 3600 * 1e6));
        s.total = total;
        s.paymentMethod = QStringLiteral("Efectivo");
        s.clientName = QStringLiteral("Cliente");
        s.shippingProvider = carrier;
        if (carrier)
            s.shippingStatus = QStringLiteral("Pendiente");
        return store(s);
    }

private:
    ShellStateFixture m_shell;
    FixedClock m_clock;
    LogisticsState m_state;
    SyncReasonRecorder m_sync;
};
