#pragma once

#include "MeliTabPage.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

#include <QCoroTask>

#include <functional>

class MeliActions;
class QPushButton;

// "Publicaciones": the publications of the bridge's items map with the local price and stock
// beside what was last sent, and the actions on one publication (send price and stock again,
// pause or activate, unpublish) or a new one (the publish dialog).
class MeliPublicationsTab final : public MeliTabPage
{
    Q_OBJECT

public:
    MeliPublicationsTab(MeliScreenSession &session, QWidget *parent);

    // Nothing while a load runs.
    QCoro::Task<> loadMeliPublications();
    bool loaded() const { return m_loaded; }
    bool loading() const { return m_loading; }
    bool busy() const { return m_busy; }

private:
    // A bridge call of the actions, which runPublicationAction keeps alive while it runs.
    using Action = std::function<QCoro::Task<>(MeliActions &)>;

    void rebuild();
    // The flags on what is built: progress, header buttons, card actions.
    void showFlags();
    QWidget *headerRow(QWidget *parent);
    QWidget *publicationCard(const QJsonObject &publication, QWidget *parent);
    QCoro::Task<> runPublicationAction(QString successText, Action action);
    QCoro::Task<> openPublishDialog();
    void confirmUnpublish(const QJsonObject &publication);
    void togglePublicationPause(const QJsonObject &publication);
    void pushPublicationPriceStock(const QJsonObject &publication);

    QPointer<QPushButton> m_publish;
    QPointer<QPushButton> m_refresh;
    QPointer<QWidget> m_loadingSpinner;
    QList<QJsonObject> m_publications;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_busy = false;
};
