#pragma once

#include "platform/ui/SearchBar.h"

// The lists' search bar: a dark rounded field with turquoise text and its
// own clear-button picture, kept through every layout pass, on no backdrop.
class CustomSearchBar : public platform::SearchBar
{
    Q_OBJECT

public:
    explicit CustomSearchBar(QWidget* parent = nullptr);

    // No cancel button, the placeholder, empty text, the given background colour.
    void initData(const QColor& background);

    void layoutSubviews() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColour = Qt::transparent;
};
