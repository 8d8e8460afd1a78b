/*
 * Builds the button's face from child widgets in a layout instead of the button's own text and
 * icon, so that setBusy can swap the mark for a spinner in the same place.
 */
#include "GoogleSignInButton.h"

#include "ui/ProgressSpinner.h"

#include <QHBoxLayout>
#include <QLabel>

GoogleSignInButton::GoogleSignInButton(const QString &label, QWidget *parent)
    : QPushButton(parent), m_mark(new QLabel(QStringLiteral("G"), this)), m_spinner(new ProgressSpinner(this, 20))
{
    // The button's own text stays empty, so assistive tools get the label from here.
    setAccessibleName(label);
    setMinimumHeight(46);
    setCursor(Qt::PointingHandCursor);
    m_mark->setObjectName(QStringLiteral("googleMark"));
    m_mark->setFixedSize(24, 24);
    m_mark->setAlignment(Qt::AlignCenter);
    m_mark->setStyleSheet(
        QStringLiteral("QLabel#googleMark { background: #FFFFFF; color: #1A73E8; border-radius: 12px;"
                       " border: 1px solid rgba(0, 0, 0, 31); font-weight: bold; font-size: 15px; }"));
    m_spinner->hide();
    auto *text = new QLabel(label, this);
    text->setStyleSheet(QStringLiteral("font-weight: 500;"));
    // Without this the children would take the mouse events over them instead of the button.
    for (QWidget *child : std::initializer_list<QWidget *>{m_mark, m_spinner, text})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(m_mark);
    layout->addWidget(m_spinner);
    layout->addWidget(text);
    layout->addStretch();
}

void GoogleSignInButton::setBusy(bool busy)
{
    // A disabled button emits no clicks, so a second one cannot arrive while busy.
    setEnabled(!busy);
    m_mark->setVisible(!busy);
    m_spinner->setVisible(busy);
}
