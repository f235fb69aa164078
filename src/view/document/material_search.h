#pragma once
#include "model/data_bhn.h"

#include <QList>
#include <QString>

// The materials offered for a typed text: codes that begin with it (case
// ignored), ordered by name in plain character order, at most five.
// Positions in the given list.
QList<int> suggestMaterials(const QList<DataBhn> &materials, const QString &typed);
// A new line from a picked material (its amounts as the list has them, no stock).
DataBhn lineFromMaterial(const DataBhn &m);
