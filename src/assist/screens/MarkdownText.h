#pragma once

#include <QTextEdit>

// A read-only text that grows to its content: Markdown without HTML, showing no image and
// following no link, or plain text as it is.
class MarkdownText final : public QTextEdit
{
    Q_OBJECT

public:
    explicit MarkdownText(QWidget *parent = nullptr);

    void setMarkdownText(const QString &markdown);
    void setLiteralText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int fittingHeight() const;
    void fitHeight();
};
