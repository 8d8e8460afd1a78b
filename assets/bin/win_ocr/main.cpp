// win_ocr: reads the text of an invoice image or PDF for the invoice reader.
//
//     win_ocr <full path>
//
// Writes the recognised lines to standard output as UTF-8 in reading order and exits 0; on
// failure exits non-zero with a Spanish message on standard error. Images go to tesseract
// ("-l spa"); a PDF is rendered by pdftoppm into a private temporary folder and read page by
// page. Both run from an argument list within one overall deadline, below the reader's own
// limit, so that the program ends by itself first. On every exit, a deadline, a failure or a
// SIGTERM, SIGINT or SIGHUP (the reader ending it), the running child is ended and the page
// folder removed.

#include <QCollator>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <signal.h>
#include <cstdio>
#include <optional>

namespace {

// The whole reading, below the invoice reader's 120 s (kOcrTimeLimit in src/partners).
constexpr qint64 kOverallLimitMs = 100'000;
const QStringList kImageSuffixes = {"png", "jpg", "jpeg", "webp", "bmp"};

// Set by the signal handler; the child running now, for the handler to end.
volatile std::sig_atomic_t g_stopped = 0;
volatile std::sig_atomic_t g_child = 0;

extern "C" void stopReading(int)
{
    g_stopped = 1;
    if (g_child > 0)
        ::kill(pid_t(g_child), SIGKILL);
}

void endOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = stopReading;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// The overall deadline; WIN_OCR_TIME_LIMIT_MS may only shorten it.
QDeadlineTimer readingDeadline()
{
    bool ok = false;
    const qint64 asked = qEnvironmentVariableIntValue("WIN_OCR_TIME_LIMIT_MS", &ok);
    return QDeadlineTimer(ok && asked > 0 && asked < kOverallLimitMs ? asked : kOverallLimitMs);
}

struct Failure
{
    int exitCode;
    QString message;
};

void printError(const QString &message)
{
    const QByteArray bytes = message.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

Failure stoppedFailure()
{
    return Failure{7, QStringLiteral("La lectura se interrumpió.")};
}

// Runs a program found on PATH until the deadline; its standard output, or the failure to tell.
std::optional<QByteArray> runTool(const QString &name, const QStringList &arguments,
                                  const QDeadlineTimer &deadline, std::optional<Failure> &failure)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        failure = Failure{3, QStringLiteral("No se encontró el programa %1 en el sistema.").arg(name)};
        return std::nullopt;
    }
    const Failure late{4, QStringLiteral("%1 no terminó a tiempo.").arg(name)};
    if (g_stopped || deadline.hasExpired()) {
        failure = g_stopped ? stoppedFailure() : late;
        return std::nullopt;
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // tesseract's own threads only slow it down on a busy machine; one page is small work.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        failure = Failure{3, QStringLiteral("No se pudo iniciar %1: %2").arg(name, process.errorString())};
        return std::nullopt;
    }
    g_child = std::sig_atomic_t(process.processId());
    if (g_stopped) // a signal before the child was known
        process.kill();
    const bool finished =
        process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 0)));
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    g_child = 0;
    if (g_stopped || !finished) {
        failure = g_stopped ? stoppedFailure() : late;
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString detail = QString::fromUtf8(process.readAllStandardError()).trimmed();
        failure = Failure{5, QStringLiteral("%1 no pudo leer el archivo%2").arg(name, detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detail)};
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

std::optional<QByteArray> readImage(const QString &path, const QDeadlineTimer &deadline,
                                    std::optional<Failure> &failure)
{
    return runTool(QStringLiteral("tesseract"),
                   {path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("spa")},
                   deadline, failure);
}

std::optional<QByteArray> readPdf(const QString &path, const QDeadlineTimer &deadline,
                                  std::optional<Failure> &failure)
{
    QTemporaryDir pages; // created 0700, removed on return
    if (!pages.isValid()) {
        failure = Failure{6, QStringLiteral("No se pudo crear una carpeta temporal: ") + pages.errorString()};
        return std::nullopt;
    }
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), path,
                  pages.filePath(QStringLiteral("pagina"))},
                 deadline, failure))
        return std::nullopt;

    QStringList pageFiles = QDir(pages.path()).entryList({QStringLiteral("pagina*.png")}, QDir::Files);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(pageFiles.begin(), pageFiles.end(), numeric);
    QByteArray text;
    for (const QString &page : pageFiles) {
        const std::optional<QByteArray> read = readImage(pages.filePath(page), deadline, failure);
        if (!read)
            return std::nullopt;
        text += *read;
        if (!text.endsWith('\n'))
            text += '\n';
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    endOnSignals();
    const QDeadlineTimer deadline = readingDeadline();
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 1) {
        printError(QStringLiteral("Uso: win_ocr <ruta completa del archivo>"));
        return 2;
    }
    const QFileInfo file(arguments.first());
    if (!file.isFile()) {
        printError(QStringLiteral("El archivo no existe: ") + file.filePath());
        return 1;
    }

    const QString suffix = file.suffix().toLower();
    std::optional<Failure> failure;
    std::optional<QByteArray> text;
    if (kImageSuffixes.contains(suffix)) {
        text = readImage(file.absoluteFilePath(), deadline, failure);
    } else if (suffix == QLatin1String("pdf")) {
        text = readPdf(file.absoluteFilePath(), deadline, failure);
    } else {
        printError(QStringLiteral("Formato no admitido: usá una imagen PNG, JPG, JPEG, WEBP o BMP, o un PDF."));
        return 1;
    }
    if (!text) {
        printError(failure->message);
        return failure->exitCode;
    }
    // Form feeds between pages and CR LF become plain line ends.
    QByteArray lines = *text;
    lines.replace('\f', '\n');
    lines.replace("\r\n", "\n");
    std::fwrite(lines.constData(), 1, size_t(lines.size()), stdout);
    return 0;
}
