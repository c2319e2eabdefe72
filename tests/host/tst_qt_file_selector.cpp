/*
 * Drives QtFileSelector::saveFile, which returns a QCoro task and shows a QFileDialog named
 * saveFileDialog under the given window. Each test finds the dialog while events run, checks or
 * changes it, and accepts or rejects it. It then runs the task to its end with QCoro::waitFor. An
 * accepted dialog yields the selected path; a rejected one yields a result without a value.
 */
#include "plugins/qt_file_selector.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

class TestQtFileSelector : public QObject {
    Q_OBJECT

    static QFileDialog *openDialog(QWidget &window)
    {
        QFileDialog *dialog = nullptr;
        // QTRY_VERIFY polls while processing events and returns from the enclosing function on
        // timeout, so it sits in a void lambda and the helper can still return the pointer, null
        // on timeout.
        [&] { QTRY_VERIFY((dialog = window.findChild<QFileDialog *>(QStringLiteral("saveFileDialog")))); }();
        return dialog;
    }

private Q_SLOTS:
    void givesTheChosenPath()
    {
        QTemporaryDir dir;
        QWidget window;
        window.show();
        QtFileSelector selector(&window);
        auto task = selector.saveFile(QStringLiteral("Please select an output file:"), QStringLiteral("my_invoice.pdf"));
        QFileDialog *dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Please select an output file:"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog->isVisible()); // the loop keeps running while the dialog is open
        const QString chosen = dir.filePath(QStringLiteral("my_invoice.pdf"));
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
        const auto result = QCoro::waitFor(std::move(task));
        QVERIFY(result.has_value());
        QCOMPARE(*result, chosen);
    }

    void proposesTheInitialName()
    {
        QWidget window;
        QtFileSelector selector(&window);
        auto task = selector.saveFile(QStringLiteral("Save"), QStringLiteral("my_invoice.pdf"));
        QFileDialog *dialog = openDialog(window);
        QVERIFY(dialog);
        // The proposed name is already selected when the dialog appears, before any user input.
        QVERIFY(!dialog->selectedFiles().isEmpty());
        QCOMPARE(QFileInfo(dialog->selectedFiles().constFirst()).fileName(), QStringLiteral("my_invoice.pdf"));
        dialog->reject();
        // The task is awaited so that it ends while the selector and the window still exist.
        QCoro::waitFor(std::move(task));
    }

    void cancellingGivesNothing()
    {
        QWidget window;
        QtFileSelector selector(&window);
        auto task = selector.saveFile(QStringLiteral("Save"), QStringLiteral("my_invoice.pdf"));
        QFileDialog *dialog = openDialog(window);
        QVERIFY(dialog);
        dialog->reject();
        QVERIFY(!QCoro::waitFor(std::move(task)).has_value());
    }
};

QTEST_MAIN(TestQtFileSelector)
#include "tst_qt_file_selector.moc"
