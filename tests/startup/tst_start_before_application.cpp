// The registrations run before the application object exists (main calls them first): nothing
// they do may ask Qt for what only the application knows, such as the executable's folder.
#include "startup/ModuleRegistration.h"

#include <QApplication>
#include <QTest>

namespace {

QStringList messagesBeforeTheApplication;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messagesBeforeTheApplication.append(message);
}

} // namespace

class TestStartBeforeApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registrationsSayNothing() { QCOMPARE(messagesBeforeTheApplication, QStringList()); }
};

int main(int argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    registerModules();
    qInstallMessageHandler(previous);
    QApplication app(argc, argv);
    TestStartBeforeApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start_before_application.moc"
