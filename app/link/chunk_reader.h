#pragma once

#include <QByteArray>
#include <QList>

// Reads what the call server sends as one byte stream: chunk boundaries mean nothing. Yields
// every ACK byte and every complete STX..ETX frame in the order they arrived; a frame split
// across chunks is joined, and bytes outside frames that are not ACK are skipped.
class ChunkReader {
public:
    struct Event {
        enum Kind { Ack, Frame } kind;
        QByteArray body; // a frame's bytes between STX and ETX; empty for an ACK
    };

    // A frame that grows past this without its ETX is dropped: a peer that never closes a
    // frame must not grow the buffer without end.
    static constexpr qsizetype maxFrameSize = 4096;

    QList<Event> feed(const QByteArray &chunk);
    // Forgets a half-received frame (a new connection starts clean).
    void reset();
    bool inFrame() const { return m_inFrame; }
    qsizetype pendingSize() const { return m_frame.size(); }

private:
    QByteArray m_frame;
    bool m_inFrame = false;
};
