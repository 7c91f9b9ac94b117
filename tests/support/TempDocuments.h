#pragma once

#include <QString>
#include <QDir>
#include <QTemporaryDir>

// A fresh Documents folder for one test; removed when the fixture goes.
class TempDocuments
{
public:
    TempDocuments();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
