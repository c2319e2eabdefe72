/*
 * Feeds an AppError to zoneErrorHandler on both of its paths. With no LogSink registered it writes
 * to the given FILE; with a sink it records Error entries.
 */
#include "support/log_capture.h"
#include "view/startup/guarded_zone.h"

#include <QTemporaryFile>
#include <QtTest>

class TestGuardedZone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeTheSinkBothTextsGoToStandardOutput()
    {
        ServiceLocator::instance().unregister<LogSink>();
        QTemporaryFile file;
        QVERIFY(file.open());
        // A duplicated descriptor lets fclose flush and close the stream without closing the
        // temporary file's own handle, which is then read back.
        FILE *out = fdopen(dup(file.handle()), "w");
        zoneErrorHandler(std::make_exception_ptr(AppError(QStringLiteral("cloud init failed"))), out);
        std::fclose(out);
        file.seek(0);
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY2(written.startsWith(QStringLiteral("Unhandled exception: cloud init failed\nStack trace: ")), qPrintable(written));
        // The text appears twice: in the first line and again as the last line.
        QVERIFY(written.endsWith(QStringLiteral("\ncloud init failed\n")));
    }

    void withTheSinkTheTraceEntryThenTheText()
    {
        LogCapture log;
        zoneErrorHandler(std::make_exception_ptr(AppError(QStringLiteral("late failure"))));
        const auto &history = log.sink().history();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(0).level, LogLevel::Error);
        QVERIFY(history.at(0).text.startsWith(QStringLiteral("late failure\n")));
        QCOMPARE(history.at(1).level, LogLevel::Error);
        QCOMPARE(history.at(1).text, QStringLiteral("late failure"));
    }
};

QTEST_MAIN(TestGuardedZone)
#include "tst_guarded_zone.moc"
