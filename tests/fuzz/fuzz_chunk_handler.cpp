// Feeds arbitrary chunks to the link's data handler in each of its waiting states: ENQ awaited,
// AREYUTHERE awaited, a record's ACK awaited, idle. Chunks are separated by 0xFF in the input;
// the first byte picks the state. Every flow is drained before the next input.
#include "controllers/connectivity_controller.h"
#include "controllers/queue_data_controller.h"
#include "support/link_fixture.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

using namespace std::chrono_literals;

namespace {
// LinkFixture without its per-case data folder and log, which would dominate each run.
struct FuzzLink {
    VirtualClock clock;
    FakeCallServer server;
    std::shared_ptr<MemoryQueuedMessageStore> store = std::make_shared<MemoryQueuedMessageStore>();

    FuzzLink()
    {
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        QueuedMessageStore::install(store);
        server.install();
        ServerManager::instance().host = QStringLiteral("10.0.0.5");
        ServerManager::instance().port = 5010;
        putController(std::make_unique<ConnectivityController>(), true);
    }
    ~FuzzLink()
    {
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        QueuedMessageStore::install(nullptr);
    }
    SocketManager &link() { return SocketManager::instance(); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_chunk_handler";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // One data folder and one quiet log for the whole run; each input gets a fresh link.
    static TempDataDir dataDir;
    static LogCapture quiet;
    static const bool addressSet = [] {
        LinkFixture::setCurrentAddress(QStringLiteral("10.0.0.5"));
        return true;
    }();
    Q_UNUSED(addressSet);
    if (size == 0)
        return 0;

    FuzzLink f;
    const int state = data[0] % 4;
    f.server.ackEnq = state != 0;
    f.server.ackKeepAlive = state != 1;
    f.server.ackRecords = false;
    if (state == 2)
        f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    spawn(f.link().start());
    f.clock.advance(state == 0 ? 1s : state == 1 ? 4s : state == 2 ? 15s : 7s);

    QByteArray chunk;
    int fed = 0;
    auto feed = [&] {
        f.server.send(chunk);
        chunk.clear();
        if (++fed % 3 == 0)
            f.clock.advance(1500ms);
    };
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0xFF)
            feed();
        else
            chunk.append(char(data[i]));
    }
    feed();
    f.clock.advance(2s);

    // Drain: no new connections, close, let every retry and back-off run out.
    f.server.acceptConnections = false;
    spawn(f.link().close());
    f.clock.runAll(Millis(30 * 60 * 1000));
    return 0;
}
