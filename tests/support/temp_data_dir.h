#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// Points CORVANE_DATA_DIR at a fresh temporary folder for as long as it lives, so a test never
// touches the user's preferences or database.
class TempDataDir {
public:
    TempDataDir() : m_previous(qgetenv("CORVANE_DATA_DIR")), m_hadPrevious(qEnvironmentVariableIsSet("CORVANE_DATA_DIR"))
    {
        qputenv("CORVANE_DATA_DIR", m_dir.path().toUtf8());
    }
    ~TempDataDir()
    {
        if (m_hadPrevious)
            qputenv("CORVANE_DATA_DIR", m_previous);
        else
            qunsetenv("CORVANE_DATA_DIR");
    }
    TempDataDir(const TempDataDir &) = delete;
    TempDataDir &operator=(const TempDataDir &) = delete;

    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
