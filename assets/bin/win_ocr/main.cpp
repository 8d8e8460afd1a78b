// win_ocr: reads the text of an invoice image or PDF for the invoice reader.
//
//     win_ocr <full path>
//
// Writes the recognised lines to standard output as UTF-8 in reading order and exits 0; on
// failure exits non-zero with a Spanish message on standard error. Images go to tesseract
// ("-l spa"); a PDF is rendered by pdftoppm into a private temporary folder, removed
// afterwards, and read page by page. Both run from an argument list with a time limit.

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

constexpr int kPageTimeLimitMs = 50'000;
constexpr int kRenderTimeLimitMs = 60'000;
const QStringList kImageSuffixes = {"png", "jpg", "jpeg", "webp", "bmp"};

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

// Runs a program found on PATH; its standard output, or the failure to tell.
std::optional<QByteArray> runTool(const QString &name, const QStringList &arguments, int timeLimitMs,
                                  std::optional<Failure> &failure)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        failure = Failure{3, QStringLiteral("No se encontró el programa %1 en el sistema.").arg(name)};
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
    if (!process.waitForFinished(timeLimitMs)) {
        process.kill();
        process.waitForFinished();
        failure = Failure{4, QStringLiteral("%1 no terminó a tiempo.").arg(name)};
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString detail = QString::fromUtf8(process.readAllStandardError()).trimmed();
        failure = Failure{5, QStringLiteral("%1 no pudo leer el archivo%2").arg(name, detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detail)};
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

std::optional<QByteArray> readImage(const QString &path, std::optional<Failure> &failure)
{
    return runTool(QStringLiteral("tesseract"), {path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("spa")},
                   kPageTimeLimitMs, failure);
}

std::optional<QByteArray> readPdf(const QString &path, std::optional<Failure> &failure)
{
    QTemporaryDir pages; // created 0700, removed on return
    if (!pages.isValid()) {
        failure = Failure{6, QStringLiteral("No se pudo crear una carpeta temporal: ") + pages.errorString()};
        return std::nullopt;
    }
    if (!runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), path, pages.filePath(QStringLiteral("pagina"))},
                 kRenderTimeLimitMs, failure))
        return std::nullopt;

    QStringList pageFiles = QDir(pages.path()).entryList({QStringLiteral("pagina*.png")}, QDir::Files);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(pageFiles.begin(), pageFiles.end(), numeric);
    QByteArray text;
    for (const QString &page : pageFiles) {
        const std::optional<QByteArray> read = readImage(pages.filePath(page), failure);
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
        text = readImage(file.absoluteFilePath(), failure);
    } else if (suffix == QLatin1String("pdf")) {
        text = readPdf(file.absoluteFilePath(), failure);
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
