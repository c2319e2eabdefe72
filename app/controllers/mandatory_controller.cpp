/*
 * Holds the mandatory-fields screen's state: for each of the nine keys, one flag and one colour
 * observable, built in onInit in key order. onInit also starts loadSelectedFields, which reads the
 * stored keys for the current address and ticks them through applyStoredKeys. saveSelections waits
 * until no load is running, forces the two name flags on, blackens every ticked row, and stores
 * the ticked keys locally, then in the cloud. A waiting save resumes on loadsEnded, which is
 * emitted queued when the last running load ends.
 */
#include "controllers/mandatory_controller.h"

#include "runtime/app_error.h"
#include "runtime/spawn.h"
#include "repositories/settings_methods_repo.h"
#include "service/database_helper.h"
#include "utils/utils.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <qcoro/qcorosignal.h>

const QStringList &MandatoryController::allFieldKeys()
{
    // This order is the index order of flags, colours and labels. The first two entries are the
    // name rows that decodeMandatory and saveSelections keep mandatory.
    static const QStringList keys{
        QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Phone"),
        QStringLiteral("Email"), QStringLiteral("Check-in Date"), QStringLiteral("Check-out Date"),
        QStringLiteral("Check-in Time"), QStringLiteral("Check-out Time"), QStringLiteral("Number of Guests"),
    };
    return keys;
}

MandatoryController::MandatoryController() : fieldKeys(allFieldKeys()) {}

void MandatoryController::onInit()
{
    ObservableController::onInit();
    // Flags and colours are rebuilt as new shared observables, so a screen still holding the old
    // pointers sees no later change.
    resetFlags();
    fieldColors.clear();
    for (qsizetype i = 0; i < fieldKeys.size(); ++i)
        fieldColors.append(std::make_shared<Observable<quint32>>(untickedColor));
    _loadTranslations();
    spawn(loadSelectedFields());
}

void MandatoryController::resetFlags()
{
    selectedFlags.clear();
    for (qsizetype i = 0; i < fieldKeys.size(); ++i)
        selectedFlags.append(std::make_shared<Observable<bool>>(false));
}

void MandatoryController::_loadTranslations()
{
    // Looked up once, at registration, before any language is applied: the labels stay the
    // keys for the whole run, and the screen recognises the name rows by them.
    fieldTranslations.clear();
    for (const QString &key : fieldKeys)
        fieldTranslations.insert(key, QCoreApplication::translate("MandatoryController", key.toUtf8().constData()));
}

QString MandatoryController::getFieldLabel(int index) const
{
    const QString key = fieldKeys.value(index);
    // An index outside the keys gives an empty key, and so an empty label.
    return fieldTranslations.value(key, key);
}

void MandatoryController::setFieldSelection(int index, bool selected)
{
    // Out-of-range indexes are ignored without notifying.
    if (index < 0 || index >= selectedFlags.size() || index >= fieldColors.size())
        return;
    selectedFlags.at(index)->set(selected);
    fieldColors.at(index)->set(selected ? tickedColor : untickedColor);
    update();
}

QList<bool> MandatoryController::decodeMandatory(const QVariant &storedKeys)
{
    QStringList stored;
    if (storedKeys.isValid() && !storedKeys.isNull()) {
        if (storedKeys.typeId() == QMetaType::QStringList) {
            stored = storedKeys.toStringList();
        } else if (storedKeys.typeId() == QMetaType::QVariantList) {
            // Each item must itself hold a QString; one non-text item rejects the whole value.
            for (const QVariant &item : storedKeys.toList()) {
                if (item.typeId() != QMetaType::QString)
                    throw TypeError(QStringLiteral("A stored mandatory field is not a text"));
                stored << item.toString();
            }
        } else {
            throw TypeError(QStringLiteral("The stored mandatory fields are not a list"));
        }
    }
    const QStringList &keys = allFieldKeys();
    QList<bool> mandatory;
    for (const QString &key : keys)
        mandatory << (stored.isEmpty() || key == keys.at(0) || key == keys.at(1) || stored.contains(key));
    return mandatory;
}

void MandatoryController::applyStoredKeys(const QVariant &storedKeys)
{
    const QList<bool> mandatory = decodeMandatory(storedKeys);
    // Bounded by all three lists, so a call before onInit has built the flags changes nothing.
    for (qsizetype i = 0; i < mandatory.size() && i < selectedFlags.size() && i < fieldColors.size(); ++i) {
        if (!mandatory.at(i))
            continue;
        selectedFlags.at(i)->set(true);
        fieldColors.at(i)->set(storedColor);
    }
}

QStringList MandatoryController::selectedKeys() const
{
    QStringList keys;
    for (qsizetype i = 0; i < selectedFlags.size() && i < fieldKeys.size(); ++i)
        if (selectedFlags.at(i)->value())
            keys << fieldKeys.at(i);
    return keys;
}

QCoro::Task<> MandatoryController::loadSelectedFields()
{
    QPointer<MandatoryController> self(this);
    // The counter tells saveSelections that a load is running. The scope guard lowers it however
    // the coroutine ends, including by an exception or the early return.
    ++m_loadsRunning;
    const auto ended = qScopeGuard([self] {
        // Queued: a save waiting for this load resumes outside the load's unwinding.
        if (self && --self->m_loadsRunning == 0)
            QMetaObject::invokeMethod(self, &MandatoryController::loadsEnded, Qt::QueuedConnection);
    });
    const QString address = co_await AppUtils::getIpAddress();
    const auto stored = co_await DatabaseHelper().getMandatoryFields(address);
    if (!self)
        co_return;
    // A missing record gives an invalid QVariant, which decodeMandatory treats as all nine
    // mandatory.
    applyStoredKeys(stored ? stored->value(QStringLiteral("keys")) : QVariant());
    update();
}

QCoro::Task<> MandatoryController::saveSelections()
{
    // The flags are all false until a load ends (the screen resets them as it opens): saving
    // them earlier would store what the clerk never chose.
    QPointer<MandatoryController> self(this);
    // A loop rather than one wait: a new load may start before this save resumes, so the count is
    // checked again after each loadsEnded.
    while (m_loadsRunning > 0) {
        co_await qCoro(this, &MandatoryController::loadsEnded);
        // Destroyed while waiting: nothing is saved.
        if (!self)
            co_return;
    }
    // The guest forms take the stored list as it is: the name rows must be in it.
    for (qsizetype i = 0; i < 2 && i < selectedFlags.size(); ++i)
        selectedFlags.at(i)->set(true);
    const QStringList keys = selectedKeys();
    // Only ticked rows turn black; unticked rows keep their colour.
    for (qsizetype i = 0; i < selectedFlags.size() && i < fieldColors.size(); ++i)
        if (selectedFlags.at(i)->value())
            fieldColors.at(i)->set(storedColor);
    const QString address = co_await AppUtils::getIpAddress();
    // Local store first, then cloud. If the cloud store throws, the local list is already written
    // and update() does not run.
    co_await DatabaseHelper().insertMandatoryFields(keys, address);
    co_await SettingRepo().insertMandatoryFields(keys, address);
    update();
}
