#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
class TableView;
}

// The category card row of the phone overview: icon, name and item count,
// with the handle that slides in at the left in edit mode.
class ShowItemCell2 : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ShowItem2"); }
    static ShowItemCell2* dequeueOrMake(platform::TableView* tableView);

    explicit ShowItemCell2(QWidget* parent = nullptr);

    platform::ImageView* iconImagV() const { return m_iconImagV; }
    QLabel* mainLbel() const { return m_mainLbel; }
    QLabel* tipLbel() const { return m_tipLbel; }
    platform::ImageView* headImageV() const { return m_headImageV; }

    void setEditing(bool editing, bool animated) override;
    void layoutSubviews() override;

private:
    platform::ImageView* m_iconImagV;
    QLabel* m_mainLbel;
    QLabel* m_tipLbel;
    platform::ImageView* m_headImageV;
};
