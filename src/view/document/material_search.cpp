#include "view/document/material_search.h"

#include <algorithm>

QList<int> suggestMaterials(const QList<DataBhn> &materials, const QString &typed)
{
    QList<int> out;
    if (typed.isEmpty())
        return out;
    const QString needle = typed.toLower();
    for (int i = 0; i < materials.size(); ++i)
        if (materials[i].kd_bhn.value_or(QString()).toLower().startsWith(needle))
            out.append(i);
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        return materials[a].na_bhn.value_or(QString()) < materials[b].na_bhn.value_or(QString());
    });
    if (out.size() > 5)
        out.resize(5);
    return out;
}

DataBhn lineFromMaterial(const DataBhn &m)
{
    DataBhn d;
    d.noid = m.noid;
    d.kd_bhn = m.kd_bhn;
    d.na_bhn = m.na_bhn;
    d.satuan = m.satuan;
    d.ket = m.ket;
    d.harga = m.harga;
    d.qty = m.qty;
    d.total = m.total;
    return d;
}
