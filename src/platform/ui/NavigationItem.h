#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {

class BarButtonItem;

// What a navigation bar shows for one controller: its title, the bar
// buttons on either side and the caption of the back button that leads back
// to it. Bar items set here without a QObject parent become the item's and
// are deleted once replaced.
class NavigationItem : public QObject
{
    Q_OBJECT

public:
    explicit NavigationItem(const QString& title = QString(), QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    BarButtonItem* leftBarButtonItem() const;
    void setLeftBarButtonItem(BarButtonItem* item, bool animated = false);
    BarButtonItem* rightBarButtonItem() const;
    void setRightBarButtonItem(BarButtonItem* item, bool animated = false);

    // Caption of the back button shown by the next controller; empty means
    // the title (or "Back" without a title).
    void setBackTitle(const QString& title);
    QString backButtonCaption() const;

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides, bool animated = false);

signals:
    void changed();

private:
    void take(BarButtonItem* item);
    void release(BarButtonItem* old, BarButtonItem* replacement);

    QString m_title;
    QPointer<BarButtonItem> m_left;
    QPointer<BarButtonItem> m_right;
    QString m_backTitle;
    bool m_hidesBackButton = false;
};

} // namespace platform
