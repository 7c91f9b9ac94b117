#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
class TableView;
}

// The row of one website template: its icon and its name. On tablets the
// icon sits 15 points in and the name 10 points right of it whenever the
// selection changes.
class WebDefaultCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("webDefaultCell"); }
    static WebDefaultCell* dequeueOrMake(platform::TableView* tableView, bool tablet);

    explicit WebDefaultCell(bool tablet, QWidget* parent = nullptr);

    platform::ImageView* iconImagV() const { return m_iconImagV; }
    QLabel* iconLable() const { return m_iconLable; }

    void setSelected(bool selected, bool animated) override;

private:
    bool m_tablet;
    platform::ImageView* m_iconImagV;
    QLabel* m_iconLable;
};
