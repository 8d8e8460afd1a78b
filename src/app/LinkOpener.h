#pragma once

#include <QUrl>

// Opens links (web pages, click-to-chat, telephone and map links) in the default application.
// The process uses the desktop's; tests install their own.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    // Whether the link was handed to an application.
    virtual bool open(const QUrl &url) = 0;

    static LinkOpener &instance();
    // Replaces the process opener (nullptr restores the desktop's). The caller keeps ownership.
    static void setInstance(LinkOpener *opener);
};

class DesktopLinkOpener final : public LinkOpener
{
public:
    bool open(const QUrl &url) override;
};
