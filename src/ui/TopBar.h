#pragma once

#include "Icons.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The bar at the top of a screen: an optional leading button, the title in bold white and
// the screen's actions at its end, on the theme's bar colour with its shadow.
class TopBar final : public QFrame
{
    Q_OBJECT

public:
    explicit TopBar(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    QToolButton *addLeadingButton(IconKind icon, const QString &hint);
    void addActionWidget(QWidget *widget);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateShadow();

    QHBoxLayout *m_layout;
    QLabel *m_title;
};
