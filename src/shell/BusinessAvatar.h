#pragma once

#include <QImage>
#include <QWidget>

// The business's logo, 40 × 40 with rounded corners and a thin border, or, when there is no
// readable logo file, the first letter of its name on the theme's primary colour.
class BusinessAvatar final : public QWidget
{
public:
    explicit BusinessAvatar(QWidget *parent = nullptr);

    // Looks the logo file up again.
    void setBusiness(const QString &name, const QString &logoPath);
    bool showsLogo() const { return !m_logo.isNull(); }
    QString letter() const { return m_letter; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_logo;
    QString m_letter;
};
