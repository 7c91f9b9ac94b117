#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
class TableView;
}

// The category row of the phone category chooser: icon, name and a second
// picture at the right.
class ShowItemCell3 : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ShowItem3"); }
    static ShowItemCell3* dequeueOrMake(platform::TableView* tableView);

    explicit ShowItemCell3(QWidget* parent = nullptr);

    platform::ImageView* iconImagV() const { return m_iconImagV; }
    QLabel* mainLbel() const { return m_mainLbel; }
    platform::ImageView* headImageV2() const { return m_headImageV2; }

private:
    platform::ImageView* m_iconImagV;
    QLabel* m_mainLbel;
    platform::ImageView* m_headImageV2;
};
