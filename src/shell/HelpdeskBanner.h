#pragma once

#include "app/HumanHours.h"

#include <QFrame>

class QLabel;
class QPushButton;

// The floating notice of clients waiting for a person in the support chat: how many wait,
// the helpdesk's message and hours, and the ways to attend them.
class HelpdeskBanner final : public QFrame
{
    Q_OBJECT

public:
    explicit HelpdeskBanner(QWidget *parent = nullptr);

    // phoneDigits: the business phone's digits; no WhatsApp button when empty.
    void setContent(int waiting, const HumanHoursSettings &hours, bool withinHours, const QString &phoneDigits);

Q_SIGNALS:
    void dismissed();
    void attendRequested();
    void whatsappRequested();

private:
    QLabel *m_count;
    QLabel *m_message;
    QLabel *m_hours;
    QPushButton *m_whatsapp;
};
