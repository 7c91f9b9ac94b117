#pragma once

#include "platform/ui/Image.h"

#include <QColor>
#include <QFont>

// The shared look every screen paints with: fonts, row colours, the
// disclosure and check marks, table backgrounds and the navigation bars.
class Theme
{
public:
    Theme() { initTheme(); }

    // Gives every value its launch value.
    void initTheme();
    // The look of every navigation bar of the process.
    static void doSetNavigationBar();

    QFont m_LightFont() const { return m_lightFont; }
    QColor cellColor() const { return m_cellColor; }
    QColor cellColor_sel() const { return m_cellColorSel; }
    platform::Image cellTipImge() const { return m_cellTipImge; }
    platform::Image cellCheckImge() const { return m_cellCheckImge; }
    QColor tableLineColor() const { return m_tableLineColor; }
    QColor tableHeadColor() const { return m_tableHeadColor; }
    QColor appBgColor() const { return m_appBgColor; }
    QColor appBgColor2() const { return m_appBgColor2; }
    platform::Image tableCellImag() const { return m_tableCellImag; }
    platform::Image tableAddImag() const { return m_tableAddImag; }

private:
    QFont m_lightFont;
    QColor m_cellColor;
    QColor m_cellColorSel;
    platform::Image m_cellTipImge;
    platform::Image m_cellCheckImge;
    QColor m_tableLineColor;
    QColor m_tableHeadColor;
    QColor m_appBgColor;
    QColor m_appBgColor2;
    platform::Image m_tableCellImag;
    platform::Image m_tableAddImag;
};
