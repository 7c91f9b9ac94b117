/*
 * Keeps one line of text fitted to the label's width: a new text and a resize both run the same
 * fit, which measures the text afresh and then sets font and shown text.
 */
#include "browser/FitWidthLabel.h"

#include <QFontInfo>
#include <QFontMetrics>

FitWidthLabel::FitWidthLabel(const QFont& font, QWidget* parent)
    : QLabel(parent)
    , m_font(font)
{
    if (m_font.pixelSize() <= 0)
        m_font.setPixelSize(QFontInfo(font).pixelSize());
    setFont(m_font);
    // The label takes the width it is given, whatever its text.
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FitWidthLabel::setFullText(const QString& text)
{
    m_fullText = text;
    fit();
}

void FitWidthLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FitWidthLabel::fit()
{
    const int room = contentsRect().width();
    // Each fit starts from m_font, not from the last shrunken font, so a label that grew gets
    // larger text again.
    QFont font = m_font;
    int size = m_font.pixelSize();
    while (size > smallestPixelSize && QFontMetrics(font).horizontalAdvance(m_fullText) > room)
        font.setPixelSize(--size);
    setFont(font);
    setText(QFontMetrics(font).elidedText(m_fullText, Qt::ElideRight, room));
}
