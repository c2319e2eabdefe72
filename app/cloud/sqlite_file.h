#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// A small synchronous SQLite connection for the cloud layer's own files (the embedded document
// store and the Firestore client's offline cache). These stores are small and their statements
// short, so they run on the calling thread. WAL with synchronous=FULL: a committed write
// survives a crash. Every statement binds its values; nothing is spliced into SQL text.
class SqliteFile {
public:
    explicit SqliteFile(const QString &path);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    // A statement is prepared once per connection and kept: constructing one with the same SQL
    // text again reuses the prepared form (a second one in use at the same time gets its own).
    class Statement {
    public:
        Statement(SqliteFile &file, const char *sql);
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;

        Statement &bind(int index, const QString &text);
        Statement &bind(int index, qint64 number);
        // true while a row is available.
        bool step();
        QString text(int column) const;
        qint64 integer(int column) const;
        void reset();

    private:
        SqliteFile &m_file;
        sqlite3_stmt *m_stmt = nullptr;
        bool m_kept = false; // taken from the file's prepared statements; reset, not finalised
    };

    void exec(const char *sql);
    qint64 changes() const;
    const QString &path() const { return m_path; }

    // Runs `body` inside BEGIN IMMEDIATE / COMMIT, rolling back when it throws.
    template<typename Body>
    void transaction(Body body)
    {
        exec("BEGIN IMMEDIATE");
        try {
            body();
        } catch (...) {
            exec("ROLLBACK");
            throw;
        }
        exec("COMMIT");
    }

    [[noreturn]] void fail(const QString &what) const;

private:
    QString m_path;
    sqlite3 *m_db = nullptr;
    // Prepared statements by SQL text, with whether one is handed out right now.
    struct Kept {
        sqlite3_stmt *stmt = nullptr;
        bool inUse = false;
    };
    QHash<QByteArray, Kept> m_kept;
};
