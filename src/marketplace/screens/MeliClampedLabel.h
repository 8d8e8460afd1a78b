#pragma once

#include <QLabel>

// A wrapping label of plain text shown in at most the given number of lines; a longer text
// ends its last line with an ellipsis.
class MeliClampedLabel final : public QLabel
{
    Q_OBJECT

public:
    MeliClampedLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    const QString &fullText() const { return m_text; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text laid out in the width, its lines beyond the last allowed cut off.
    QString clamped(int width, int *lines) const;
    void clamp();

    QString m_text;
    int m_maxLines;
};
