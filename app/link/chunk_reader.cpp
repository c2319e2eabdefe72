#include "link/chunk_reader.h"

namespace {
constexpr char ACK = 0x06;
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
} // namespace

QList<ChunkReader::Event> ChunkReader::feed(const QByteArray &chunk)
{
    QList<Event> events;
    for (const char byte : chunk) {
        if (byte == ACK) {
            // Frames carry printable text only, so an ACK byte is an ACK wherever it falls: a
            // stray STX in front of it must not swallow a record's acknowledgement.
            events.append(Event{Event::Ack, QByteArray()});
        } else if (byte == STX) {
            // A new frame begins; an unfinished one before it was garbage.
            m_frame.clear();
            m_inFrame = true;
        } else if (byte == ETX) {
            if (m_inFrame)
                events.append(Event{Event::Frame, m_frame});
            m_frame.clear();
            m_inFrame = false;
        } else if (m_inFrame) {
            m_frame.append(byte);
            if (m_frame.size() > maxFrameSize) {
                m_frame.clear();
                m_inFrame = false;
            }
        }
    }
    return events;
}

void ChunkReader::reset()
{
    m_frame.clear();
    m_inFrame = false;
}
