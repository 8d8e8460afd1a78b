/*
 * Walks a remote category tree while keeping the level shown and the path that leads to it. The
 * navigation methods only work out the target path and hand it to load, which replaces path and
 * level together once the answer is in. A failed request therefore leaves the user where they
 * were, with an error text. Listeners are told when loading begins and when it ends.
 */
#include "MeliCategoryBrowser.h"

#include "MeliBridge.h"

#include <QPointer>

MeliCategoryBrowser::MeliCategoryBrowser(CloudApiClient client, QObject *parent)
    : QObject(parent), m_client(std::move(client))
{
}

void MeliCategoryBrowser::loadRoot()
{
    load(QString(), {});
}

void MeliCategoryBrowser::open(const MeliCategory &category)
{
    if (category.id.isEmpty())
        return;
    load(category.id, m_path + QList<MeliCategory>{category});
}

void MeliCategoryBrowser::goUp()
{
    if (m_path.isEmpty())
        return;
    // With the path A, B this reloads the children of A; with A alone it returns to the top level.
    const QList<MeliCategory> parentPath = m_path.first(m_path.size() - 1);
    if (parentPath.isEmpty())
        loadRoot();
    else
        load(parentPath.last().id, parentPath);
}

QCoro::Task<> MeliCategoryBrowser::load(QString parentId, QList<MeliCategory> path)
{
    // Numbers the request so that its answer can be recognised as the latest after the wait.
    const int request = ++m_request;
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
    const QPointer<MeliCategoryBrowser> self(this);
    const QString fallback = parentId.isEmpty()
                                 ? QStringLiteral("No se pudieron cargar las categorías")
                                 : QStringLiteral("No se pudieron cargar las subcategorías");
    QList<MeliCategory> level;
    QString error;
    try {
        const QJsonObject reply = co_await listMeliCategories(m_client, parentId);
        requireBridgeSuccess(reply, fallback);
        for (const QJsonObject &category : bridgeList(reply, QStringLiteral("categories"))) {
            // Going through a variant accepts an id sent as a number as well as one sent as text.
            const QString id = category.value(QStringLiteral("id")).toVariant().toString();
            const QString name = category.value(QStringLiteral("name")).toString();
            level.append({id, name.isEmpty() ? id : name});
        }
    } catch (const MessageError &e) {
        error = e.message();
    }
    // The pointer is tested first, because the browser may have been destroyed during the wait and
    // m_request is its member.
    if (!self || request != m_request)
        co_return;
    m_loading = false;
    if (error.isEmpty()) {
        m_level = level;
        m_path = path;
    } else {
        m_error = error;
    }
    Q_EMIT changed();
}
