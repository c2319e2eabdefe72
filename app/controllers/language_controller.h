#pragma once

#include "controllers/observable_controller.h"
#include "model/language_model.h"
#include "runtime/observable.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <qcoro/qcorotask.h>

// The UI language of the current call server. The index into `languages` is what is stored
// per call server (locally and in the cloud); getLocalLang applies the stored one.
//
// The GUI's translator follows `activeLocale` (or the localeChanged signal) and rebuilds the
// screens in the new language.
class LanguageController : public ObservableController {
    Q_OBJECT
public:
    LanguageController();

    Observable<int> languageIndex{0};
    QList<LanguageModel> languages;
    // The code that is the active locale of the translation service; "" until the first
    // getLocalLang.
    Observable<QString> activeLocale;

    // The nine codes, by index.
    static const QStringList &languageCodes();
    // A stored or downloaded index outside the list means English, so a foreign value can
    // never keep the program from starting.
    static int validIndex(qint64 index);
    // The start locale the root builds from a code: language and country split at "_",
    // en_US when the code is unusable.
    static QLocale toLocale(const QString &code);
    // The start locale for the current index.
    QLocale currentLocale() const;

    // Loads the current call server's stored index (0 when none) and applies it.
    QCoro::Task<> getLocalLang();
    // Stores an index for the current call server, locally and in the cloud; applies nothing.
    QCoro::Task<> setLocalIndex(int index);

    // Makes the language at `index` the one in use: index, active locale, log line, notify.
    void applyIndex(qint64 index);

Q_SIGNALS:
    void localeChanged(const QString &code);
};
