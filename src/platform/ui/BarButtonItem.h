#pragma once

#include "platform/ui/Image.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include <QWidget>

namespace platform {

// A button of a navigation bar: a title or a picture, or a view of its own,
// and the action run when it is tapped.
class BarButtonItem : public QObject
{
    Q_OBJECT

public:
    enum class Style { Plain, Bordered, Done };

    explicit BarButtonItem(const QString& title, std::function<void()> action = {}, QObject* parent = nullptr);
    explicit BarButtonItem(const Image& image, std::function<void()> action = {}, QObject* parent = nullptr);
    // The item shows customView as it is; taps go to the view itself.
    explicit BarButtonItem(QWidget* customView, QObject* parent = nullptr);
    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    Image image() const { return m_image; }
    void setImage(const Image& image);
    QWidget* customView() const { return m_customView; }
    Style style() const { return m_style; }
    void setStyle(Style style);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // What a tap does: the action, then triggered().
    void trigger();

signals:
    void changed();
    void triggered();

private:
    QString m_title;
    Image m_image;
    QPointer<QWidget> m_customView;
    Style m_style = Style::Plain;
    bool m_enabled = true;
    int m_tag = 0;
    std::function<void()> m_action;
};

} // namespace platform
