#pragma once

#include "data/KnownFolders.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away HOME with a Documents folder, installed as the process's known folders
// for the life of the object. Preference and profile files land inside it.
class TempHome final : public KnownFolders
{
public:
    TempHome();
    ~TempHome() override;

    QString home() const { return m_dir.path(); }
    QString documents() const override;
    QString downloads() const override;
    QString desktop() const override;
    QString temp() const override;
    QString executableFolder() const override;
    // Path of a file inside Documents.
    QString documentsFile(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
