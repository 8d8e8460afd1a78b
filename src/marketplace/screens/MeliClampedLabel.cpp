/*
 * Breaks its text into lines by itself and gives QLabel the result with the breaks already in it.
 * The full text stays in m_text, and clamp cuts it anew on each resize, font or style change, so a
 * label that grows wider gets its hidden words back. heightForWidth runs the same cut without
 * touching the label, so layouts can ask for the height in advance.
 */
#include "MeliClampedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

MeliClampedLabel::MeliClampedLabel(const QString &text, int maxLines, QWidget *parent)
    : QLabel(parent), m_text(text), m_maxLines(maxLines)
{
    setTextFormat(Qt::PlainText);
    // The breaks come from clamped; wrapping again in QLabel could add lines beyond the limit.
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setText(text);
}

QString MeliClampedLabel::clamped(int width, int *lines) const
{
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 2 this is met at the second line, when one is stored. maxLines must be at
        // least 1, since 0 would never match.
        if (shown.size() == m_maxLines - 1) {
            // The last line allowed takes the rest of the text, elided.
            const QString rest = m_text.mid(line.textStart());
            shown.append(fontMetrics().elidedText(rest.simplified(), Qt::ElideRight, width));
            break;
        }
        shown.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    *lines = int(qMax<qsizetype>(1, shown.size()));
    return shown.join(QLatin1Char('\n'));
}

int MeliClampedLabel::heightForWidth(int width) const
{
    int lines = 1;
    clamped(qMax(1, width), &lines);
    return lines * fontMetrics().lineSpacing() + contentsMargins().top() + contentsMargins().bottom();
}

// Does not depend on the text: the unwrapped lines would otherwise set the minimum width and stop
// the label from narrowing.
QSize MeliClampedLabel::minimumSizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 8, fontMetrics().lineSpacing());
}

void MeliClampedLabel::clamp()
{
    int lines = 1;
    setText(clamped(qMax(1, contentsRect().width()), &lines));
}

void MeliClampedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    clamp();
}

void MeliClampedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        clamp();
}
