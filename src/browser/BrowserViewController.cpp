#include "browser/BrowserViewController.h"

#include <QDialog>

BrowserViewController::BrowserViewController(QObject* parent)
    : platform::ViewController(parent)
{
}

void BrowserViewController::dissPrint()
{
    if (!m_printInteraction)
        return;
    QDialog* panel = m_printInteraction;
    m_printInteraction = nullptr;
    panel->reject();
}
