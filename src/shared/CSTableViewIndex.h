#pragma once

#include "shared/CSTableViewIndexDelegate.h"
#include "platform/ui/DelegatePointer.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace platform {
class TableView;
}

// The side letter index of a sectioned list: one letter per row of
// letterHeight points, the column centred in an area m_high points high from
// the top of the holding view. Touching or sliding over a letter reports it
// on every press and move.
class CSTableViewIndex : public QWidget
{
    Q_OBJECT

public:
    explicit CSTableViewIndex(QWidget* parent = nullptr);

    float m_high() const { return m_areaHeight; }
    void setM_high(float high) { m_areaHeight = high; }
    double letterHeight() const { return m_letterHeight; }
    void setLetterHeight(double height) { m_letterHeight = height; }

    CSTableViewIndexDelegate* tableViewIndexDelegate() const { return m_delegate.get(); }
    // Takes the letters from the delegate and lays the column out again.
    void setTableViewIndexDelegate(CSTableViewIndexDelegate* delegate);
    QStringList letters() const { return m_letters; }

    // The label drawing one letter.
    QLabel* textLayerWithSize(qreal size, const QString& string, const QRect& frame);
    // Makes the letter labels when they are not made for the current letters.
    void layoutSubviews();
    // Reports the letter under a point of the control, if there is one.
    void sendEventToDelegate(const QPointF& position);

    // What a list does with a pick: the section's first row at the top, its
    // letter header in sight just above it. An index outside the table's
    // sections scrolls nothing.
    static void scrollTableToSection(platform::TableView* table, int section);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    float m_areaHeight = 0;
    double m_letterHeight = 0;
    platform::DelegatePointer<CSTableViewIndexDelegate> m_delegate;
    QStringList m_letters;
    QList<QLabel*> m_layers;
    bool isLayedOut = false;
};
