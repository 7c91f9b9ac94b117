#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;
class Theme;

namespace platform {
class Button;
class ImageView;
}

// A row of the more-apps page: the icon, the name over the tagline, and the
// price button at the right.
class MoreAppCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static const QString ReuseIdentifier; // "MoreAppCell"

    explicit MoreAppCell(const Theme& theme, QWidget* parent = nullptr);

    platform::ImageView* iconImagV() const { return m_iconImagV; }
    QLabel* appNameLbel() const { return m_appNameLbel; }
    QLabel* tipLbel() const { return m_tipLbel; }
    platform::Button* linkBtn() const { return m_linkBtn; }

    void layoutSubviews() override;

private:
    platform::ImageView* m_iconImagV;
    QLabel* m_appNameLbel;
    QLabel* m_tipLbel;
    platform::Button* m_linkBtn;
};
