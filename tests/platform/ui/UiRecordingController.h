/*
 * Lets tests check the order of hooks across controllers: each override appends one line to a list
 * that several controllers can share, so their calls stand there in the order they came.
 */
#pragma once

#include "platform/ui/ViewController.h"

#include <QStringList>

// A controller that writes its life-cycle calls into a shared log as
// "name:hook".
class UiRecordingController : public platform::ViewController
{
public:
    UiRecordingController(const QString& name, QStringList* log, QObject* parent = nullptr)
        : platform::ViewController(parent)
        , m_name(name)
        , m_log(log)
    {
        setTitle(name);
    }

    void viewDidLoad() override { record("load"); }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }
    void willAnimateRotationToInterfaceOrientation(int orientation, double) override
    {
        // Orientation 1 is logged as "rotate1".
        record(QStringLiteral("rotate%1").arg(orientation));
    }

private:
    void record(const QString& hook) { m_log->append(m_name + ':' + hook); }

    QString m_name;
    // Not owned: the list has to outlive the last hook that runs here.
    QStringList* m_log;
};
