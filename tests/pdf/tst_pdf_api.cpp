/*
 * Tests PdfApi's save and open paths against fake FileSelector and UrlOpener plugins put into
 * PluginRegistry. HOME and XDG_CONFIG_HOME point at a temporary directory, so the Documents copy
 * made by saveDocument lands inside it. init empties that directory and registers a fresh
 * FakeFileSelector before each test, and cleanup clears the registry after it. saveDocument asks
 * the selector for a path, writes the bytes there, then copies them into Documents. A failed copy
 * is reported in SavedDocument::copyError, while a cancel or a failed write throws
 * std::runtime_error.
 */
#include "pdf/pdf_api.h"

#include "platform/plugin_registry.h"
#include "support/fake_file_selector.h"
#include "support/fake_url_opener.h"
#include "support/held_file_selector.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Taken from the interface's own constant, so the fake is registered under the exact name the code
// looks up.
const QString selectorName = QString::fromLatin1(FileSelector::pluginName);
// Minimal bytes shaped like a PDF; they are never parsed, only compared byte for byte after the
// save.
const QByteArray document = QByteArrayLiteral("%PDF-1.4\nthe invoice\n%%EOF\n");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares unequal to
    // the document.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY here returns only from this helper; the test is still marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPdfApi : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Shared with the registry, so the test can set answer and read requests after registering it.
    std::shared_ptr<FakeFileSelector> m_selector;

    // Resolved on each call, after initTestCase has moved HOME, so it names the file under the
    // temporary home.
    QString documentsCopy() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/my_invoice.pdf");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The Documents folder of a home of our own, never the user's.
        qputenv("HOME", m_home.path().toUtf8());
        // XDG_CONFIG_HOME is moved as well, so a user-dirs configuration in the real home cannot
        // send Documents somewhere else.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        // If the platform ignored the variables, the run stops here before anything is written
        // into a real Documents folder.
        QVERIFY(documentsCopy().startsWith(m_home.path() + QLatin1Char('/')));
    }

    void init()
    {
        // A new fake for each test, so answers and recorded requests never carry over from the
        // previous one.
        m_selector = std::make_shared<FakeFileSelector>();
        PluginRegistry::instance().add<FileSelector>(selectorName, m_selector);
        // removeRecursively deletes the home directory itself, which is why mkpath recreates it as
        // an empty tree.
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    // Also drops plugins that individual tests add, such as the held selector or the URL opener.
    void cleanup() { PluginRegistry::instance().clear(); }

    // The dialog asks with its title and name; the chosen file and the Documents copy both hold
    // the document, and earlier files at both places are replaced whole.
    void savesAtTheChosenPathAndCopiesToDocuments_data()
    {
        // The earlier files are 4096 bytes, longer than the document, so the test only passes if
        // each write replaces the whole file rather than just its start.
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
        const SavedDocument saved = runTask(PdfApi::saveDocument(document));
        QCOMPARE(saved.path, chosen);
        QCOMPARE(saved.copyError, QString());
        // Exactly one dialog, asked with this title and this suggested file name.
        QCOMPARE(m_selector->requests.size(), 1);
        QCOMPARE(m_selector->requests.constFirst().first, QStringLiteral("Please select an output file:"));
        QCOMPARE(m_selector->requests.constFirst().second, QStringLiteral("my_invoice.pdf"));
        QCOMPARE(contentsOf(chosen), document);
        QCOMPARE(contentsOf(documentsCopy()), document);
    }

    void cancelWritesNothing()
    {
        // An empty answer stands for the clerk cancelling the dialog.
        m_selector->answer = std::nullopt;
        try {
            runTask(PdfApi::saveDocument(document));
            QFAIL("a cancelled save gave a file");
        } catch (const std::runtime_error &e) {
            // The exact message is compared, since it is the text the caller receives.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("File save cancelled"));
        }
        QVERIFY(!QFile::exists(documentsCopy()));
        // The home holds no entries at all, so a cancel does not even create the Documents folder.
        QCOMPARE(QDir(m_home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A path that cannot be written stops the save before the Documents copy is touched.
    void failingWriteStopsBeforeTheCopy()
    {
        QVERIFY(QDir().mkpath(QFileInfo(documentsCopy()).absolutePath()));
        writeFile(documentsCopy(), QByteArrayLiteral("the earlier invoice"));
        // The parent folder does not exist, so writing the chosen file fails.
        m_selector->answer = m_home.filePath(QStringLiteral("no such folder/chosen.pdf"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runTask(PdfApi::saveDocument(document)));
        // The earlier copy keeps its bytes, which shows the copy step never ran.
        QCOMPARE(contentsOf(documentsCopy()), QByteArrayLiteral("the earlier invoice"));
    }

    // The chosen file is the document: a copy that cannot be written leaves it written and says
    // why, naming the copy.
    void aFailingCopyKeepsTheChosenFile_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("a file where the Documents folder goes") << "Documents";
        QTest::newRow("a folder where the copy goes") << "Documents/my_invoice.pdf";
    }
    void aFailingCopyKeepsTheChosenFile()
    {
        QFETCH(QString, blocker);
        // With a .pdf name a folder is made at the copy's path; otherwise a plain file named
        // Documents stands where the folder would be created. Either way the copy fails.
        if (blocker.endsWith(QStringLiteral(".pdf")))
            QVERIFY(QDir().mkpath(m_home.filePath(blocker)));
        else
            writeFile(m_home.filePath(blocker), QByteArrayLiteral("not a folder"));
        const QString chosen = m_home.filePath(QStringLiteral("chosen.pdf"));
        m_selector->answer = chosen;
        const SavedDocument saved = runTask(PdfApi::saveDocument(document));
        QCOMPARE(saved.path, chosen);
        QCOMPARE(contentsOf(chosen), document);
        // The copy error names Documents, and the save still returns normally with the chosen file
        // written.
        QVERIFY2(saved.copyError.contains(QStringLiteral("Documents")), qPrintable(saved.copyError));
    }

    // While the dialog is open the event loop runs, and the document is made only once a path
    // is chosen; nothing is written before.
    void nothingIsMadeOrWrittenWhileTheDialogIsOpen()
    {
        // Registered under the same name, this replaces init's fake; it keeps the dialog open
        // until answer is called.
        auto held = std::make_shared<HeldFileSelector>();
        PluginRegistry::instance().add<FileSelector>(selectorName, held);
        const QString chosen = m_home.filePath(QStringLiteral("chosen.pdf"));
        bool done = false;
        int made = 0;
        SavedDocument result;
        // The overload that takes a factory; made counts how often the factory is called.
        auto save = [&]() -> QCoro::Task<> {
            result = co_await PdfApi::saveDocument([&]() -> QCoro::Task<QByteArray> {
                ++made;
                co_return document;
            });
            done = true;
        };
        // Calling save starts the coroutine, which runs up to the dialog, so dialog 0 is already
        // open on the next line.
        auto task = save();
        QVERIFY(held->isOpen(0));
        bool timerRan = false;
        // A zero-delay timer that fires shows the event loop keeps running while the dialog waits.
        QTimer::singleShot(0, [&] { timerRan = true; });
        QTRY_VERIFY(timerRan);
        QVERIFY(!done);
        QCOMPARE(made, 0);
        QVERIFY(!QFile::exists(documentsCopy()));
        // Answering resumes the save; only then is the factory called and the document written.
        held->answer(0, chosen);
        QTRY_VERIFY(done);
        QCOMPARE(made, 1);
        QCOMPARE(result.path, chosen);
        QCOMPARE(contentsOf(documentsCopy()), document);
    }

    void aCancelledDialogMakesNoDocument()
    {
        int made = 0;
        // The fresh fake's answer is left at its default, which ends the save with
        // std::runtime_error before the factory is ever called.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runTask(PdfApi::saveDocument([&]() -> QCoro::Task<QByteArray> {
                                     ++made;
                                     co_return document;
                                 })));
        QCOMPARE(made, 0);
    }

    void missingDialogPluginIsAnError()
    {
        // Without a selector plugin any std::exception is accepted, and no Documents copy may
        // appear.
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
        // The path is handed over as a file URL, once; the file does not have to exist.
        QCOMPARE(opener->opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    // A file the system does not open is an error that names it, for the clerk to be told.
    void aFileNotOpenedIsAnError_data()
    {
        // With "refused" an opener that fails is registered, and with "no opener" none is. Both
        // must throw a std::runtime_error whose message names the file.
        QTest::addColumn<bool>("registered");
        QTest::newRow("refused") << true;
        QTest::newRow("no opener") << false;
    }
    void aFileNotOpenedIsAnError()
    {
        QFETCH(bool, registered);
        if (registered) {
            auto opener = std::make_shared<FakeUrlOpener>();
            opener->opensSucceed = false;
            PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), opener);
        }
        try {
            runTask(PdfApi::openFile(m_home.filePath(QStringLiteral("chosen.pdf"))));
            QFAIL("a file that was not opened passed as opened");
        } catch (const std::runtime_error &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("chosen.pdf")));
        }
    }
};

QTEST_MAIN(TestPdfApi)
#include "tst_pdf_api.moc"
