#pragma once

#include "controllers/observable_controller.h"
#include "runtime/observable.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <qcoro/qcorotask.h>

#include <memory>

// Which of the nine guest fields of the check-in form are mandatory for the current call
// server. The stored form is the list of the mandatory fields' keys.
class MandatoryController : public ObservableController {
    Q_OBJECT
public:
    static constexpr quint32 untickedColor = 0xFF87B52C; // the primary colour
    static constexpr quint32 storedColor = 0xFF000000;
    static constexpr quint32 tickedColor = 0xFF4CAF50;

    MandatoryController();

    const QStringList fieldKeys;
    QHash<QString, QString> fieldTranslations;
    QList<std::shared_ptr<Observable<bool>>> selectedFlags;
    QList<std::shared_ptr<Observable<quint32>>> fieldColors;

    void onInit() override;

    void _loadTranslations();
    // Marks the fields stored as mandatory for the current call server.
    QCoro::Task<> loadSelectedFields();
    QString getFieldLabel(int index) const;
    void setFieldSelection(int index, bool selected);
    // Stores the ticked fields for the current call server, locally and then in the cloud, once
    // the loads under way have ended. "First Name" and "Last Name" are always stored.
    QCoro::Task<> saveSelections();

    // Nine new unticked flags (the mandatory-fields screen starts from these each time it opens).
    void resetFlags();

    // Which fields a stored `keys` value makes mandatory, in key order. "First Name" and
    // "Last Name" always are; nothing stored (an invalid value) or an empty list makes all
    // nine mandatory. A value that is not a list of texts throws TypeError.
    static QList<bool> decodeMandatory(const QVariant &storedKeys);
    // Applies decodeMandatory: marked fields become ticked and black, the others keep their state.
    void applyStoredKeys(const QVariant &storedKeys);
    // The keys whose flag is set, in key order.
    QStringList selectedKeys() const;

    static const QStringList &allFieldKeys();

Q_SIGNALS:
    // The last load under way has ended (also by an error).
    void loadsEnded();

private:
    int m_loadsRunning = 0;
};
