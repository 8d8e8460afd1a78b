#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

// The announcement of a local change that other computers or the web store must see: it
// restarts the 2 s debounce of the web store catalogue push and asks for a record sync run.
// The web store sets the hook that the debounce runs. The debounce lives for the whole
// process, independent of the login session.
class LocalChangeNotifier final : public QObject
{
    Q_OBJECT

public:
    explicit LocalChangeNotifier(QObject *parent = nullptr);
    static LocalChangeNotifier &instance();

    void setCatalogSyncHook(std::function<void()> hook) { m_catalogSync = std::move(hook); }
    void notifyLocalChange(const QString &reason);
    bool isCatalogSyncPending() const { return m_debounce.isActive(); }
    void setDebounceInterval(std::chrono::milliseconds interval) { m_debounce.setInterval(interval); }

private:
    QTimer m_debounce;
    std::function<void()> m_catalogSync;
};

// Announces a change of the process: reasons are short Spanish labels such as "venta".
void notifyLocalChange(const QString &reason);
