/*
 * Builds a floating card once and refills it through setContent. Its buttons only emit signals, so
 * hiding the card and opening a chat are left to the owner. The labels are empty until the first
 * setContent, and the colour of the hours is taken from the theme at that moment, so a theme
 * change shows there only after another call.
 */
#include "HelpdeskBanner.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

HelpdeskBanner::HelpdeskBanner(QWidget *parent)
    : QFrame(parent),
      m_count(new QLabel(this)),
      m_message(new QLabel(this)),
      m_hours(new QLabel(this)),
      m_whatsapp(new QPushButton(QStringLiteral("WhatsApp"), this))
{
    setObjectName(QStringLiteral("helpdeskBanner"));
    // With the width fixed, the word-wrapped labels change only the height, which setContent
    // adjusts.
    setFixedWidth(330);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    // The right margin is only 8 so that the close button sits near the edge. The body layout adds
    // 8 more, which gives its text 16 on both sides.
    layout->setContentsMargins(16, 12, 8, 14);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new IconView(IconKind::SupportAgent, 24, IconTone::Warning, this));
    m_count->setObjectName(QStringLiteral("waitingCount"));
    m_count->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    // The stretch of 1 gives the count the spare width and keeps the close button at the right.
    header->addWidget(m_count, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("hideNotice"));
    close->setIcon(themedIcon(IconKind::Close, IconTone::Muted));
    close->setIconSize(QSize(18, 18));
    close->setToolTip(QStringLiteral("Ocultar aviso"));
    header->addWidget(close);
    layout->addLayout(header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 8, 0);
    body->setSpacing(8);
    m_message->setObjectName(QStringLiteral("noticeMessage"));
    // The message comes from the settings. Plain text keeps characters such as < literal, where
    // the label would otherwise guess whether it is rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    body->addWidget(m_message);
    m_hours->setObjectName(QStringLiteral("noticeHours"));
    m_hours->setTextFormat(Qt::PlainText);
    m_hours->setWordWrap(true);
    body->addWidget(m_hours);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *attend = new QPushButton(QStringLiteral("Atender en Chat"), this);
    attend->setObjectName(QStringLiteral("attendChat"));
    attend->setProperty("variant", QStringLiteral("filled"));
    attend->setIcon(themedIcon(IconKind::ChatBubble, IconTone::OnPrimary));
    m_whatsapp->setObjectName(QStringLiteral("whatsappButton"));
    m_whatsapp->setProperty("variant", QStringLiteral("tonal"));
    buttons->addWidget(attend);
    buttons->addWidget(m_whatsapp);
    buttons->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body);

    connect(close, &QToolButton::clicked, this, &HelpdeskBanner::dismissed);
    connect(attend, &QPushButton::clicked, this, &HelpdeskBanner::attendRequested);
    connect(m_whatsapp, &QPushButton::clicked, this, &HelpdeskBanner::whatsappRequested);
}

void HelpdeskBanner::setContent(int waiting, const HumanHoursSettings &hours, bool withinHours,
                                const QString &phoneDigits)
{
    // Only 1 takes the singular; 0 would read "0 clientes esperando asistente", as nothing here
    // hides the card.
    m_count->setText(waiting == 1 ? QStringLiteral("1 cliente esperando asistente")
                                  : QStringLiteral("%1 clientes esperando asistente").arg(waiting));
    m_message->setText(hours.bubbleMessage);
    // When human hours are off the line is hidden with its old text, which is rewritten before it
    // is shown again.
    m_hours->setVisible(hours.humanHoursEnabled);
    if (hours.humanHoursEnabled) {
        const Theme &theme = appliedTheme();
        // Both times are filled in by one arg call: 09:00 and 18:00 give "En horario humano
        // (09:00–18:00)". Outside the hours the text lists the days instead and the colour changes
        // from success to warning.
        m_hours->setText(withinHours ? QStringLiteral("En horario humano (%1–%2)").arg(hours.startTime, hours.endTime)
                                     : QStringLiteral("Fuera de horario: ") + humanHoursDaysText(hours));
        m_hours->setStyleSheet(QStringLiteral("color: %1; font-weight: 500;")
                                   .arg(cssColor(withinHours ? theme.success : theme.warning)));
    }
    m_whatsapp->setVisible(!phoneDigits.isEmpty());
    // Wrapped text and hidden rows change the height needed, so the card is resized after the last
    // of those changes; the width stays 330.
    adjustSize();
}
