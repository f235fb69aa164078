#pragma once
#include "core/rest.h"

// The query of one date-range report: its endpoint with the range.
class model_laporan
{
public:
    explicit model_laporan(QString endpoint) : m_endpoint(std::move(endpoint)) {}
    QString endpoint() const { return m_endpoint; }

    // the rows from tgla to tglb ("yyyy-MM-dd"), in reply order; throws RestError
    QCoro::Task<Rows> data_lap(QString tgla, QString tglb) const
    {
        return rest::rows(m_endpoint, {{QStringLiteral("tgla"), tgla}, {QStringLiteral("tglb"), tglb}});
    }

private:
    QString m_endpoint;
};
