/*
 * Exercises the process-wide ControllerRegistry, which holds one controller per type. init() calls
 * reset() before every slot, so nothing registered in one slot is seen by the next. The probe
 * controllers count their onInit, onReady and onClose calls into a Hooks struct. Through those
 * counts the tests check that put runs onInit at once and onReady only after the event loop turns.
 * They also check that a later put of the same type keeps the first instance, and that remove and
 * screen removal call onClose only where permanence allows it.
 */
#include "runtime/controller_registry.h"

#include <QtTest>

namespace {
// Call counters shared between a test and the probe it registers; they live on the test's stack,
// so counts can still be read after the probe is removed.
struct Hooks {
    int init = 0, ready = 0, close = 0;
};

class ProbeController : public Controller {
public:
    explicit ProbeController(Hooks *hooks, int tag = 0) : hooks(hooks), tag(tag) {}
    void onInit() override { ++hooks->init; }
    void onReady() override { ++hooks->ready; }
    void onClose() override { ++hooks->close; }
    Hooks *hooks;
    int tag;
};
// A separate type with the same hooks, which gives the tests a second registry key.
class OtherController : public ProbeController {
    using ProbeController::ProbeController;
};
// Leaf<0> to Leaf<63> are 64 distinct types, so each one takes its own registry entry.
template<int N>
class Leaf : public Controller {
};
// The fold expression registers one permanent Leaf for each index in the sequence.
template<int... N>
void putLeaves(std::integer_sequence<int, N...>)
{
    (putController(std::make_unique<Leaf<N>>(), true), ...);
}
// Registers many others from its own start, which grows the registry's table mid-lookup.
class ParentController : public Controller {
public:
    void onInit() override { putLeaves(std::make_integer_sequence<int, 64>{}); }
    int tag = 42;
};
} // namespace

class TestControllerRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ControllerRegistry::instance().reset(); }

    void putStartsAndSecondPutKeepsFirst()
    {
        auto &registry = ControllerRegistry::instance();
        Hooks first, second;
        auto *kept = registry.put(std::make_unique<ProbeController>(&first, 1), true);
        QCOMPARE(first.init, 1);
        QCOMPARE(first.ready, 0);
        QCoreApplication::processEvents();
        QCOMPARE(first.ready, 1);

        // This probe is not permanent and is a new instance, but its type is already registered.
        // put returns the kept one (tag 1), and the new probe is never started or closed.
        auto *again = registry.put(std::make_unique<ProbeController>(&second, 2));
        QCOMPARE(again, kept);
        QCOMPARE(again->tag, 1);
        QCoreApplication::processEvents();
        QCOMPARE(second.init + second.ready + second.close, 0);
        QCOMPARE(registry.find<ProbeController>(), kept);
    }

    void registeringOthersFromOnInitGivesBackTheRightInstance()
    {
        auto *parent = putController(std::make_unique<ParentController>(), true);
        QCOMPARE(parent->tag, 42);
        QCOMPARE(findController<ParentController>(), parent);
        QVERIFY(ControllerRegistry::instance().isRegistered<Leaf<63>>());
    }

    void findOfUnregisteredNamesType()
    {
        try {
            ControllerRegistry::instance().find<OtherController>();
            QFAIL("expected an error");
        } catch (const AppError &e) {
            QVERIFY(e.message().contains(QStringLiteral("OtherController")));
        }
    }

    void removeRules()
    {
        auto &registry = ControllerRegistry::instance();
        Hooks permanent, plain;
        // remove returns false for a type that is not registered, and false for a permanent one
        // unless forced with true. It returns true once it has closed the controller it removed.
        QVERIFY(!registry.remove<OtherController>());
        registry.put(std::make_unique<ProbeController>(&permanent), true);
        registry.put(std::make_unique<OtherController>(&plain));
        QVERIFY(!registry.remove<ProbeController>());
        QVERIFY(registry.isRegistered<ProbeController>());
        QVERIFY(registry.remove<OtherController>());
        QCOMPARE(plain.close, 1);
        QVERIFY(registry.remove<ProbeController>(true));
        QCOMPARE(permanent.close, 1);

        Hooks fresh;
        auto *renewed = registry.put(std::make_unique<ProbeController>(&fresh, 9), true);
        QCOMPARE(renewed->tag, 9);
        QCOMPARE(fresh.init, 1);
    }

    // Non-permanent controllers put while a screen is current belong to that screen and are closed
    // when it is removed. The one put with no screen current (OtherController) survives. Removing
    // an unrelated screen changes nothing.
    void nonPermanentGoesWithItsScreen()
    {
        auto &registry = ControllerRegistry::instance();
        Hooks screenScoped, startupScoped, permanent;
        registry.put(std::make_unique<OtherController>(&startupScoped)); // no screen current
        registry.setCurrentScreen(QStringLiteral("/search"));
        registry.put(std::make_unique<ProbeController>(&screenScoped));
        registry.screenRemoved(QStringLiteral("/home"));
        QVERIFY(registry.isRegistered<ProbeController>());
        registry.screenRemoved(QStringLiteral("/search"));
        QVERIFY(!registry.isRegistered<ProbeController>());
        QCOMPARE(screenScoped.close, 1);
        QVERIFY(registry.isRegistered<OtherController>());

        registry.put(std::make_unique<ProbeController>(&permanent), true);
        registry.screenRemoved(QStringLiteral("/search"));
        QVERIFY(registry.isRegistered<ProbeController>());
    }
};

QTEST_GUILESS_MAIN(TestControllerRegistry)
#include "tst_controller_registry.moc"
