// callserver-sim: a stand-in for the Orvel call server. See --help.
#include "call_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// Parses the options into SimOptions, starts the server and runs the event loop; exit code 2 means
// a bad option value and 1 means listen failed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("callserver-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated Orvel call server: answers ENQ and every STX..ETX record with ACK and prints one "
        "time-stamped line per event (LISTENING, CONNECTED, DISCONNECTED, ENQ, RECORD <text>, "
        "ACKED <text>, ACK-DROPPED <text>, ACK-FROM-DESK, STS-SENT, GARBAGE-SENT, CLOSING)."));
    parser.addHelpOption();
    // Each option with a value name carries a default, so parser.value returns a number string
    // even when the option is absent.
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (127.0.0.1)."), QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (5010); 0 picks a free one, printed on the LISTENING line."), QStringLiteral("N"), QStringLiteral("5010"));
    const QCommandLineOption ackDelay(QStringLiteral("ack-delay"), QStringLiteral("Delay each record's ACK by MS milliseconds."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption dropEvery(QStringLiteral("drop-ack-every"), QStringLiteral("Drop the ACK of every Nth record."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dropFirst(QStringLiteral("drop-first-acks"), QStringLiteral("Drop the ACKs of the first N records."), QStringLiteral("N"), QStringLiteral("0"));
    // These flags take no value, and only isSet is read for them.
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Accept and print, but never answer."));
    const QCommandLineOption stsBurst(QStringLiteral("sts-burst"), QStringLiteral("Send N \"STS\" records before each record's ACK."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption stsEvery(QStringLiteral("sts-every"), QStringLiteral("Send an \"STS\" record every MS milliseconds."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption closeAfter(QStringLiteral("close-after"), QStringLiteral("Close the connection at the Nth record, without answering it (once)."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption garbageEvery(QStringLiteral("garbage-every"), QStringLiteral("Send a chunk of random bytes every MS milliseconds."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption ackThenClose(QStringLiteral("ack-then-close"), QStringLiteral("At the Nth record, write its ACK and close the connection at once (once)."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption ackWithStatus(QStringLiteral("ack-with-status"), QStringLiteral("Write each record's ACK and an \"STS\" record in one write."));
    const QCommandLineOption splitStatus(QStringLiteral("split-status"), QStringLiteral("Write every \"STS\" record in two halves, 20 ms apart."));
    const QCommandLineOption chaos(QStringLiteral("chaos"), QStringLiteral("Drop ACKs, close (with or without the ACK), join ACK and status record, split status records at random, from SEED."), QStringLiteral("SEED"), QStringLiteral("0"));
    parser.addOptions({listen, port, ackDelay, dropEvery, dropFirst, silent, stsBurst, stsEvery, closeAfter, garbageEvery,
                       ackThenClose, ackWithStatus, splitStatus, chaos});
    // process handles --help itself, and exits with an error on unknown options or missing values.
    parser.process(app);

    // Rejects non-integers, negative values and values above max, then exits with status 2; for
    // example, --port 70000 and --ack-delay -5 both fail.
    auto number = [&](const QCommandLineOption &option, int max) {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < 0 || value > max) {
            // Each option was built with a single name, so names().first() is the long name the
            // user typed.
            std::fprintf(stderr, "invalid value for --%s: %s\n", qPrintable(option.names().first()), qPrintable(parser.value(option)));
            std::exit(2);
        }
        return value;
    };
    SimOptions options;
    // A string that does not parse as an address gives a null QHostAddress; host names are not
    // resolved, so only literal addresses work.
    options.address = QHostAddress(parser.value(listen));
    if (options.address.isNull()) {
        std::fprintf(stderr, "invalid address: %s\n", qPrintable(parser.value(listen)));
        return 2;
    }
    // The 65535 cap makes the quint16 cast lossless.
    options.port = quint16(number(port, 65535));
    // The 3600000 cap on millisecond options is one hour.
    options.ackDelayMs = number(ackDelay, 3600000);
    options.dropEvery = number(dropEvery, 1000000);
    options.dropFirst = number(dropFirst, 1000000);
    options.silent = parser.isSet(silent);
    options.stsBurst = number(stsBurst, 1000);
    options.stsEveryMs = number(stsEvery, 3600000);
    options.closeAfter = number(closeAfter, 1000000);
    options.garbageEveryMs = number(garbageEvery, 3600000);
    options.ackThenClose = number(ackThenClose, 1000000);
    options.ackWithStatus = parser.isSet(ackWithStatus);
    options.splitStatus = parser.isSet(splitStatus);
    // The cap keeps the seed within int range for toInt, and the default 0 leaves chaos off.
    options.chaosSeed = quint32(number(chaos, 2000000000));

    CallServer server(options);
    // listen has already printed the reason to stderr.
    if (!server.listen())
        return 1;
    // The event loop runs until the process is stopped, since nothing calls quit.
    return app.exec();
}
