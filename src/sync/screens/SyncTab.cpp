/*
 * Shows the state of the record sync and its stored activity log, and rebuilds the whole page
 * instead of updating single widgets. The rebuild throws the old content away and asks statusCard
 * and activityLog for new parts: the first reads the service's status, the second parses the
 * profile's log from the preference store. A status change reaches rebuild through a zero-interval
 * timer, while the page's own actions call it directly. The widgets thus hold a snapshot, and no
 * member points to them.
 */
#include "SyncTab.h"

#include "sync/SyncLog.h"
#include "sync/SyncService.h"

#include "app/WhenReady.h"
#include "data/Clock.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <QCoroTask>

namespace {

const QColor kGreen = QColor::fromRgb(0x43, 0xa0, 0x47);
const QColor kAmber = QColor::fromRgb(0xff, 0xb3, 0x00);
const QColor kOrange = QColor::fromRgb(0xfb, 0x8c, 0x00);
const QColor kBlueGrey = QColor::fromRgb(0x60, 0x7d, 0x8b);
const QColor kRed = QColor::fromRgb(0xe5, 0x39, 0x35);

// "07/03 09:05" in local time.
QString shortTime(const DateTime &at)
{
    return at.toLocalQDateTime().toString(QStringLiteral("dd/MM HH:mm"));
}

QLabel *label(const QString &text, const QString &style, QWidget *parent)
{
    auto *shown = new QLabel(text, parent);
    // Plain text, so that markup in a log message or an error text appears literally instead of
    // being rendered.
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(style);
    return shown;
}

QLabel *mutedLabel(const QString &text, QWidget *parent)
{
    auto *shown = new QLabel(text, parent);
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setProperty("textRole", QStringLiteral("muted"));
    return shown;
}

// A label in grey in a column 220 wide, and the value beside it.
void addRow(QVBoxLayout *layout, const QString &name, const QString &key, const QString &value)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // The parent comes from the layout, so the layout must already be installed on a widget.
    QLabel *caption = mutedLabel(name, layout->parentWidget());
    caption->setFixedWidth(220);
    caption->setWordWrap(false);
    row->addWidget(caption, 0, Qt::AlignTop);
    QLabel *shown = label(value, QStringLiteral("font-size: 13px;"), layout->parentWidget());
    shown->setObjectName(key);
    shown->setWordWrap(true);
    row->addWidget(shown, 1);
    layout->addLayout(row);
}

// The order of the tests decides: offline wins over all else, then a chain page, then a running
// sync, and the pending count matters just when none of these holds. A syncing phase with a chain
// page set therefore shows the page text, while an idle one shows "Al día" with 0 pending and "Con
// cambios pendientes" with 4.
std::pair<QString, QColor> phaseLook(const SyncStatus &status)
{
    if (status.phase == SyncPhase::offline)
        return {QStringLiteral("Sin conexión"), kOrange};
    // A pull chain under way is not "up to date", also between its runs.
    if (status.chainPage)
        return {syncChainPageText(*status.chainPage), kBlueGrey};
    if (status.phase == SyncPhase::syncing)
        return {QStringLiteral("Sincronizando…"), kBlueGrey};
    if (status.pendingCount == 0)
        return {QStringLiteral("Al día"), kGreen};
    return {QStringLiteral("Con cambios pendientes"), kAmber};
}

QPushButton *button(const QString &name, IconKind icon, const QString &text, QWidget *parent)
{
    auto *shown = new QPushButton(themedIcon(icon, IconTone::Primary), text, parent);
    shown->setObjectName(name);
    return shown;
}

} // namespace

QList<QVariantMap> loadSyncLog(PreferenceStore &store, const QString &profileId)
{
    try {
        const std::optional<QString> text = store.stringValue(syncLogKey(profileId));
        if (!text)
            return {};
        const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
        // Text that fails to parse gives a null document, which is not an array either, so this
        // one test covers both.
        if (!document.isArray())
            return {};
        QList<QVariantMap> entries;
        for (const QJsonValue &element : document.array()) {
            // One foreign element discards the entries already collected too, so the result is the
            // whole log or nothing.
            if (!element.isObject())
                return {};
            entries.append(element.toObject().toVariantMap());
        }
        return entries;
    } catch (const std::exception &) {
        // A failing store shows as an empty log rather than breaking the page, which is rebuilt
        // through here after each status change.
        return {};
    }
}

void clearSyncLog(PreferenceStore &store, const QString &profileId)
{
    store.remove(syncLogKey(profileId));
}

