/*
 * Exercises the PluginRegistry singleton: lazy entries built by their factory at the first
 * look-up, factory errors passed to the caller with a retry at the next look-up, names kept in
 * registration order, plain and lazy entries replacing each other under one name, and remove and
 * clear. init and cleanup empty the shared instance so no test sees another's entries.
 */
#include "platform/plugin_registry.h"
#include "runtime/app_error.h"

#include <QtTest>

namespace {
struct Service {
    int value = 0;
};
} // namespace

class TestPluginRegistry : public QObject {
    Q_OBJECT
    PluginRegistry &registry() { return PluginRegistry::instance(); }

private Q_SLOTS:
    void init() { registry().clear(); }
    void cleanup() { registry().clear(); }

    void aLazyPluginIsCreatedAtItsFirstLookUpOnly()
    {
        int created = 0;
        registry().addLazy<Service>(QStringLiteral("lazy"), [&] {
            ++created;
            return std::make_shared<Service>(Service{7});
        });
        // Registering lazily does not run the factory, yet contains and names already list the
        // entry.
        QCOMPARE(created, 0);
        QVERIFY(registry().contains(QStringLiteral("lazy")));
        QCOMPARE(registry().names(), QStringList{QStringLiteral("lazy")});
        const auto first = registry().require<Service>(QStringLiteral("lazy"));
        QCOMPARE(first->value, 7);
        // get returns the object require built, so the factory has still run only once.
        QCOMPARE(registry().get<Service>(QStringLiteral("lazy")), first);
        QCOMPARE(created, 1);
    }

    // The creation's error reaches whoever asked, and the next look-up tries again.
    void aFailedCreationThrowsAtTheLookUpAndIsRetried()
    {
        int attempts = 0;
        registry().addLazy<Service>(QStringLiteral("lazy"), [&]() -> std::shared_ptr<Service> {
            // Only the first call throws; the second builds the object, so attempts ends at 2.
            if (++attempts == 1)
                throw AppError(QStringLiteral("The settings file is not a JSON object"));
            return std::make_shared<Service>();
        });
        QVERIFY_THROWS_EXCEPTION(AppError, registry().get<Service>(QStringLiteral("lazy")));
        // A failed creation leaves the entry registered, which is why the next get can retry.
        QVERIFY(registry().contains(QStringLiteral("lazy")));
        QVERIFY(registry().get<Service>(QStringLiteral("lazy")));
        QCOMPARE(attempts, 2);
    }

    void registrationOrderIncludesLazyPlugins()
    {
        registry().add<Service>(QStringLiteral("a"), std::make_shared<Service>());
        registry().addLazy<Service>(QStringLiteral("b"), [] { return std::make_shared<Service>(); });
        registry().add<Service>(QStringLiteral("c"), std::make_shared<Service>());
        QCOMPARE(registry().names(), (QStringList{"a", "b", "c"}));
    }

    void aPlainRegistrationReplacesALazyOneAndBack()
    {
        int created = 0;
        const auto factory = [&] {
            ++created;
            return std::make_shared<Service>(Service{2});
        };
        registry().addLazy<Service>(QStringLiteral("s"), factory);
        registry().add<Service>(QStringLiteral("s"), std::make_shared<Service>(Service{1}));
        QCOMPARE(registry().get<Service>(QStringLiteral("s"))->value, 1);
        // The lazy entry replaces the plain object; its factory runs only at the next get, so
        // created is 1 although it was registered twice.
        registry().addLazy<Service>(QStringLiteral("s"), factory);
        QCOMPARE(registry().get<Service>(QStringLiteral("s"))->value, 2);
        QCOMPARE(created, 1);
        QCOMPARE(registry().names(), QStringList{QStringLiteral("s")});
    }

    void removeAndClearDropLazyPlugins()
    {
        registry().addLazy<Service>(QStringLiteral("s"), [] { return std::make_shared<Service>(); });
        registry().remove(QStringLiteral("s"));
        QVERIFY(!registry().contains(QStringLiteral("s")));
        // After remove, get gives an empty pointer instead of throwing.
        QVERIFY(!registry().get<Service>(QStringLiteral("s")));
        registry().addLazy<Service>(QStringLiteral("t"), [] { return std::make_shared<Service>(); });
        registry().clear();
        QVERIFY(!registry().get<Service>(QStringLiteral("t")));
        QVERIFY(registry().names().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPluginRegistry)
#include "tst_plugin_registry.moc"
