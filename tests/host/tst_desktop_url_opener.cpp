/*
 * Tests DesktopUrlOpener's canOpen and open, both awaited with QCoro::waitFor. A local file counts
 * only while it exists, an address without a scheme is refused by both calls, and an https address
 * reaches the handler QDesktopServices holds for that scheme.
 */
#include "plugins/desktop_url_opener.h"

#include <QDesktopServices>
#include <QTemporaryFile>
#include <QtTest>

class TestDesktopUrlOpener : public QObject {
    Q_OBJECT
public:
    // Filled by handle, which QDesktopServices calls by slot name.
    QList<QUrl> handled;

public Q_SLOTS:
    void handle(const QUrl &url) { handled << url; }

private Q_SLOTS:
    void localFilesOpenOnlyWhenTheyExist()
    {
        DesktopUrlOpener opener;
        QTemporaryFile file;
        QVERIFY(file.open());
        QVERIFY(QCoro::waitFor(opener.canOpen(QUrl::fromLocalFile(file.fileName()))));
        QVERIFY(!QCoro::waitFor(opener.canOpen(QUrl::fromLocalFile(file.fileName() + QStringLiteral(".gone")))));
    }

    void addressesWithoutSchemeCannotBeOpened_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("empty") << QUrl();
        QTest::newRow("no scheme") << QUrl(QStringLiteral("www.example.com"));
    }
    void addressesWithoutSchemeCannotBeOpened()
    {
        QFETCH(QUrl, url);
        DesktopUrlOpener opener;
        QVERIFY(!QCoro::waitFor(opener.canOpen(url)));
        QVERIFY(!QCoro::waitFor(opener.open(url)));
    }

    void opensThroughTheDesktopHandler()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "handle");
        DesktopUrlOpener opener;
        const QUrl site(QStringLiteral("https://example.com/docs"));
        QVERIFY(QCoro::waitFor(opener.open(site)));
        // Unset before QCOMPARE, which returns on failure, so no handler outlives this case.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(handled, QList<QUrl>{site});
    }
};

QTEST_MAIN(TestDesktopUrlOpener)
#include "tst_desktop_url_opener.moc"
