#include "pdf/pdf_api.h"

#include "platform/plugin_registry.h"
#include "support/fake_file_selector.h"
#include "support/fake_url_opener.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace {

const QString selectorName = QString::fromLatin1(FileSelector::pluginName);
const QByteArray document = QByteArrayLiteral("%PDF-1.4\nthe invoice\n%%EOF\n");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Holds the dialog open until the test answers it, so a test sees what happens meanwhile.
class HeldFileSelector final : public QObject, public FileSelector {
    Q_OBJECT
public:
    bool open = false;
    std::optional<QString> answer;

    QCoro::Task<std::optional<QString>> saveFile(QString, QString) override
    {
        open = true;
        co_await qCoro(this, &HeldFileSelector::answered);
        open = false;
        co_return answer;
    }
    void answerWith(std::optional<QString> path)
    {
        answer = std::move(path);
        Q_EMIT answered();
    }

Q_SIGNALS:
    void answered();
};

} // namespace

class TestPdfApi : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::shared_ptr<FakeFileSelector> m_selector;

    QString documentsCopy() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/my_invoice.pdf");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The Documents folder of a home of our own, never the user's.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        QVERIFY(documentsCopy().startsWith(m_home.path() + QLatin1Char('/')));
    }

    void init()
    {
        m_selector = std::make_shared<FakeFileSelector>();
        PluginRegistry::instance().add<FileSelector>(selectorName, m_selector);
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    void cleanup() { PluginRegistry::instance().clear(); }

    // The dialog asks with its title and name; the chosen file and the Documents copy both hold
    // the document, and earlier files at both places are replaced whole.
    void savesAtTheChosenPathAndCopiesToDocuments_data()
    {
        QTest::addColumn<bool>("earlierFiles");
        QTest::newRow("new files") << false;
        QTest::newRow("longer earlier files") << true;
    }
    void savesAtTheChosenPathAndCopiesToDocuments()
    {
        QFETCH(bool, earlierFiles);
        const QString chosen = m_home.filePath(QStringLiteral("chosen.pdf"));
        m_selector->answer = chosen;
        if (earlierFiles) {
            QVERIFY(QDir().mkpath(QFileInfo(documentsCopy()).absolutePath()));
            writeFile(chosen, QByteArray(4096, 'x'));
            writeFile(documentsCopy(), QByteArray(4096, 'y'));
        }
        QCOMPARE(runTask(PdfApi::saveDocument(document)), chosen);
        QCOMPARE(m_selector->requests.size(), 1);
        QCOMPARE(m_selector->requests.constFirst().first, QStringLiteral("Please select an output file:"));
        QCOMPARE(m_selector->requests.constFirst().second, QStringLiteral("my_invoice.pdf"));
        QCOMPARE(contentsOf(chosen), document);
        QCOMPARE(contentsOf(documentsCopy()), document);
    }

    void cancelWritesNothing()
    {
        m_selector->answer = std::nullopt;
        try {
            runTask(PdfApi::saveDocument(document));
            QFAIL("a cancelled save gave a file");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("File save cancelled"));
        }
        QVERIFY(!QFile::exists(documentsCopy()));
        QCOMPARE(QDir(m_home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A path that cannot be written stops the save before the Documents copy is touched.
    void failingWriteStopsBeforeTheCopy()
    {
        QVERIFY(QDir().mkpath(QFileInfo(documentsCopy()).absolutePath()));
        writeFile(documentsCopy(), QByteArrayLiteral("the earlier invoice"));
        m_selector->answer = m_home.filePath(QStringLiteral("no such folder/chosen.pdf"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runTask(PdfApi::saveDocument(document)));
        QCOMPARE(contentsOf(documentsCopy()), QByteArrayLiteral("the earlier invoice"));
    }

    // A failing copy ends the save after the chosen file was written.
    void failingCopyKeepsTheChosenFile()
    {
        // A file where the Documents folder should be.
        writeFile(QFileInfo(documentsCopy()).absolutePath(), QByteArrayLiteral("not a folder"));
        const QString chosen = m_home.filePath(QStringLiteral("chosen.pdf"));
        m_selector->answer = chosen;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runTask(PdfApi::saveDocument(document)));
        QCOMPARE(contentsOf(chosen), document);
    }

    // While the dialog is open the event loop runs and nothing is written yet.
    void nothingIsWrittenWhileTheDialogIsOpen()
    {
        auto held = std::make_shared<HeldFileSelector>();
        PluginRegistry::instance().add<FileSelector>(selectorName, held);
        const QString chosen = m_home.filePath(QStringLiteral("chosen.pdf"));
        bool done = false;
        QString result;
        auto save = [&]() -> QCoro::Task<> {
            result = co_await PdfApi::saveDocument(document);
            done = true;
        };
        auto task = save();
        QVERIFY(held->open);
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });
        QTRY_VERIFY(timerRan);
        QVERIFY(!done);
        QVERIFY(!QFile::exists(documentsCopy()));
        held->answerWith(chosen);
        QTRY_VERIFY(done);
        QCOMPARE(result, chosen);
        QCOMPARE(contentsOf(documentsCopy()), document);
    }

    void missingDialogPluginIsAnError()
    {
        PluginRegistry::instance().remove(selectorName);
        QVERIFY_THROWS_EXCEPTION(std::exception, runTask(PdfApi::saveDocument(document)));
        QVERIFY(!QFile::exists(documentsCopy()));
    }

    void openFileHandsTheFileToTheSystem()
    {
        auto opener = std::make_shared<FakeUrlOpener>();
        PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), opener);
        const QString path = m_home.filePath(QStringLiteral("chosen.pdf"));
        runTask(PdfApi::openFile(path));
        QCOMPARE(opener->opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    // The outcome of opening is ignored: a refusal or a missing plug-in only reaches the log.
    void openFileIgnoresTheOutcome_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("refused") << true;
        QTest::newRow("no opener") << false;
    }
    void openFileIgnoresTheOutcome()
    {
        QFETCH(bool, registered);
        LogCapture log;
        if (registered) {
            auto opener = std::make_shared<FakeUrlOpener>();
            opener->opensSucceed = false;
            PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), opener);
        }
        runTask(PdfApi::openFile(m_home.filePath(QStringLiteral("chosen.pdf"))));
        QCOMPARE(log.texts(LogLevel::Warning).size(), 1);
        QVERIFY(log.texts(LogLevel::Warning).constFirst().contains(QStringLiteral("chosen.pdf")));
    }
};

QTEST_MAIN(TestPdfApi)
#include "tst_pdf_api.moc"
