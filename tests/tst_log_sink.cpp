/*
 * Checks that LogSink writes each message whole to its output stream but keeps only a bounded
 * prefix in its history, and that a full history of long messages stays small in memory.
 */
#include "log_sink.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>

class TestLogSink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void historyEntryKeepsABoundedText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("short") << 10 << 10;
        QTest::newRow("at the limit") << int(LogSink::defaultEntryLimit) << int(LogSink::defaultEntryLimit);
        QTest::newRow("a received megabyte") << 1000000 << int(LogSink::defaultEntryLimit);
    }
    void historyEntryKeepsABoundedText()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        QTemporaryFile file;
        QVERIFY(file.open());
        FILE *out = std::fopen(file.fileName().toLocal8Bit().constData(), "w");
        QVERIFY(out);
        {
            LogSink sink(500, out);
            // For the megabyte row the text has 1000009 characters, so the entry should hold the
            // first defaultEntryLimit of them plus a note counting the remaining 1000009 minus
            // defaultEntryLimit.
            const QString text = QStringLiteral("Message: ") + QString(length, QLatin1Char('7'));
            sink.info(text);
            const QString entry = sink.history().first().text;
            QVERIFY(entry.startsWith(text.left(kept)));
            if (text.size() > LogSink::defaultEntryLimit) {
                QCOMPARE(entry, text.left(kept) + QStringLiteral("... (%1 more characters)").arg(text.size() - kept));
                // Bounding capacity, not just size, checks that the entry does not keep the large
                // original buffer behind its short text.
                QVERIFY(entry.capacity() < 2 * kept);
            } else {
                QCOMPARE(entry, text);
            }
        }
        // The sink's scope has already ended, so it is gone before the stream it writes to is
        // closed and flushed for reading.
        std::fclose(out);
        // The console line stays whole.
        const QByteArray line = file.readAll();
        QVERIFY(line.endsWith(QByteArray("Message: ") + QByteArray(length, '7') + '\n'));
    }

    void fullHistoryOfLongEntriesStaysSmall()
    {
        LogSink sink(500, nullptr);
        const QString chunk(200000, QLatin1Char('1'));
        for (int i = 0; i < 600; ++i)
            sink.info(chunk);
        QCOMPARE(sink.history().size(), 500);
        qsizetype kept = 0;
        for (const auto &entry : sink.history())
            kept += entry.text.capacity();
        QVERIFY2(kept < 500 * 2 * LogSink::defaultEntryLimit, qPrintable(QString::number(kept)));
    }
};

QTEST_GUILESS_MAIN(TestLogSink)
#include "tst_log_sink.moc"
