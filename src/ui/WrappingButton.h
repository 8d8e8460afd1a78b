#pragma once

#include <QPushButton>

// A push button whose text wraps onto further lines where its row is too narrow for it, so a
// long action stays readable in a compact window instead of being cut.
class WrappingButton final : public QPushButton
{
public:
    WrappingButton(const QString &text, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The room the style leaves around the text.
    QSize padding() const;
};
