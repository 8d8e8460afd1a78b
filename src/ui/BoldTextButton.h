#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>

#include <algorithm>

// A button whose checked state the style sheet draws bold, sized for its bold text whichever
// state it is in, so that choosing it never cuts its label.
template<typename Button>
class BoldTextButton : public Button
{
public:
    using Button::Button;

    QSize sizeHint() const override
    {
        QFont bold = this->font();
        bold.setBold(true);
        const int room = QFontMetrics(bold).horizontalAdvance(this->text())
                         - this->fontMetrics().horizontalAdvance(this->text());
        return Button::sizeHint() + QSize(std::max(0, room), 0);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};
