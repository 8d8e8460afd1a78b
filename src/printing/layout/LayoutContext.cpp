#include "LayoutContext.h"

LayoutContext::LayoutContext(FontTheme fonts, QPaintDevice *device)
    : m_fonts(std::move(fonts))
    , m_device(device)
{
}

QFont LayoutContext::font(const TextStyle &style) const
{
    const QString &family = style.bold     ? m_fonts.bold
                            : style.italic ? m_fonts.italic
                                           : m_fonts.regular;
    QFont font(family);
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without shaping, Latin text is set glyph by glyph: no "fi" or "fl" ligature, whose one
    // glyph a PDF viewer copies and searches as one character instead of the letters typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
