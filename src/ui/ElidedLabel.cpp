/*
 * Keeps the full text apart from the text shown, and cuts it anew when the text, the width, the
 * font or the style changes.
 */
#include "ElidedLabel.h"

#include <QEvent>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(parent), m_text(text)
{
    setTextFormat(Qt::PlainText);
    // The text must not drive the width: the layout decides it, and the text is then cut to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(text);
    elide();
}

void ElidedLabel::setFullText(const QString &text)
{
    m_text = text;
    setToolTip(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    const QString shown = width() > 0 ? fontMetrics().elidedText(m_text, Qt::ElideRight, width()) : m_text;
    // Setting an unchanged text would ask for another layout pass for nothing.
    if (shown != text())
        setText(shown);
}
