// The cloud layer's small SQLite connection: statements kept prepared and handed out again.
#include "cloud/sqlite_file.h"

#include <QTemporaryDir>
#include <QtTest>

// Tests that a statement handed out again for the same SQL starts clean, and that two live uses of
// one SQL text do not share state.
class TestSqliteFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SqliteFile> m_file;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = std::make_unique<SqliteFile>(m_dir->filePath(QStringLiteral("f.db")));
        m_file->exec("CREATE TABLE t (k TEXT, v INTEGER)");
        m_file->exec("INSERT INTO t VALUES ('a', 1), ('a', 2), ('b', 3)");
    }
    void cleanup()
    {
        m_file.reset();
        m_dir.reset();
    }

    // `first` is destroyed after reading one row of "a". The next statement for the same SQL must
    // start from the first row with only its own binding, so it sees "b"'s single row and then
    // ends.
    void aStatementMadeAgainStartsFresh()
    {
        static const char *sql = "SELECT v FROM t WHERE k = ?1 ORDER BY v";
        {
            SqliteFile::Statement first(*m_file, sql);
            first.bind(1, QStringLiteral("a"));
            QVERIFY(first.step());
            QCOMPARE(first.integer(0), 1);
            // Left in the middle of its rows.
        }
        SqliteFile::Statement again(*m_file, sql);
        again.bind(1, QStringLiteral("b"));
        QVERIFY(again.step());
        QCOMPARE(again.integer(0), 3);
        QVERIFY(!again.step());
    }

    // While `outer` is still on row 1, `inner` must run as a separate statement from row 1 without
    // moving `outer`. `outer` then reads row 2. After both, `third` starts again at row 1.
    void theSameSqlInUseTwiceRunsTwoStatements()
    {
        static const char *sql = "SELECT v FROM t ORDER BY v";
        SqliteFile::Statement outer(*m_file, sql);
        QVERIFY(outer.step());
        {
            SqliteFile::Statement inner(*m_file, sql);
            QVERIFY(inner.step());
            QCOMPARE(inner.integer(0), 1);
        }
        QVERIFY(outer.step());
        QCOMPARE(outer.integer(0), 2);
        SqliteFile::Statement third(*m_file, sql);
        QVERIFY(third.step());
        QCOMPARE(third.integer(0), 1);
    }

    // The second statement binds nothing. In SQL, `k = NULL` is never true, so a count of 0 shows
    // ?1 is NULL rather than "a" left over from the first use.
    void anUnboundParameterIsNullNotTheLastValue()
    {
        static const char *sql = "SELECT COUNT(*) FROM t WHERE k = ?1";
        {
            SqliteFile::Statement count(*m_file, sql);
            count.bind(1, QStringLiteral("a"));
            QVERIFY(count.step());
            QCOMPARE(count.integer(0), 2);
        }
        SqliteFile::Statement count(*m_file, sql);
        QVERIFY(count.step());
        QCOMPARE(count.integer(0), 0);
    }
};

QTEST_GUILESS_MAIN(TestSqliteFile)
#include "tst_sqlite_file.moc"
