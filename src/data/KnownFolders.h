#pragma once

#include <QString>

// The user's well-known folders. The process uses the platform's; tests install their own.
class KnownFolders
{
public:
    virtual ~KnownFolders() = default;
    virtual QString documents() const = 0;
    virtual QString downloads() const = 0;
    virtual QString desktop() const = 0;
    virtual QString temp() const = 0;
    virtual QString executableFolder() const = 0;

    static const KnownFolders &instance();
    // Replaces the process folders (nullptr restores the platform's). The caller keeps ownership.
    static void setInstance(const KnownFolders *folders);
};

class SystemKnownFolders final : public KnownFolders
{
public:
    QString documents() const override;
    QString downloads() const override;
    QString desktop() const override;
    QString temp() const override;
    QString executableFolder() const override;
};
