#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// While it lives, the web and file addresses the app hands to the desktop
// land in opened instead of a program of the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url);
};
