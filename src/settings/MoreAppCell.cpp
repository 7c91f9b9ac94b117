/*
 * Builds the row's four child widgets once and places them by hand whenever the cell is laid out.
 * The texts, image and button tag are left to the code that fills the row, through the accessors.
 */
#include "settings/MoreAppCell.h"

#include "shared/CellLook.h"
#include "shared/ListCellLook.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

const QString MoreAppCell::ReuseIdentifier = QStringLiteral("MoreAppCell");

MoreAppCell::MoreAppCell(const Theme& theme, QWidget* parent)
    : platform::TableViewCell(Style::Default, ReuseIdentifier, parent)
    , m_iconImagV(new platform::ImageView(contentView()))
    , m_appNameLbel(new QLabel(contentView()))
    , m_tipLbel(new QLabel(contentView()))
    , m_linkBtn(new platform::Button(QString(), contentView()))
{
    m_iconImagV->setObjectName("iconImagV");
    m_appNameLbel->setObjectName("appNameLbel");
    m_tipLbel->setObjectName("tipLbel");
    m_linkBtn->setObjectName("linkBtn");
    ListCellLook::styleMainLabel(m_appNameLbel);
    ListCellLook::styleTipLabel(m_tipLbel);
    m_linkBtn->setTitleColor(platform::Color::white());
    m_linkBtn->setTitleColor(platform::Color::white(0.5), platform::Button::State::Highlighted);
    m_linkBtn->setBackgroundColor(platform::Color::rgb(19, 160, 152));
    CellLook::applyLook(theme, this, false);
}

// Positions are worked out from the content view's size after the base class has done its layout.
void MoreAppCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    const int h = contentView()->height();
    // Centred vertically: in a row 60 high the 44-pixel icon starts at 8.
    m_iconImagV->setGeometry(10, (h - 44) / 2, 44, 44);
    // The 74 kept free at the right holds the button (56), its margin (10) and a gap (8). At width
    // 320 the texts span 64 to 246 and the button 254 to 310.
    m_appNameLbel->setGeometry(64, 8, w - 64 - 74, 22);
    m_tipLbel->setGeometry(64, 30, w - 64 - 74, 20);
    m_linkBtn->setGeometry(w - 66, (h - 28) / 2, 56, 28);
}
