/*
 * Shows the reason in a message box and holds the caller in the box's own event loop until it
 * closes; ending the app is left to the caller.
 */
#include "app/StoreStopWindow.h"

#include "platform/app/QuitSignals.h"

#include <QApplication>
#include <QMessageBox>

void StoreStopWindow::show(const QString& reason)
{
    // Widgets need a QApplication; with a plain QCoreApplication, or none, the cast gives null and
    // no box is made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QStringLiteral("The app's data store cannot be used, so the app ends."), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("storeStopWindow"));
    box.setInformativeText(reason);
    // Rejecting the box ends exec(). With the box as context, the connection goes when the box
    // does.
    if (auto* quitSignals = QCoreApplication::instance()->findChild<platform::QuitSignals*>())
        QObject::connect(quitSignals, &platform::QuitSignals::quitAsked, &box, &QDialog::reject);
    box.exec();
}
