#pragma once

#include <QWidget>

#include <optional>

// The application's mark: "assets/images/logo.png" when the program ships it, else a "V" on
// the theme's primary colour. Round, or a rounded square with the given corner radius.
class AppLogo final : public QWidget
{
public:
    AppLogo(int size, std::optional<int> cornerRadius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<int> m_cornerRadius;
};
