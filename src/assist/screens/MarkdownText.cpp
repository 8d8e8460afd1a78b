/*
 * Shows text at its full height and leaves any scrolling to the widgets around it. Both setters
 * fill the same document, and a change of its size or of the widget's width ends in fitHeight(),
 * which fixes the widget's height to the content.
 */
#include "MarkdownText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <algorithm>

namespace {

// Resources (images) are never loaded, from anywhere.
class NoResourceDocument final : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

MarkdownText::MarkdownText(QWidget *parent) : QTextEdit(parent)
{
    setDocument(new NoResourceDocument(this));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));
    // This connection belongs to the layout of the document in place now, so it has to follow
    // setDocument().
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MarkdownText::fitHeight);
}

void MarkdownText::setMarkdownText(const QString &markdown)
{
    document()->setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                        QTextDocument::MarkdownNoHTML));
    fitHeight();
}

void MarkdownText::setLiteralText(const QString &text)
{
    setPlainText(text);
    fitHeight();
}

QSize MarkdownText::sizeHint() const
{
    return QSize(200, fittingHeight());
}

int MarkdownText::fittingHeight() const
{
    // The frame and padding the style gives the text around its viewport.
    const int chrome = std::max(0, height() - viewport()->height());
    // With a widget 108 high, a viewport of 100 and a document of 140, this gives 140 + 8 + 4 =
    // 152; the spare 4 also covers the fraction that int() cuts off.
    return int(document()->size().height()) + chrome + 4;
}

void MarkdownText::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // A narrower text wraps into more lines, so the width is set before the height is measured.
    document()->setTextWidth(viewport()->width());
    fitHeight();
}

void MarkdownText::fitHeight()
{
    const int height = fittingHeight();
    // setFixedHeight() resizes the widget and so leads back here through resizeEvent(); the
    // comparison ends that loop once the height fits.
    if (height != this->height())
        setFixedHeight(height);
}
