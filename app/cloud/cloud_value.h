#pragma once

#include "cloud/cloud_types.h"

#include <QJsonObject>
#include <QJsonValue>

// Firestore's typed JSON value form ({"integerValue": "5"}, {"stringValue": "x"}, ...), used on
// the wire and as the stored form of the embedded backend, so both keep the same value types.
namespace CloudValue {
QJsonObject encode(const QVariant &value);
// Throws CloudError(InvalidArgument) on an unknown value kind.
QVariant decode(const QJsonObject &value);

QJsonObject encodeFields(const CloudFields &fields);
CloudFields decodeFields(const QJsonObject &fields);

// Whether `fields` satisfy `filter` the way Firestore evaluates it: numbers compare by value
// across integer and double, values of different kinds never match an ordering filter, and
// a missing or null field never matches an inequality.
bool matches(const CloudFields &fields, const CloudFilter &filter);
bool matchesAll(const CloudFields &fields, const QList<CloudFilter> &filters);

// Firestore's order of all values: by kind (null, booleans, numbers, texts, arrays, maps),
// then by value within the kind.
int orderOf(const QVariant &a, const QVariant &b);
// Sorts query results as Firestore returns them: by the values of the fields that carry an
// ordering or inequality filter (in filter order), then by document path.
void sortResults(QList<CloudDocument> &documents, const QList<CloudFilter> &filters);

// Normalises a value to the kinds documents hold (int -> qint64, QStringList -> list, ...).
QVariant normalised(const QVariant &value);
} // namespace CloudValue