SyncTab::SyncTab(SyncService &service, PreferenceStore &store, QString profileId, QWidget *parent)
    : QScrollArea(parent), m_service(service), m_store(store), m_profileId(std::move(profileId))
{
    setObjectName(QStringLiteral("syncTab"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Single shot with interval 0: the timer fires once when control is back in the event loop.
    // Several status changes before that restart the same timer and cost one rebuild.
    m_rebuildSoon.setSingleShot(true);
    m_rebuildSoon.setInterval(0);
    connect(&m_rebuildSoon, &QTimer::timeout, this, &SyncTab::rebuild);
    // The timer is the receiver, so the connection ends with the tab that holds it.
    connect(&service.statusNotifier(), &SyncStatusNotifier::changed, &m_rebuildSoon,
            qOverload<>(&QTimer::start));
    rebuild();
}

void SyncTab::rebuild()
{
    // Read before the content is taken out, since the bar's range changes with it. It is put back
    // after setWidget, and the bar limits it to the range it has then, for instance when a cleared
    // log made the page shorter.
    const int scrolled = verticalScrollBar()->value();
    // The old content may hold the button whose click got here.
    if (QWidget *old = takeWidget())
        old->deleteLater();
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(label(QStringLiteral("Sincronización entre terminales"),
                            QStringLiteral("font-weight: bold; font-size: 18px;"), content));
    layout->addWidget(mutedLabel(
        QStringLiteral("Este equipo envía sus cambios al servidor y recibe los de las demás "
                       "terminales al instante. Si no hay internet, todo queda guardado "
                       "localmente y se reenvía automáticamente cuando vuelva la conexión."),
        content));
    layout->addWidget(statusCard());
    layout->addSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(label(QStringLiteral("Registro de actividad"),
                            QStringLiteral("font-weight: bold; font-size: 16px;"), content));
    header->addStretch(1);
    QPushButton *clear = button(QStringLiteral("clearSyncLogButton"), IconKind::DeleteForever,
                                QStringLiteral("Limpiar"), content);
    clear->setProperty("variant", QStringLiteral("text"));
    header->addWidget(clear);
    layout->addLayout(header);
    layout->addWidget(activityLog());
    layout->addStretch(1);
    setWidget(content);
    verticalScrollBar()->setValue(scrolled);

    // Clearing the log touches just the store and gives no status change, so the rebuild is called
    // here.
    connect(clear, &QPushButton::clicked, this, [this] {
        clearSyncLog(m_store, m_profileId);
        rebuild();
    });
}

// The card has no parent until the layout in rebuild gives it one. All its parts are read from one
// status, so the text, the dot, the counts and the button agree.
QWidget *SyncTab::statusCard()
{
    const SyncStatus &status = m_service.status();
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("syncStatusCard"));
    card->setProperty("card", true);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(10);

    const auto [text, colour] = phaseLook(status);
    auto *line = new QHBoxLayout;
    line->setSpacing(10);
    auto *dot = new QLabel(card);
    dot->setObjectName(QStringLiteral("syncStatusDot"));
    // A square of 14 with a corner radius of 7 is drawn as a circle.
    dot->setFixedSize(14, 14);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px;").arg(colour.name()));
    line->addWidget(dot);
    QLabel *shown = label(text, QStringLiteral("font-weight: bold; font-size: 16px;"), card);
    shown->setObjectName(QStringLiteral("syncStatusText"));
    line->addWidget(shown, 1);
    // The spinner follows the phase alone: between the runs of a pull chain the card shows the
    // page text without it, and the button below stays usable.
    if (status.phase == SyncPhase::syncing) {
        auto *spinner = new ProgressSpinner(card, 16);
        spinner->setObjectName(QStringLiteral("syncSpinner"));
        line->addWidget(spinner);
    }
    layout->addLayout(line);

    addRow(layout, QStringLiteral("Cambios pendientes de enviar"), QStringLiteral("syncPending"),
           QString::number(status.pendingCount));
    // With nothing pending by collection the chip area is left out, so no empty gap appears. A
    // pair of "clients" and 3 reads "clients: 3".
    if (!status.pendingByCollection.isEmpty()) {
        auto *chips = new QWidget(card);
        chips->setObjectName(QStringLiteral("syncPendingChips"));
        auto *flow = new FlowLayout(chips, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto &[collection, count] : status.pendingByCollection) {
            QLabel *chip = label(QStringLiteral("%1: %2").arg(collection).arg(count),
                                 QStringLiteral("font-size: 12px; padding: 2px 8px; "
                                                "border: 1px solid palette(mid); "
                                                "border-radius: 10px;"),
                                 chips);
            chip->setObjectName(QStringLiteral("syncPendingChip"));
            flow->addWidget(chip);
        }
        layout->addWidget(chips);
    }
    addRow(layout, QStringLiteral("Última sincronización"), QStringLiteral("syncLastSync"),
           status.lastSync ? shortTime(*status.lastSync) : QStringLiteral("nunca"));
    // The retry time and the last error are shown just while offline, even if the status still
    // holds them in another phase.
    if (status.phase == SyncPhase::offline) {
        addRow(layout, QStringLiteral("Próximo intento"), QStringLiteral("syncNextRetry"),
               status.nextRetry ? shortTime(*status.nextRetry) : QStringLiteral("—"));
        if (status.lastError)
            addRow(layout, QStringLiteral("Último error"), QStringLiteral("syncLastError"),
                   *status.lastError);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    QPushButton *now = button(QStringLiteral("syncNowButton"), IconKind::Sync,
                              QStringLiteral("Sincronizar ahora"), card);
    now->setProperty("variant", QStringLiteral("filled"));
    // The helper gave the icon the primary tone; the filled variant needs the tone meant for a
    // primary background instead.
    now->setIcon(themedIcon(IconKind::Sync, IconTone::OnPrimary));
    now->setEnabled(status.phase != SyncPhase::syncing);
    QPushButton *recount = button(QStringLiteral("refreshPendingButton"), IconKind::CloudSync,
                                  QStringLiteral("Actualizar pendientes"), card);
    buttons->addWidget(now);
    buttons->addWidget(recount);
    buttons->addStretch(1);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    connect(now, &QPushButton::clicked, this, &SyncTab::syncNow);
    // The rebuild follows at once and shows the counts the service holds after the call.
    connect(recount, &QPushButton::clicked, this, [this] {
        m_service.refreshPendingCounts();
        rebuild();
    });
    return card;
}

QWidget *SyncTab::activityLog()
{
    const QList<QVariantMap> entries = loadSyncLog(m_store, m_profileId);
    auto *log = new QWidget;
    log->setObjectName(QStringLiteral("syncLog"));
    auto *layout = new QVBoxLayout(log);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (entries.isEmpty()) {
        QLabel *empty = mutedLabel(QStringLiteral("Todavía no hay eventos registrados."), log);
        empty->setObjectName(QStringLiteral("syncLogEmpty"));
        layout->addWidget(empty);
        return log;
    }
    for (const QVariantMap &entry : entries) {
        const QVariant error = entry.value(QStringLiteral("e"));
        // The flags count only as real JSON booleans: a missing one, the number 1 or the text
        // "true" does not mark an error. With both flags set, the error wins.
        const bool isError = error.typeId() == QMetaType::Bool && error.toBool();
        const QVariant warning = entry.value(QStringLiteral("w"));
        const bool isWarning = !isError && warning.typeId() == QMetaType::Bool && warning.toBool();
        // A missing "t" becomes an empty text, and a time that cannot be parsed leaves this
        // without a value; the label below then shows the current time.
        const std::optional<DateTime> at =
            DateTime::parseIso(entry.value(QStringLiteral("t")).toString());

        auto *row = new QWidget(log);
        row->setObjectName(QStringLiteral("syncLogEntry"));
        row->setProperty("kind", isError     ? QStringLiteral("error")
                                 : isWarning ? QStringLiteral("warning")
                                             : QStringLiteral("ok"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        auto *icon = new IconView(isError     ? IconKind::Close
                                  : isWarning ? IconKind::Info
                                              : IconKind::TaskDone,
                                  18, IconTone::Text, row);
        icon->setColor(isError ? kRed : isWarning ? kOrange : kGreen);
        line->addWidget(icon, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel *message = label(entry.value(QStringLiteral("m")).toString(),
                                QStringLiteral("font-size: 13px;"), row);
        message->setObjectName(QStringLiteral("syncLogMessage"));
        message->setWordWrap(true);
        texts->addWidget(message);
        QLabel *time = mutedLabel(shortTime(at ? *at : Clock::instance().now()), row);
        time->setObjectName(QStringLiteral("syncLogTime"));
        time->setStyleSheet(QStringLiteral("font-size: 11px;"));
        texts->addWidget(time);
        line->addLayout(texts, 1);
        layout->addWidget(row);
    }
    return log;
}

void SyncTab::syncNow()
{
    // The callback gets no result, so the message says that the run ended, not that it succeeded;
    // the rebuilt card and log show how it went.
    whenReady(this, m_service.syncNow(), [this] {
        showSnackBar(this, QStringLiteral("Sincronización finalizada."), SnackKind::Info);
        rebuild();
    });
}

QWidget *buildSyncTab()
{
    // The profile is read once here, so the tab stays with that profile's log for its whole life.
    return new SyncTab(SyncService::instance(), PreferenceStore::instance(), currentProfileId());
}
