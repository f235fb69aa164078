#include "model/model_master.h"
#include "model/document_model.h"

using namespace Qt::StringLiterals;

namespace master {

Form cariForm(const QString &cari)
{
    return {{u"cari"_s, cari}};
}

Form pageForm(const QString &cari, int offset, int limit)
{
    return {{u"cari"_s, cari}, {u"offset"_s, QString::number(offset)}, {u"limit"_s, QString::number(limit)}};
}

Form recordForm(const Endpoints &kind, const RecordMap &map, bool withId)
{
    Form form;
    form.reserve(kind.keys.size() + 1);
    if (withId)
        form.append({u"NO_ID"_s, map.value(u"NO_ID"_s)});
    for (const QString &key : kind.keys)
        form.append({key, map.value(key)});
    return form;
}

QCoro::Task<Rows> search(const Endpoints &kind, QString cari)
{
    return rest::rows(kind.search, cariForm(cari));
}

QCoro::Task<Rows> all(const Endpoints &kind, QString cari)
{
    return rest::rows(kind.all, cariForm(cari));
}

QCoro::Task<Rows> page(const Endpoints &kind, QString cari, int offset, int limit)
{
    return rest::rows(kind.page, pageForm(cari, offset, limit));
}

QCoro::Task<Rows> count(const Endpoints &kind, QString cari)
{
    return rest::rows(kind.count, cariForm(cari));
}

QCoro::Task<bool> insert(const Endpoints &kind, RecordMap map)
{
    return rest::status(kind.insert, recordForm(kind, map, false));
}

QCoro::Task<bool> update(const Endpoints &kind, RecordMap map)
{
    return rest::status(kind.update, recordForm(kind, map, true));
}

QCoro::Task<void> store(const Endpoints &kind, RecordMap map, bool isNew)
{
    return rest::write(isNew ? kind.insert : kind.update, recordForm(kind, map, !isNew));
}

QCoro::Task<void> remove(const Endpoints &kind, QString id)
{
    return rest::write(kind.remove, {{u"NO_ID"_s, id}});
}

QCoro::Task<int> countMonth(const Endpoints &kind, QString month)
{
    return document::countMonth(kind.numbering.countTable, std::move(month));
}

int countValue(const Rows &countRows)
{
    if (countRows.isEmpty())
        return 0;
    bool ok = false;
    const int n = rowText(countRows.first(), u"COUNT(*)"_s).trimmed().toInt(&ok);
    // a negative count would give a footer ending before it starts
    return ok && n >= 0 ? n : 0;
}
} // namespace master
