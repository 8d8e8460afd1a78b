#pragma once

#include "cloud/CloudApiClient.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

// One Mercado Libre category: id and name (a category without a name shows its id).
struct MeliCategory
{
    QString id;
    QString name;

    bool operator==(const MeliCategory &) const = default;
};

// The category tree of the publish dialog, one level at a time. Only the answer of the last
// request is shown: an older one arriving later is dropped.
class MeliCategoryBrowser : public QObject
{
    Q_OBJECT

public:
    explicit MeliCategoryBrowser(CloudApiClient client, QObject *parent = nullptr);

    const QList<MeliCategory> &path() const { return m_path; } // root first
    const QList<MeliCategory> &level() const { return m_level; }
    bool isLoading() const { return m_loading; }
    const QString &error() const { return m_error; } // of the last failed request

    // The top level, with an empty path.
    void loadRoot();
    // The category's children, the category added to the path; nothing for an empty id.
    void open(const MeliCategory &category);
    // Back to the parent's level; the top level from the first one.
    void goUp();

Q_SIGNALS:
    void changed();

private:
    // Loads the children of parentId; on success the path becomes the given one.
    QCoro::Task<> load(QString parentId, QList<MeliCategory> path);

    CloudApiClient m_client;
    QList<MeliCategory> m_path;
    QList<MeliCategory> m_level;
    bool m_loading = false;
    QString m_error;
    int m_request = 0;
};
