#include "ShareSink.h"

#include "PrintingError.h"
#include "data/KnownFolders.h"
#include "data/ProcessInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QSaveFile>

#include <QCoroSignal>

namespace {

ProcessInstance<ShareSink> installedSink;

void save(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw PrintingError(QStringLiteral("No se pudo guardar el PDF: %1").arg(out.errorString()));
}

} // namespace

ShareSink &ShareSink::instance()
{
    return installedSink.installedOr([] { return DialogShareSink(); });
}

void ShareSink::setInstance(ShareSink *sink)
{
    installedSink.setInstance(sink);
}

QCoro::Task<> DialogShareSink::share(PdfFile file)
{
    QPointer<QFileDialog> dialog
        = new QFileDialog(QApplication::activeWindow(), QStringLiteral("Guardar PDF"),
                          QDir(KnownFolders::instance().documents()).filePath(file.name),
                          QStringLiteral("Documento PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    const int result = co_await finished;
    const QStringList chosen = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (result == QDialog::Accepted && !chosen.isEmpty())
        save(chosen.first(), file.bytes);
}
