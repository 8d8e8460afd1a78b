#include "MachineIdentifier.h"

#include "app/ProcessRunner.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostInfo>
#include <QSysInfo>

using namespace std::chrono_literals;

namespace {

// Put in front of the raw id before hashing; the same on every computer.
constexpr char kSalt[] = "VendrixMaq-26";
static_assert(sizeof(kSalt) - 1 == 13);

constexpr auto kProgramTimeLimit = 10s;

bool unusable(const QString &raw)
{
    return raw.isEmpty() || raw.contains(QLatin1String("FFFFFFFF"))
           || raw.contains(QLatin1String("00000000"));
}

QCoro::Task<QString> powerShellId(ProcessRunner &runner)
{
    const QStringList arguments{QLatin1String("-NoProfile"), QLatin1String("-Command"),
                                QLatin1String("(Get-CimInstance Win32_ComputerSystemProduct).UUID")};
    const ProcessResult result = co_await runner.run(QLatin1String("powershell"), arguments, kProgramTimeLimit);
    if (!result.started || result.timedOut || result.crashed || result.exitCode != 0)
        co_return QString();
    co_return QString::fromUtf8(result.standardOutput).trimmed();
}

QCoro::Task<QString> wmicId(ProcessRunner &runner)
{
    const QStringList arguments{QLatin1String("csproduct"), QLatin1String("get"), QLatin1String("uuid")};
    const ProcessResult result = co_await runner.run(QLatin1String("wmic"), arguments, kProgramTimeLimit);
    if (!result.started || result.timedOut || result.crashed || result.exitCode != 0)
        co_return QString();
    const QStringList lines = QString::fromUtf8(result.standardOutput).split(QLatin1Char('\n'));
    co_return lines.size() >= 2 ? lines.at(1).trimmed() : QString();
}

// The file's first line, upper-cased like the hardware UUIDs the Windows programs give.
QString machineIdFileId(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine(256)).trimmed().toUpper();
}

} // namespace

MachineIdSources MachineIdSources::system()
{
    MachineIdSources sources;
#if defined(Q_OS_WIN)
    sources.windowsPrograms = true;
#elif defined(Q_OS_LINUX)
    sources.machineIdFile = QStringLiteral("/etc/machine-id");
#endif
    sources.hostName = QHostInfo::localHostName();
    sources.systemVersion = QSysInfo::prettyProductName();
    return sources;
}

QCoro::Task<QString> computeMachineIdentifier(ProcessRunner &runner, MachineIdSources sources)
{
    QString raw;
    if (sources.windowsPrograms) {
        raw = co_await powerShellId(runner);
        if (unusable(raw)) {
            const QString fromWmic = co_await wmicId(runner);
            if (!fromWmic.isEmpty())
                raw = fromWmic;
        }
    }
    if (unusable(raw)) {
        const QString fromFile = machineIdFileId(sources.machineIdFile);
        if (!fromFile.isEmpty())
            raw = fromFile;
    }
    if (unusable(raw))
        raw = QStringLiteral("DEV-") + sources.hostName + QLatin1Char('-') + sources.systemVersion;

    const QByteArray digest = QCryptographicHash::hash(QByteArray(kSalt) + raw.toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .toUpper();
    co_return QStringLiteral("WIN-%1-%2-%3")
        .arg(QString::fromLatin1(digest.mid(0, 4)), QString::fromLatin1(digest.mid(4, 4)),
             QString::fromLatin1(digest.mid(8, 4)));
}

namespace {

// The process's identifier once computed (a static outside the coroutine: GCC mishandles
// function-local statics in coroutine bodies).
std::optional<QString> &cachedIdentifier()
{
    static std::optional<QString> cached;
    return cached;
}

} // namespace

QCoro::Task<QString> machineIdentifier()
{
    if (cachedIdentifier()) {
        // A copy: co_return moves from what it is given.
        const QString cached = *cachedIdentifier();
        co_return cached;
    }
    const QString computed = co_await computeMachineIdentifier(ProcessRunner::instance(),
                                                               MachineIdSources::system());
    cachedIdentifier() = computed;
    co_return computed;
}

MachineIdentifierProvider &MachineIdentifierProvider::instance()
{
    static MachineIdentifierProvider provider;
    return provider;
}

const std::optional<QString> &MachineIdentifierProvider::value()
{
    if (!m_started) {
        m_started = true;
        compute();
    }
    return m_value;
}

QCoro::Task<> MachineIdentifierProvider::compute()
{
    m_value = co_await machineIdentifier();
    Q_EMIT changed();
}

MachineIdentifierProvider &machineIdentifierProvider()
{
    return MachineIdentifierProvider::instance();
}
