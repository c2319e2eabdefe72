#pragma once

#include "view/navigation/screen.h"

#include <QList>

class ConnectivityController;
class LanguageController;

// The language screen: the nine UI languages with their flags, the one in use ticked. A tap
// stores the language for the current call server and applies it at once. While the network is
// down it shows only the "Internet disconnected" banner.
class LanguageScreen : public Screen {
    Q_OBJECT
public:
    struct Row {
        QString key;      // "en"
        QString name;     // "English" (looked up as a key; no table holds it)
        QString country;  // flag: "US"
    };
    static const QList<Row> &rows();

    explicit LanguageScreen(QWidget *parent = nullptr);

    // Row i's tap: store i, then load and apply it (neither awaited; the store keeps their order).
    void choose(int index);

protected:
    void build(QVBoxLayout *layout) override;

private:
    LanguageController *m_languages;
    ConnectivityController *m_connectivity;
};
