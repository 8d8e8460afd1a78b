#pragma once

#include <QString>

// The text the user copies and pastes (a site's address, a code). The process uses the
// system clipboard; tests install their own.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;

    static Clipboard &instance();
    // Replaces the process clipboard (nullptr restores the system's). The caller keeps ownership.
    static void setInstance(Clipboard *clipboard);
};

class SystemClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};
