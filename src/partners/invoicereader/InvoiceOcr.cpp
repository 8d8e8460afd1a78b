/*
 * Finds the OCR program near the executable, runs it on a document and turns its output into
 * trimmed text lines. Control passes from findWinOcrExecutable() to ProcessRunner and then to
 * decodeProcessOutput(). A missing program, a failed run or an output without text comes back as a
 * failed OcrTextResult with a message in Spanish.
 */
#include "InvoiceOcr.h"

#include "app/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kProgramName = QStringLiteral("win_ocr");
// The folder, under "data" beside the executable, where packaged assets are installed.
const QString kPackagedAssets = QStringLiteral("vendrix");

} // namespace

std::optional<QString> findWinOcrExecutable()
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        executableFolder.filePath(QStringLiteral("data/") + kPackagedAssets + QStringLiteral("/assets/bin/") + kProgramName),
        executableFolder.filePath(QStringLiteral("assets/bin/") + kProgramName),
        executableFolder.filePath(kProgramName),
    };
    // The first existing executable wins, so the packaged copy under "data" goes before the other
    // two.
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return QDir::toNativeSeparators(candidate);
    }
    return std::nullopt;
}

QString decodeProcessOutput(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

QCoro::Task<OcrTextResult> runWindowsOcr(QString filePath)
{
    const std::optional<QString> program = findWinOcrExecutable();
    if (!program)
        co_return OcrTextResult::failure(QStringLiteral("No se encontró el ejecutable OCR de Windows (win_ocr.exe)."));

    const QString exception = QStringLiteral("Excepción durante la ejecución de OCR: ");
    // Arguments built outside the awaited call (GCC 12 mishandles temporaries there).
    const QStringList arguments(filePath);
    const ProcessResult run = co_await ProcessRunner::instance().run(*program, arguments, kOcrTimeLimit);
    // Checked ahead of the general failure so that the message names the time limit; the exit code
    // below is read only for a program that started, ended in time and did not crash.
    if (run.timedOut)
        co_return OcrTextResult::failure(exception + QStringLiteral("el programa no terminó en %1 s").arg(kOcrTimeLimit.count()));
    if (!run.started || run.crashed)
        co_return OcrTextResult::failure(exception + run.errorText);

    const QString output = decodeProcessOutput(run.standardOutput);
    // The program's own error text is preferred, and the exit code is shown only when that text is
    // blank.
    if (run.exitCode != 0) {
        const QString error = decodeProcessOutput(run.standardError).trimmed();
        co_return OcrTextResult::failure(
            !error.isEmpty() ? error
                             : QStringLiteral("Error al procesar la imagen con el OCR nativo (Código %1).").arg(run.exitCode));
    }
    static const QRegularExpression lineEnds(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines;
    // Blank lines are dropped, so a successful result holds at least one line, each with some
    // text.
    for (const QString &part : output.split(lineEnds)) {
        const QString line = part.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    if (lines.isEmpty())
        co_return OcrTextResult::failure(QStringLiteral("No se detectó texto legible en el documento."));
    co_return OcrTextResult::success(lines);
}
