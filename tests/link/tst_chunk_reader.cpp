/*
 * Checks ChunkReader, which turns received byte chunks into ordered events: a lone 0x06 byte is an
 * ACK, and bytes between 0x02 and 0x03 form a frame body. The table-driven test feeds chunks one
 * by one and compares the joined events. The other two tests cover a frame that never ends and
 * reset() dropping a partial frame.
 */
#include "link/chunk_reader.h"

#include <QtTest>

namespace {
// The events as text: "A" for an ACK, "F:<body>" for a frame.
QStringList describe(const QList<ChunkReader::Event> &events)
{
    // Bodies are read as Latin-1 so every byte maps to one character.
    QStringList out;
    for (const auto &event : events)
        out << (event.kind == ChunkReader::Event::Ack ? QStringLiteral("A") : QStringLiteral("F:") + QString::fromLatin1(event.body));
    return out;
}
} // namespace

class TstChunkReader : public QObject {
    Q_OBJECT
private slots:
    void eventsInOrderAcrossChunks_data();
    void eventsInOrderAcrossChunks();
    void endlessFrameIsDropped();
    void resetForgetsHalfAFrame();
};

void TstChunkReader::eventsInOrderAcrossChunks_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("lone ACK") << QList<QByteArray>{QByteArray("\x06")} << QStringList{"A"};
    QTest::newRow("ACK then status record") << QList<QByteArray>{QByteArray("\x06\x02STS12\x03")} << QStringList{"A", "F:STS12"};
    QTest::newRow("status record then ACK") << QList<QByteArray>{QByteArray("\x02STS12\x03\x06")} << QStringList{"F:STS12", "A"};
    QTest::newRow("two ACKs") << QList<QByteArray>{QByteArray("\x06\x06")} << QStringList{"A", "A"};
    QTest::newRow("frame split in two") << QList<QByteArray>{QByteArray("\x02ST"), QByteArray("S12\x03")} << QStringList{"F:STS12"};
    QTest::newRow("frame split in three")
        << QList<QByteArray>{QByteArray("\x02"), QByteArray("STS"), QByteArray("99\x03\x06")} << QStringList{"F:STS99", "A"};
    QTest::newRow("garbage between frames skipped")
        << QList<QByteArray>{QByteArray("zz\x01\x03\x02STS1\x03q\x7f\x02STS2\x03")} << QStringList{"F:STS1", "F:STS2"};
    QTest::newRow("a new STX restarts the frame") << QList<QByteArray>{QByteArray("\x02xx\x02STS5\x03")} << QStringList{"F:STS5"};
    QTest::newRow("ACK inside an unfinished frame counts")
        << QList<QByteArray>{QByteArray("\x02ST\x06S7\x03")} << QStringList{"A", "F:STS7"};
    QTest::newRow("empty chunk") << QList<QByteArray>{QByteArray()} << QStringList{};
}

void TstChunkReader::eventsInOrderAcrossChunks()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, events);
    ChunkReader reader;
    QList<ChunkReader::Event> seen;
    for (const auto &chunk : chunks)
        seen += reader.feed(chunk);
    QCOMPARE(describe(seen), events);
    // Every row ends on a complete frame, so no partial frame may be left pending.
    QVERIFY(!reader.inFrame());
}

void TstChunkReader::endlessFrameIsDropped()
{
    ChunkReader reader;
    // This fills the frame body to exactly maxFrameSize, the most the reader keeps pending without
    // dropping it.
    reader.feed(QByteArray("\x02") + QByteArray(ChunkReader::maxFrameSize, 'x'));
    QVERIFY(reader.inFrame());
    QCOMPARE(reader.pendingSize(), ChunkReader::maxFrameSize);
    // One byte beyond the limit drops the frame with no event.
    QVERIFY(reader.feed(QByteArray("y")).isEmpty());
    QVERIFY(!reader.inFrame());
    QCOMPARE(reader.pendingSize(), 0);
    // Its tail is garbage, not a frame; the next whole frame is read.
    QCOMPARE(describe(reader.feed(QByteArray("zz\x03\x02STS3\x03"))), QStringList{"F:STS3"});
}

void TstChunkReader::resetForgetsHalfAFrame()
{
    ChunkReader reader;
    reader.feed(QByteArray("\x02STS"));
    reader.reset();
    // Without the reset these bytes would complete a frame "STS12".
    QVERIFY(reader.feed(QByteArray("12\x03")).isEmpty());
}

QTEST_GUILESS_MAIN(TstChunkReader)
#include "tst_chunk_reader.moc"
