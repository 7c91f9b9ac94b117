#pragma once

#include <QLabel>

// A one-line label that shows its whole text by shrinking its font, down to
// a smallest size, to the label's width; a text still too wide at that
// size is cut at its end.
class FitWidthLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int smallestPixelSize = 8;

    explicit FitWidthLabel(const QFont& font, QWidget* parent = nullptr);

    QString fullText() const { return m_fullText; }
    void setFullText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QFont m_font;
    QString m_fullText;
};
