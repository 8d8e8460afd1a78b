#pragma once

#include "SettingsTabRegistry.h"

#include <QWidget>

// The logo of the business as the "Negocio" tab shows it: the image of the file, a
// placeholder without a path, or a broken-image symbol when the file cannot be read.
class LogoPreview final : public QWidget
{
    Q_OBJECT

public:
    enum class Shows { Placeholder, Image, BrokenImage };

    explicit LogoPreview(QWidget *parent = nullptr);
    void setPath(const std::optional<QString> &path);
    Shows shows() const { return m_shows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_path;
    QImage m_image;
    Shows m_shows = Shows::Placeholder;
};

// "Negocio": identity, logo, address and contacts of the business.
QWidget *buildBusinessSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);
